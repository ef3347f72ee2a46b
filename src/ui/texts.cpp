#include "ui/texts.h"

namespace quillmore {

Texts::Texts() {
  Use(0);
}

void Texts::Use(std::int32_t /*language*/) {
  // English until the built-in translations come.
  for (std::size_t i = 0; i < kTextCount; ++i) templates_[i] = kTextRows[i].english;
}

}  // namespace quillmore
