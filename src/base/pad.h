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
  // Whether this pass looks at the empty slots, taking the look when it does: at the first
  // pass, then once a second of game time (`now`, the pass's reading of the game timer), since
  // XInput is slow to answer for an empty slot. Asked only while no pad is in use.
  bool SlotLookDue(std::int32_t now) {
    if (looked_ && GameTimeBetween(lastLook_, now) < kSlotLookIntervalMs) return false;
    looked_ = true;
    lastLook_ = now;
    return true;
  }

  // The pass's read: with a pad in use, its slot alone; with none, the four slots when
  // lookAtSlots. A getState of nullptr (no XInput library) reads nothing.
  void Read(xinput::GetStateFunction getState, bool lookAtSlots) {
    if (slot_ < 0 && (!lookAtSlots || getState == nullptr)) return;
    ReadSlot(getState);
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
  bool looked_ = false;
  std::int32_t lastLook_ = 0;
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
