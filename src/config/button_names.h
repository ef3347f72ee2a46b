// Controller buttons by name, as players write them in Quillmore.ini: "A", "RightThumb+DpadUp",
// "R3 + dpadup", "None". Pure text to buttons and back; the settings reading resolves each
// button binding once with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmore {

// A button is its number in host/xinput.h (its bit in wButtons; the triggers 16 and 17).
struct ButtonBinding {
  // The button held, and the one pressed while it is; -1: none (held: a one-button binding,
  // pressed: the action is off).
  std::int8_t held = -1;
  std::int8_t pressed = -1;

  bool IsOff() const { return pressed < 0; }
  bool IsChord() const { return held >= 0 && pressed >= 0; }
  friend bool operator==(const ButtonBinding&, const ButtonBinding&) = default;
};

// As a settings value holds it: each button's number plus one, the pressed one in the low byte,
// the held one in the next; 0 is off.
inline std::int32_t PackButtonBinding(const ButtonBinding& binding) {
  return (binding.pressed + 1) | ((binding.held + 1) << 8);
}
inline ButtonBinding UnpackButtonBinding(std::int32_t packed) {
  return {static_cast<std::int8_t>(((packed >> 8) & 0xFF) - 1),
          static_cast<std::int8_t>((packed & 0xFF) - 1)};
}

// A name, or a held and a pressed one joined by '+', in any letter case, white space around the
// value and the '+' ignored; the short forms LB, RB, LT, RT, L3 and R3. "None" is off. Nothing
// for a name not in the list, more than two, or the same button twice.
std::optional<ButtonBinding> ParseButtonName(std::string_view text);

// The binding in full names: "RightThumb+DpadUp", "LeftShoulder", "None".
std::string ButtonNameText(const ButtonBinding& binding);

}  // namespace quillmore
