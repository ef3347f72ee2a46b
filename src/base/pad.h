// The controller, read through XInput once a pass: which of its buttons are held, and which
// presses ended at this read. The pad used is the first connected of the four slots.
#pragma once

#include <array>
#include <cstdint>

#include "host/xinput.h"

namespace quillmore {

// A bit per button: XInput's wButtons bits as they are, and the triggers above them.
using PadButtons = std::uint32_t;
inline constexpr int kLeftTriggerBit = xinput::kLeftTriggerButton;
inline constexpr int kRightTriggerBit = xinput::kRightTriggerButton;
inline constexpr int kPadButtonBits = xinput::kButtonCount;
// A trigger counts as a button held from half way down.
inline constexpr std::uint8_t kTriggerHeldFrom = 128;

constexpr PadButtons PadBit(int button) {
  return PadButtons{1} << button;
}

// The buttons an XInput state holds.
PadButtons HeldButtons(const xinput::State& state);

class Pad {
 public:
  // The pass's read. With a pad in use, its slot alone; with none, the four slots at the first
  // pass and then on the passes that look at the settings file (lookDue: once a second of game
  // time, between games), since XInput is slow to answer for an empty slot. So the pass without
  // a pad reads the game timer no more than before. A getState of nullptr (no XInput library)
  // reads nothing.
  void Read(xinput::GetStateFunction getState, bool lookDue) {
    if (slot_ < 0 && ((looked_ && !lookDue) || getState == nullptr)) return;
    ReadSlot(getState);
  }

  bool InUse() const { return slot_ >= 0; }
  // Whether the slots have been looked at once: the first pass looks at them all.
  bool looked() const { return looked_; }
  int slot() const { return slot_; }
  PadButtons held() const { return held_; }
  // Presses that began at this read, and presses the pad saw begin that ended at it. A button
  // held at the pad's first read, or at a disconnect, ends no press.
  PadButtons pressed() const { return pressed_; }
  PadButtons released() const { return released_; }

  // Whether the press of `pressedButton` that ended at this read completes the binding: alone
  // (held < 0) when no other button was held during it, else when it began while `held` was
  // held and `held` still is.
  bool Completes(int held, int pressedButton) const;

  // Whether the player's most recent input was on the pad (a button held) rather than a key:
  // the help then names the buttons.
  bool lastInputOnPad() const { return lastInputOnPad_; }
  void NoteKeyInput() { lastInputOnPad_ = false; }

 private:
  void ReadSlot(xinput::GetStateFunction getState);
  void Take(PadButtons now, bool first);
  void Lose();

  int slot_ = -1;  // -1: no pad in use
  bool lastInputOnPad_ = false;
  bool looked_ = false;
  PadButtons held_ = 0;
  PadButtons pressed_ = 0;
  PadButtons released_ = 0;
  // Of the held buttons: those whose press the pad saw begin, and those during whose press
  // another button was held. The latter kept for the releases of this read.
  PadButtons seen_ = 0;
  PadButtons crowded_ = 0;
  PadButtons releasedCrowded_ = 0;
  // The other buttons held at the read each button's press began.
  std::array<PadButtons, kPadButtonBits> heldAtPress_{};
};

}  // namespace quillmore
