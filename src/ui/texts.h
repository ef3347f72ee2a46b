// The texts in use: the built-in ones of the language in use, with what Quillmore-texts.ini
// replaces. Settled when the settings are read; a pass only looks them up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/text_catalogue.h"

namespace quillmore {

class Texts {
 public:
  // English, nothing replaced.
  Texts();

  // The built-in texts of a language, by the game's number for it (0 English); a number
  // without texts of its own gives English.
  void Use(std::int32_t language);

  const char* Template(TextId id) const { return templates_[TextIndex(id)]; }

 private:
  std::array<const char*, kTextCount> templates_{};
};

}  // namespace quillmore
