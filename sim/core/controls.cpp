/*
 * Translates between button names and pad bits or trigger flags through one table, and finds the
 * name of a control action by hashing a fixed list. Reading a name searches the whole table, short
 * forms included. Writing a held state walks only the leading full names, so each name it writes
 * can be read back.
 */
#include "core/controls.h"

#include <array>
#include <cstdio>

#include "config/name_match.h"
#include "core/game.h"

namespace sim {
namespace {

struct NamedButton {
  const char* name;
  std::uint16_t bits;  // 0 for a trigger
  int trigger;         // 1 left, 2 right
};

// Microsoft's XINPUT_GAMEPAD_* values.
constexpr std::array<NamedButton, 22> kButtons = {{
    {"A", 0x1000, 0},
    {"B", 0x2000, 0},
    {"X", 0x4000, 0},
    {"Y", 0x8000, 0},
    {"DpadUp", 0x0001, 0},
    {"DpadDown", 0x0002, 0},
    {"DpadLeft", 0x0004, 0},
    {"DpadRight", 0x0008, 0},
    {"Start", 0x0010, 0},
    {"Back", 0x0020, 0},
    {"LeftShoulder", 0x0100, 0},
    {"RightShoulder", 0x0200, 0},
    {"LeftTrigger", 0, 1},
    {"RightTrigger", 0, 2},
    {"LeftThumb", 0x0040, 0},
    {"RightThumb", 0x0080, 0},
    {"LB", 0x0100, 0},
    {"RB", 0x0200, 0},
    {"LT", 0, 1},
    {"RT", 0, 2},
    {"L3", 0x0040, 0},
    {"R3", 0x0080, 0},
}};
// Entries from "LB" on repeat earlier bits or triggers. A new full name must go before them and
// raise this count, or PadButtonsText leaves it out.
constexpr std::size_t kFullNames = 16;

}  // namespace

std::optional<PadButton> PadButtonNamed(std::string_view name) {
  for (const NamedButton& button : kButtons) {
    if (quillmore::SameLetters(name, button.name)) {
      return PadButton{button.bits, button.trigger == 1, button.trigger == 2};
    }
  }
  return std::nullopt;
}

// A literal apart from kButtons: a change to the table must be repeated here by hand.
const char* PadButtonNames() {
  return "A, B, X, Y, DpadUp, DpadDown, DpadLeft, DpadRight, Start, Back, LeftShoulder, "
         "RightShoulder, LeftTrigger, RightTrigger, LeftThumb, RightThumb, LB, RB, LT, RT, L3 or "
         "R3";
}

// Bits 0x1100 with the left trigger give "A, LeftShoulder, LeftTrigger"; bits not in the table are
// passed over, and nothing held gives an empty text.
std::string PadButtonsText(std::uint16_t bits, bool leftTrigger, bool rightTrigger) {
  std::string text;
  for (std::size_t i = 0; i < kFullNames; ++i) {
    const NamedButton& button = kButtons[i];
    const bool held = button.trigger == 0   ? (bits & button.bits) != 0
                      : button.trigger == 1 ? leftTrigger
                                            : rightTrigger;
    if (!held) continue;
    if (!text.empty()) text += ", ";
    text += button.name;
  }
  return text;
}

const std::vector<std::string>& DpadActionNames() {
  static const std::vector<std::string> names = {
      "INPUT_MINIGAME_INCREASE_BET", "INPUT_GAME_MENU_UP",    "INPUT_FRONTEND_UP",
      "INPUT_MINIGAME_DECREASE_BET", "INPUT_GAME_MENU_DOWN",  "INPUT_FRONTEND_DOWN",
      "INPUT_MINIGAME_HELP_PREV",    "INPUT_GAME_MENU_LEFT",  "INPUT_FRONTEND_LEFT",
      "INPUT_MINIGAME_HELP_NEXT",    "INPUT_GAME_MENU_RIGHT", "INPUT_FRONTEND_RIGHT",
  };
  return names;
}

std::string ControlActionName(std::uint32_t hash) {
  for (const std::string& name : DpadActionNames()) {
    if (NameHash(name) == hash) return name;
  }
  // "0x", eight digits and the terminating null take 11 of the 16.
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hash));
  return text;
}

}  // namespace sim
