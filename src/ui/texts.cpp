#include "ui/texts.h"

namespace quillmore {

Texts::Texts() {
  for (std::size_t i = 0; i < kTextCount; ++i) templates_[i] = kTextRows[i].english;
}

}  // namespace quillmore
