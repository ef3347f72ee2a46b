/*
 * Unpacks the button setting of each action, settles clashes and builds the masks that CanFire and
 * chordHolds answer from; Refresh has to run before ReportMistakes, which logs the clashes it
 * stored.
 */
#include "config/button_bindings.h"

#include <string>

#include "config/log.h"

namespace quillmore {

void ButtonBindings::Refresh(const SettingTable& table) {
  canFire_ = 0;
  chordHolds_ = 0;
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    bindings_[i] = UnpackButtonBinding(table.SettingInt(kButtonSettings[i]));
    clashesWith_[i] = -1;
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      // Off never clashes with off. Of three equal bindings both later ones point at the first,
      // since the second is already off.
      if (bindings_[i].IsOff() || bindings_[i] != bindings_[earlier]) continue;
      clashesWith_[i] = static_cast<int>(earlier);
      bindings_[i] = ButtonBinding{};
      break;
    }
    const bool allowed =
        static_cast<KeyAction>(i) != KeyAction::DevTools || table.SettingFlag(Setting::DevTools);
    if (bindings_[i].IsOff() || !allowed) continue;
    canFire_ |= 1u << i;
    // With the tools disallowed, a chord of theirs adds no bit here. RightThumb+DpadUp sets bit 7.
    if (bindings_[i].IsChord()) chordHolds_ |= 1u << bindings_[i].held;
  }
}

void ButtonBindings::ReportMistakes() const {
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    if (clashesWith_[i] < 0) continue;
    const auto earlier = static_cast<std::size_t>(clashesWith_[i]);
    const char* name = SettingName(kButtonSettings[i]);
    WriteLogLine(std::string(name) + " uses the same buttons as " +
                 SettingName(kButtonSettings[earlier]) + " (" + ButtonNameText(bindings_[earlier]) +
                 "); " + name + " is off");
  }
}

}  // namespace quillmore
