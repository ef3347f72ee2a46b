// The controller, read through XInput once a pass: which of its buttons are held, and which
// presses ended at this read. The pad used is the first connected of the four slots.
#pragma once

#include <array>
#include <cstdint>

#include "base/game_timer.h"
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
  // The pass's reading of the game timer, taken on every pass but those of a game with a pad in
  // use (which read the pad whatever the time). With a pad in use the pass reads it; with none,
  // it looks at the four slots at the first pass and then once a second of game time, since
  // XInput is slow to answer for an empty slot. One comparison on the pass without a pad.
  void NoteGameTime(std::int32_t now) {
    if (GameTimeBetween(lastLook_, now) < lookInterval_) {
      readDue_ = false;
      return;
    }
    readDue_ = true;
    if (slot_ < 0) lastLook_ = now;  // the look at the slots is taken
  }
  // Whether this pass reads the pad: its slot, or the four slots when none is in use.
  bool readDue() const { return readDue_; }

  // The pass's read, when readDue(). A getState of nullptr (no XInput library) reads nothing.
  void Read(xinput::GetStateFunction getState) {
    if (getState != nullptr) ReadSlot(getState);
  }

  bool InUse() const { return slot_ >= 0; }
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
  static constexpr std::uint32_t kSlotLookIntervalMs = 1000;

  void ReadSlot(xinput::GetStateFunction getState);
  void Take(PadButtons now, bool first);
  void Lose();

  int slot_ = -1;  // -1: no pad in use
  bool lastInputOnPad_ = false;
  bool readDue_ = false;
  // The last look at the slots; the interval to the next: 0 (every pass) at the first pass and
  // while a pad is in use.
  std::int32_t lastLook_ = 0;
  std::uint32_t lookInterval_ = 0;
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
