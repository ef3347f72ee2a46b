/*
 * Replaces the process's session with a fresh one and readies it for the script loop. The order
 * matters: the log is opened first because later steps write to it, and the settings are read next
 * because the texts, the tally and the loss limit depend on them.
 */
#include "shell/startup.h"

#include <memory>
#include <string>

#include "base/game_timer.h"
#include "base/xinput_library.h"
#include "config/log.h"
#include "config/log_texts.h"
#include "config/settings.h"
#include "config/version.h"
#include "shell/texts_reading.h"

namespace quillmore {
namespace {

constexpr const char* kNoXInput = "no XInput library, so controller buttons are off";

std::string Banner() {
  return std::string("Quillmore - ") + kVersion +
         "\nif you want to report an issue, please attach this file's contents.\n" +
         std::string(75, '=');
}

}  // namespace

Session& RunStartup(Process& process) {
  const GameStopwatch startupTime;
  // The previous session's, released before the new one is built.
  process.session.reset();
  process.session = std::make_unique<Session>(process);
  Session& session = *process.session;
  process.logWritable = ResetLog();
  WriteLogLine(Banner());
  // Asked before SettleTexts, which falls back on it when the settings name no known language.
  session.gameLanguage = AskGameLanguage();
  session.settings.LoadFile(kSettingsFileName, DefaultSettings());
  SettleTexts(session);
  session.settingsWatch.Start();
  process.tally.Prepare(session.settings);
  process.tally.ReadLossLimit(session.settings, session.texts, session.timedHelp);
  // Looked for once per process: a later session keeps the outcome, and a null one is logged again
  // in its fresh log.
  if (!process.xinputLooked) {
    process.getPadState = LoadXInput();
    process.xinputLooked = true;
  }
  if (process.getPadState == nullptr) WriteLogLine(kNoXInput);
  WriteLogLine(log_texts::kStartupDone + std::to_string(startupTime.ElapsedMs()) + "ms");
  return session;
}

}  // namespace quillmore
