// The controller as the simulated game knows it: XInput's buttons by name, and the game's
// control actions the plug-in may disable. Written out here rather than taken from the plug-in,
// so that a wrong bit or hash in the plug-in cannot agree with itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// A button held on the pad: a wButtons bit, or a trigger pulled all the way.
struct PadButton {
  std::uint16_t bits = 0;
  bool leftTrigger = false;
  bool rightTrigger = false;
};

// By name in any letter case, the short forms LB, RB, LT, RT, L3 and R3 included; nothing for
// another name.
std::optional<PadButton> PadButtonNamed(std::string_view name);
// "A, B, X, Y, DpadUp, ..." for an error message.
const char* PadButtonNames();
// The full names of the buttons and pulled triggers given, in the order of the list.
std::string PadButtonsText(std::uint16_t bits, bool leftTrigger, bool rightTrigger);

// The game's actions on the D-pad directions in its frontend, menu and minigame contexts, by
// name; the name of a hash, or the hash in hex when it is none of them.
const std::vector<std::string>& DpadActionNames();
std::string ControlActionName(std::uint32_t hash);

}  // namespace sim
