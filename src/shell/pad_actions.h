// The controller's part of a pass: its bindings act after the keys', and while the held button
// of a chord is held the game is kept from acting on the chord's D-pad press.
#pragma once

#include <cstdint>

#include "base/pad.h"
#include "config/settings.h"

namespace quillmore {

struct Process;  // shell/process.h
struct Session;  // shell/session.h

inline constexpr std::uint32_t ActionBit(KeyAction action) {
  return 1u << static_cast<unsigned>(action);
}

// A stakes key's or button's press. A player's edit not read yet comes before it: the step
// starts from the value in the file, and the save keeps the rest of the edit. A press the keys
// refuse reads nothing.
void ChangeStakesByBinding(Process& process, Session& session, bool up, bool fromController);

// Whether the press that ended at the pad's last read fires the action's button binding.
bool ButtonFires(const Settings& settings, const Pad& pad, KeyAction action);

// The bindings whose press ended at this read, in the keys' order, but for the actions in
// `acted` (done by a key in this pass); returns the actions done.
std::uint32_t RunButtonActions(Process& process, Session& session, std::uint32_t acted);

// DISABLE_CONTROL_ACTION for the game's actions on the pressed buttons of the chords that can
// fire whose held button is held; nothing while none is.
void KeepChordPressesFromGame(const Settings& settings, const Pad& pad);

}  // namespace quillmore
