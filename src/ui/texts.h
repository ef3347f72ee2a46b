// The texts in use: the built-in ones of the language in use, with what Quillmore-texts.ini
// replaces. Settled when the settings are read; a pass only looks them up.
#pragma once

#include <array>
#include <string>

#include "ui/text_catalogue.h"

namespace quillmore {

class Texts {
 public:
  // English, nothing replaced.
  Texts();

  const char* Template(TextId id) const { return templates_[TextIndex(id)]; }

 private:
  std::array<const char*, kTextCount> templates_{};
};

}  // namespace quillmore
