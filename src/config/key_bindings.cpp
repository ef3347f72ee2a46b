#include "config/key_bindings.h"

#include <array>
#include <string>

#include "config/log.h"
#include "config/setting_table.h"

namespace quillmore {
namespace {

constexpr std::array<Setting, kKeyActionCount> kActionSettings = {
    Setting::StakesUpKey, Setting::StakesDownKey, Setting::TallyKey, Setting::DevToolsKey};

// What the last reading found, kept for the report that follows its bad values.
std::array<int, kKeyActionCount> ClashesWith{};  // index of the earlier action, or -1

}  // namespace

namespace key_bindings_detail {
KeyBinding Bindings[kKeyActionCount];
}  // namespace key_bindings_detail

void RefreshKeyBindings() {
  KeyBinding* bindings = key_bindings_detail::Bindings;
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    bindings[i] = UnpackKeyBinding(SettingInt(kActionSettings[i]));
    ClashesWith[i] = -1;
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (bindings[i].IsOff() || bindings[i] != bindings[earlier]) continue;
      ClashesWith[i] = static_cast<int>(earlier);
      bindings[i] = KeyBinding{};
      break;
    }
  }
}

void ReportKeyBindingMistakes() {
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    if (ClashesWith[i] < 0) continue;
    const auto earlier = static_cast<std::size_t>(ClashesWith[i]);
    const char* name = SettingName(kActionSettings[i]);
    WriteLogLine(std::string(name) + " uses the same key as " +
                 SettingName(kActionSettings[earlier]) + " (" +
                 KeyNameText(key_bindings_detail::Bindings[earlier]) + "); " + name + " is off");
  }
}

}  // namespace quillmore
