// One built-in translation of the catalogue (ui/text_catalogue.h): every text by name, in the
// order of TextId. A text left as the English one says so (Same), so that a text nobody
// translated cannot pass for one that needs none. tests/unit/translations_test.cpp holds each
// table to the English one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/text_catalogue.h"

namespace quillmore {

enum class Translated : std::uint8_t { Yes, Same };

struct TranslatedText {
  TextId id;
  const char* text;
  Translated translated = Translated::Yes;
};

using TranslationTable = TranslatedText[kTextCount];

struct Translation {
  std::int32_t language;  // the game's number for it (config/language_codes.h)
  const char* code;       // as Language in Quillmore.ini writes it
  const TranslationTable& texts;
};

// Every built-in translation but English, one file each (ui/translation_<code>.cpp), in the order
// of the game's numbers.
extern const Translation kTranslations[12];

}  // namespace quillmore
