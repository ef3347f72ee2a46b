#include "shell/settings_reload.h"

#include "config/log.h"
#include "config/settings.h"
#include "shell/process.h"
#include "shell/session.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

constexpr const char* kGoneText = "Quillmore.ini is gone, so the built-in settings apply.";

void ReloadSettings(Process& process, Session& session) {
  WriteLogLine("settings file changed - reloading");
  const bool read = session.settings.LoadFile(kSettingsFileName, DefaultSettings());
  ShowMessage(read ? "Quillmore settings reloaded" : kGoneText);
  // KeepHistory turned on later in the session: the history is read then.
  process.tally.Prepare(session.settings);
  process.tally.ReadLossLimit(session.settings, session.timedHelp);
  if (session.devTools.IsOn() && !session.settings.SettingFlag(Setting::DevTools)) {
    session.devTools.Toggle();
  }
}

}  // namespace

void LookAtSettingsFile(Process& process, Session& session) {
  if (session.settings.FileChanged()) ReloadSettings(process, session);
}

}  // namespace quillmore
