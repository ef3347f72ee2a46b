#include "shell/startup.h"

#include <memory>
#include <string>

#include "base/game_timer.h"
#include "base/player.h"
#include "config/log.h"
#include "config/log_texts.h"
#include "config/settings.h"
#include "config/version.h"
#include "devtools/switch.h"
#include "shell/settings_reload.h"
#include "stakes/tally.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

std::unique_ptr<QuillmoreMainLoop> Tracker;
bool LogWritable = true;

std::string Banner() {
  return std::string("Quillmore - ") + kVersion +
         "\nif you want to report an issue, please attach this file's contents.\n" +
         std::string(75, '=');
}

}  // namespace

namespace startup_detail {
QuillmoreMainLoop* TrackerPointer = nullptr;
}  // namespace startup_detail

bool RunStartup() {
  const GameStopwatch startupTime;
  RefreshPlayerHandle();
  LogWritable = ResetLog();
  WriteLogLine(Banner());
  ResetDebugTools();
  // A help queued in the session before a reload belongs to that session.
  DropTimedHelp();
  LoadSettingsFile(kSettingsFileName, DefaultSettings());
  StartSettingsWatch();
  PrepareTally();
  // A reload replaces the previous run's tracker; the old one is released here.
  Tracker = std::make_unique<QuillmoreMainLoop>();
  startup_detail::TrackerPointer = Tracker.get();
  WriteLogLine(log_texts::kStartupDone + std::to_string(startupTime.ElapsedMs()) + "ms");
  return true;
}

bool LogWritableAtStartup() {
  return LogWritable;
}

}  // namespace quillmore
