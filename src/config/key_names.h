// Keys by name, as players write them in Quillmore.ini: "PageUp", "ctrl+shift+k", "None".
// Pure text to key code and back; the settings reading resolves each binding once with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/key_modifiers.h"

namespace quillmore {

struct KeyBinding {
  std::uint32_t key = 0;  // Windows virtual-key code; 0: the action is off
  std::uint32_t modifiers = 0;

  bool IsOff() const { return key == 0; }
  friend bool operator==(const KeyBinding&, const KeyBinding&) = default;
};

// As a settings value holds it: the key code in the low byte, the modifiers in the next.
inline std::int32_t PackKeyBinding(const KeyBinding& binding) {
  return static_cast<std::int32_t>(binding.key | (binding.modifiers << 8));
}
inline KeyBinding UnpackKeyBinding(std::int32_t packed) {
  const auto bits = static_cast<std::uint32_t>(packed);
  return {bits & 0xFF, (bits >> 8) & 0xFF};
}

// Names in any letter case, modifiers "Ctrl+", "Shift+", "Alt+" in front in any order; "None"
// is off. Spaces and tabs around the name and around each '+' do not count ("Ctrl + K",
// "None "). Nothing for a name that is not in the list (a modifier twice, a modifier alone,
// a space inside a name).
std::optional<KeyBinding> ParseKeyName(std::string_view text);

// The binding as the list spells it, modifiers in the order Ctrl, Shift, Alt: "Ctrl+PageUp".
std::string KeyNameText(const KeyBinding& binding);

}  // namespace quillmore
