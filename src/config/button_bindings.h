// The four actions bound to controller buttons in Quillmore.ini, beside their keys: settled once
// per reading, so that a pass only compares button numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "config/button_names.h"
#include "config/key_bindings.h"
#include "config/setting_table.h"

namespace quillmore {

// The button setting of each action, in the order a clash is settled.
inline constexpr std::array<Setting, kKeyActionCount> kButtonSettings = {
    Setting::StakesUpButton, Setting::StakesDownButton, Setting::TallyButton,
    Setting::DevToolsButton};

// The bindings as the settings table read them (a name that does not read: off), with the later
// of two on the same buttons off. Owned by Settings, which refreshes them after each reading.
class ButtonBindings {
 public:
  void Refresh(const SettingTable& table);
  // One log line per clash of the last reading.
  void ReportMistakes() const;

  const ButtonBinding& Of(KeyAction action) const {
    return bindings_[static_cast<std::size_t>(action)];
  }
  // Whether the action's binding can fire: bound, and for the tools' switch, the tools allowed.
  bool CanFire(KeyAction action) const {
    return (canFire_ & (1u << static_cast<unsigned>(action))) != 0;
  }
  // The held buttons of the chords that can fire, a bit per button: nothing of the pad matters
  // to the game's actions while none of them is held.
  std::uint32_t chordHolds() const { return chordHolds_; }

 private:
  std::array<ButtonBinding, kKeyActionCount> bindings_{};
  std::array<int, kKeyActionCount> clashesWith_{};
  std::uint32_t canFire_ = 0;
  std::uint32_t chordHolds_ = 0;
};

}  // namespace quillmore
