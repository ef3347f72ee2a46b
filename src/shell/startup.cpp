#include "shell/startup.h"

#include <string>

#include "config/log.h"
#include "config/settings.h"
#include "config/version.h"
#include "shell/game_timer.h"
#include "shell/player.h"
#include "stakes/tracker.h"

namespace quillmore {
namespace {

std::unique_ptr<Executable> Tracker;

std::string Banner() {
  return std::string("Quillmore - ") + kVersion +
         "\nif you want to report an issue, please attach this file's contents.\n" +
         std::string(75, '=');
}

}  // namespace

bool RunStartup() {
  const GameStopwatch startupTime;
  RefreshPlayerHandle();
  ResetLog();
  WriteLogLine(Banner());
  LoadSettingsFile("Quillmore.ini", DefaultSettings());
  // A reload replaces the previous run's tracker; the old one is released here.
  Tracker = std::make_unique<QuillmoreMainLoop>();
  WriteLogLine("initialization completed, took: " + std::to_string(startupTime.ElapsedMs()) + "ms");
  return true;
}

Executable* StakesTracker() {
  return Tracker.get();
}

}  // namespace quillmore
