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

namespace settings_reload_detail {

std::int32_t LastLook = 0;

void Look(std::int32_t now) {
  LastLook = now;
  if (SettingsFileChanged()) ReloadSettings();
}

}  // namespace settings_reload_detail

void StartSettingsWatch() {
  settings_reload_detail::LastLook = ReadGameTimer();
}

}  // namespace quillmore
