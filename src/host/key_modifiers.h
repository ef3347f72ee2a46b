// The modifier bits of a key binding: what Quillmore.ini names (config/key_names.h) and what the
// key table records with each key event (base/keys.h), compared bit for bit.
#pragma once

#include <cstdint>

namespace quillmore {

inline constexpr std::uint32_t kModifierCtrl = 1;
inline constexpr std::uint32_t kModifierShift = 2;
inline constexpr std::uint32_t kModifierAlt = 4;

}  // namespace quillmore
