/*
 * Settles which built-in template stands behind each text id, by filling one table of pointers
 * with English and then laying a matching translation over it; the players' replacements are kept
 * apart and are not touched.
 */
#include "ui/texts.h"

#include "ui/translation.h"

namespace quillmore {

// Fills the table at once, so that Template has a text to return before any settings are read.
Texts::Texts() {
  Use(0);
}

// English goes in first, so a number that matches no translation, 0 among them, ends with the
// English texts. Player replacements stay in force across a change of language, because Template
// prefers them to this table.
void Texts::Use(std::int32_t language) {
  for (std::size_t i = 0; i < kTextCount; ++i) templates_[i] = kTextRows[i].english;
  for (const Translation& translation : kTranslations) {
    if (translation.language != language) continue;
    // Rows are taken by position and their ids are not looked at, so a translation table must
    // follow the order of TextId.
    for (std::size_t i = 0; i < kTextCount; ++i) templates_[i] = translation.texts[i].text;
  }
}

}  // namespace quillmore
