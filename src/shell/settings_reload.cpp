#include "shell/settings_reload.h"

#include <cstdint>

#include "base/game_timer.h"
#include "config/log.h"
#include "config/setting_table.h"
#include "config/settings.h"
#include "devtools/switch.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

constexpr std::uint32_t kLookIntervalMs = 1000;

std::int32_t LastLook = 0;

constexpr const char* kGoneText = "Quillmore.ini is gone, so the built-in settings apply.";

void ReloadSettings() {
  WriteLogLine("settings file changed - reloading");
  const bool read = LoadSettingsFile(kSettingsFileName, DefaultSettings());
  ShowMessage(read ? "Quillmore settings reloaded" : kGoneText);
  if (IsDebugToolsOn() && !SettingFlag(Setting::DevTools)) ToggleDebugTools();
}

}  // namespace

void StartSettingsWatch() {
  LastLook = ReadGameTimer();
}

void WatchSettingsFile() {
  const std::int32_t now = ReadGameTimer();
  // A timer that jumps backwards (a new session) counts as time gone by, not as weeks to wait.
  if (GameTimeBetween(LastLook, now) < kLookIntervalMs) return;
  LastLook = now;
  if (SettingsFileChanged()) ReloadSettings();
}

}  // namespace quillmore
