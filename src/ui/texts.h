// The texts in use: the built-in ones of the language in use, with what Quillmore-texts.ini
// replaces. Settled when the settings are read; a pass only looks them up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/text_catalogue.h"

namespace quillmore {

class Texts {
 public:
  // English, nothing replaced.
  Texts();

  // The built-in texts of a language, by the game's number for it (0 English); a number
  // without texts of its own gives English.
  void Use(std::int32_t language);

  const char* Template(TextId id) const {
    const std::size_t i = TextIndex(id);
    return replaced_[i] ? replacements_[i].c_str() : templates_[i];
  }

  // What a player's line of Quillmore-texts.ini came to: the text replaced, or its first
  // mistake, and the built-in text stays.
  enum class Outcome : std::uint8_t {
    Replaced,
    NoSuchName,          // the name is no text's
    ForeignPlaceholder,  // the text has a placeholder the built-in one lacks
    MissingPlaceholder,  // it lacks one of the built-in text's
  };
  struct Replacement {
    Outcome outcome = Outcome::Replaced;
    // The placeholder at fault, without its braces: a view into the text given or the
    // catalogue.
    std::string_view placeholder;
  };

  // The player's text in place of the built-in one of that name, in whatever language is in
  // use, when it has exactly the built-in text's placeholders (each at least once, in any
  // order). The first mistake is the name's, then the text's placeholders left to right, then
  // those it lacks in the built-in text's order; a line with one leaves the built-in text, as
  // an earlier line's replacement would say the opposite of the log. The last line of a name
  // decides, as in Quillmore.ini.
  Replacement Replace(std::string_view name, std::string_view text);
  // Back to the built-in texts, before a reading replaces them again.
  void DropReplacements();

 private:
  std::array<const char*, kTextCount> templates_{};
  // Owned copies of the players' texts, made at a reading; a pass only reads them.
  std::array<std::string, kTextCount> replacements_{};
  std::array<bool, kTextCount> replaced_{};
};

}  // namespace quillmore
