/*
 * Settles the key of each action in enum order and keeps a clash as an index for ReportMistakes,
 * which needs a Refresh first: that writes the -1 meaning no clash.
 */
#include "config/key_bindings.h"

#include <array>
#include <string>

#include "config/log.h"
#include "config/setting_table.h"

namespace quillmore {
namespace {

// Indexed by KeyAction, so the order has to match the enum.
constexpr std::array<Setting, kKeyActionCount> kActionSettings = {
    Setting::StakesUpKey, Setting::StakesDownKey, Setting::TallyKey, Setting::DevToolsKey};

}  // namespace

void KeyBindings::Refresh(const SettingTable& table) {
  KeyBinding* bindings = bindings_;
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    bindings[i] = UnpackKeyBinding(table.SettingInt(kActionSettings[i]));
    clashesWith_[i] = -1;
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      // Modifiers count in the comparison, so K and Ctrl+K can both stay bound.
      if (bindings[i].IsOff() || bindings[i] != bindings[earlier]) continue;
      clashesWith_[i] = static_cast<int>(earlier);
      bindings[i] = KeyBinding{};
      break;
    }
  }
}

void KeyBindings::ReportMistakes() const {
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    if (clashesWith_[i] < 0) continue;
    const auto earlier = static_cast<std::size_t>(clashesWith_[i]);
    const char* name = SettingName(kActionSettings[i]);
    // The later action's own binding is blank by now, so the shared key is named from the earlier
    // one.
    WriteLogLine(std::string(name) + " uses the same key as " +
                 SettingName(kActionSettings[earlier]) + " (" + KeyNameText(bindings_[earlier]) +
                 "); " + name + " is off");
  }
}

}  // namespace quillmore
