#include "shell/settings_reload.h"

#include <cstdint>

#include "base/game_timer.h"
#include "config/log.h"
#include "config/setting_table.h"
#include "config/settings.h"
#include "devtools/switch.h"
#include "stakes/tally.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

constexpr const char* kGoneText = "Quillmore.ini is gone, so the built-in settings apply.";

void ReloadSettings() {
  WriteLogLine("settings file changed - reloading");
  const bool read = LoadSettingsFile(kSettingsFileName, DefaultSettings());
  ShowMessage(read ? "Quillmore settings reloaded" : kGoneText);
  // KeepHistory turned on later in the session: the history is read then.
  PrepareTally();
  if (IsDebugToolsOn() && !SettingFlag(Setting::DevTools)) ToggleDebugTools();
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
