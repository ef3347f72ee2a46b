#include "shell/settings_reload.h"

#include "config/log.h"
#include "config/settings.h"
#include "shell/process.h"
#include "shell/session.h"
#include "shell/texts_reading.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

void ReloadSettings(Process& process, Session& session) {
  WriteLogLine("settings file changed - reloading");
  const bool read = session.settings.LoadFile(kSettingsFileName, DefaultSettings());
  SettleTexts(session);
  ShowMessage(session.texts.Template(read ? TextId::SettingsReloaded : TextId::SettingsGone));
  // KeepHistory turned on later in the session: the history is read then.
  process.tally.Prepare(session.settings);
  process.tally.ReadLossLimit(session.settings, session.texts, session.timedHelp);
  if (session.devTools.IsOn() && !session.settings.SettingFlag(Setting::DevTools)) {
    session.devTools.Toggle();
  }
}

}  // namespace

void LookAtSettingsFile(Process& process, Session& session) {
  // Quillmore-texts.ini is read with Quillmore.ini, so a change of either reads both.
  if (session.settings.FileChanged() || session.textsFile.Changed()) {
    ReloadSettings(process, session);
  }
}

}  // namespace quillmore
