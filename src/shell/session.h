// What one session of the game holds, from start-up to the next session reload: the host
// starts the script again after the game reloaded its session, and start-up then builds a new
// Session, so nothing of the old one is reset field by field or forgotten.
#pragma once

#include "base/pad.h"
#include "base/player.h"
#include "config/settings.h"
#include "config/texts_file.h"
#include "devtools/devtools.h"
#include "shell/settings_reload.h"
#include "stakes/tracker.h"
#include "ui/feed.h"
#include "ui/texts.h"

namespace quillmore {

struct Process;  // shell/process.h

struct Session {
  // Takes the player, then makes a tracker that follows no game; the settings are read by
  // start-up after it has opened the log.
  explicit Session(Process& process);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Player player;
  Settings settings;    // as read from Quillmore.ini, with the bindings and their clashes
  Texts texts;          // the texts on screen, settled with each reading of the settings
  TextsFile textsFile;  // Quillmore-texts.ini as read with the settings
  // The game's language as it answered at this session's start (config/language_codes.h).
  std::int32_t gameLanguage = 0;
  SettingsWatch settingsWatch;
  TimedHelp timedHelp;  // the timed help waiting to be shown
  DevTools devTools;    // on/off, and the propset they placed
  Pad pad;              // the controller as last read; a new session reads it afresh
  QuillmoreMainLoop tracker;
};

}  // namespace quillmore
