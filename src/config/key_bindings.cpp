#include "config/key_bindings.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/log.h"
#include "config/settings.h"

namespace quillmore {
namespace {

struct ActionRow {
  const char* setting;
  const char* defaultName;
};

constexpr std::array<ActionRow, kKeyActionCount> kActions = {{
    {"StakesUpKey", "PageUp"},
    {"StakesDownKey", "PageDown"},
    {"TallyKey", "End"},
    {"DevToolsKey", "F2"},
}};

// What the last resolution found, kept for the report that follows the reading's last line.
std::array<bool, kKeyActionCount> BadName{};
std::array<int, kKeyActionCount> ClashesWith{};  // index of the earlier action, or -1

KeyBinding Resolve(std::size_t index) {
  const ActionRow& row = kActions[index];
  BadName[index] = false;
  if (HasSetting(row.setting)) {
    if (const auto binding = ParseKeyName(GetSettingText(row.setting))) return *binding;
    BadName[index] = true;
  }
  return *ParseKeyName(row.defaultName);
}

}  // namespace

namespace key_bindings_detail {
KeyBinding Bindings[kKeyActionCount];
}  // namespace key_bindings_detail

const char* KeyActionSetting(KeyAction action) {
  return kActions[static_cast<std::size_t>(action)].setting;
}

bool IsKeyActionSetting(std::string_view name) {
  return std::any_of(kActions.begin(), kActions.end(),
                     [name](const ActionRow& row) { return name == row.setting; });
}

void RefreshKeyBindings() {
  KeyBinding* bindings = key_bindings_detail::Bindings;
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    bindings[i] = Resolve(i);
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
    if (!BadName[i]) continue;
    WriteLogLine(std::string("bad value for ") + kActions[i].setting + ": \"" +
                 GetSettingText(kActions[i].setting) +
                 "\" (a key name is expected, such as F2, PageUp, Ctrl+K or None)");
  }
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    if (ClashesWith[i] < 0) continue;
    const ActionRow& earlier = kActions[static_cast<std::size_t>(ClashesWith[i])];
    WriteLogLine(std::string(kActions[i].setting) + " uses the same key as " + earlier.setting +
                 " (" + KeyNameText(key_bindings_detail::Bindings[ClashesWith[i]]) + "); " +
                 kActions[i].setting + " is off");
  }
}

}  // namespace quillmore
