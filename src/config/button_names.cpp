#include "config/button_names.h"

#include <array>

#include "config/name_match.h"

namespace quillmore {
namespace {

struct NamedButton {
  const char* name;
  std::int8_t button;
};

// Full names first: a button's text is the first name with its number.
constexpr std::array<NamedButton, 22> kNamedButtons = {{
    {"DpadUp", 0},       {"DpadDown", 1},
    {"DpadLeft", 2},     {"DpadRight", 3},
    {"Start", 4},        {"Back", 5},
    {"LeftThumb", 6},    {"RightThumb", 7},
    {"LeftShoulder", 8}, {"RightShoulder", 9},
    {"A", 12},           {"B", 13},
    {"X", 14},           {"Y", 15},
    {"LeftTrigger", 16}, {"RightTrigger", 17},
    {"LB", 8},           {"RB", 9},
    {"LT", 16},          {"RT", 17},
    {"L3", 6},           {"R3", 7},
}};

// The button's number; -1 when the name is not in the list.
std::int8_t ButtonOf(std::string_view name) {
  for (const NamedButton& named : kNamedButtons) {
    if (SameLetters(name, named.name)) return named.button;
  }
  return -1;
}

const char* NameOf(std::int8_t button) {
  for (const NamedButton& named : kNamedButtons) {
    if (named.button == button) return named.name;
  }
  return "?";
}

}  // namespace

std::optional<ButtonBinding> ParseButtonName(std::string_view text) {
  text = TrimBlanks(text);
  if (SameLetters(text, "None")) return ButtonBinding{};
  const std::size_t plus = text.find('+');
  if (plus == std::string_view::npos) {
    const std::int8_t button = ButtonOf(text);
    if (button < 0) return std::nullopt;
    return ButtonBinding{-1, button};
  }
  const std::int8_t held = ButtonOf(TrimBlanks(text.substr(0, plus)));
  // A second '+' makes the rest no name, so more than two buttons do not read.
  const std::int8_t pressed = ButtonOf(TrimBlanks(text.substr(plus + 1)));
  if (held < 0 || pressed < 0 || held == pressed) return std::nullopt;
  return ButtonBinding{held, pressed};
}

std::string ButtonNameText(const ButtonBinding& binding) {
  if (binding.IsOff()) return "None";
  std::string text;
  if (binding.held >= 0) {
    text = NameOf(binding.held);
    text += '+';
  }
  text += NameOf(binding.pressed);
  return text;
}

}  // namespace quillmore
