#include "shell/settings_reload.h"

#include <cstdint>

#include "base/game_timer.h"
#include "config/log.h"
#include "config/setting_values.h"
#include "config/settings.h"
#include "devtools/switch.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

constexpr std::uint32_t kLookIntervalMs = 1000;

std::int32_t LastLook = 0;

void ReloadSettings() {
  WriteLogLine("settings file changed - reloading");
  LoadSettingsFile(kSettingsFileName, DefaultSettings());
  ShowMessage("Quillmore settings reloaded");
  if (IsDebugToolsOn() && !SettingFlagOrOff(Setting::DevTools)) ToggleDebugTools();
  // An Enabled that is no number pauses the stakes like an Enabled of 0 (the tracker reads it
  // as off); thrown here once, so the loop reports it once.
  SettingFlagFailingOnce(Setting::Enabled);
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
