#include "base/pad.h"

#include <bit>

namespace quillmore {
PadButtons HeldButtons(const xinput::State& state) {
  PadButtons held = state.gamepad.buttons;
  if (state.gamepad.leftTrigger >= kTriggerHeldFrom) held |= PadBit(kLeftTriggerBit);
  if (state.gamepad.rightTrigger >= kTriggerHeldFrom) held |= PadBit(kRightTriggerBit);
  return held;
}

void Pad::ReadSlot(xinput::GetStateFunction getState) {
  pressed_ = 0;
  released_ = 0;
  xinput::State state{};
  if (slot_ >= 0) {
    if (getState(static_cast<DWORD>(slot_), &state) == xinput::kSuccess) {
      Take(HeldButtons(state), false);
    } else {
      Lose();
    }
    return;
  }
  // With no pad in use, this pass looks at the slots; the next look is a second later.
  lookInterval_ = kSlotLookIntervalMs;
  for (DWORD slot = 0; slot < xinput::kSlotCount; ++slot) {
    if (getState(slot, &state) != xinput::kSuccess) continue;
    slot_ = static_cast<int>(slot);
    lookInterval_ = 0;
    Take(HeldButtons(state), true);
    return;
  }
}

void Pad::Take(PadButtons now, bool first) {
  if (first) {
    // What the player holds as the pad is first read began before it: it fires nothing.
    held_ = now;
    seen_ = 0;
    crowded_ = 0;
    return;
  }
  pressed_ = now & ~held_;
  released_ = held_ & ~now & seen_;
  releasedCrowded_ = crowded_ & released_;
  for (PadButtons rest = pressed_; rest != 0; rest &= rest - 1) {
    const int button = std::countr_zero(rest);
    heldAtPress_[static_cast<std::size_t>(button)] = now & ~PadBit(button);
  }
  if (pressed_ != 0) lastInputOnPad_ = true;
  seen_ = (seen_ | pressed_) & now;
  // Two or more held at once: each of their presses had company.
  crowded_ = (crowded_ | (std::has_single_bit(now) ? 0 : now)) & now;
  held_ = now;
}

void Pad::Lose() {
  // A disconnect ends every press without completing it.
  // The slots are looked at again a second after their last look.
  slot_ = -1;
  lookInterval_ = kSlotLookIntervalMs;
  held_ = 0;
  seen_ = 0;
  crowded_ = 0;
}

bool Pad::Completes(int held, int pressedButton) const {
  if ((released_ & PadBit(pressedButton)) == 0) return false;
  if (held < 0) return (releasedCrowded_ & PadBit(pressedButton)) == 0;
  return (heldAtPress_[static_cast<std::size_t>(pressedButton)] & PadBit(held)) != 0 &&
         (held_ & PadBit(held)) != 0;
}

}  // namespace quillmore
