#include "shell/script_main.h"

#include <exception>
#include <string>

#include "base/keys.h"
#include "config/log.h"
#include "host/host.h"
#include "shell/process.h"
#include "shell/settings_reload.h"
#include "shell/startup.h"
#include "stakes/stakes_keys.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

constexpr const char* kStartupFailed =
    "Failed to initialize Quillmore.asi, please check the logs for more info.";
constexpr const char* kNoLog =
    "Quillmore cannot write Quillmore.log in the game folder, so it runs without a log.";

// Called from inside a catch handler. Returns the "Fatal: ..." line of a standard exception,
// already logged, or an empty text. Nothing escapes: an exception unwinding into the host
// would take the game down.
std::string LogCaughtException() noexcept {
  try {
    WriteLogLine("Something wrong happened");
    const std::exception_ptr caught = std::current_exception();
    if (!caught) {
      WriteLogLine("No exception captured.");
      return {};
    }
    try {
      std::rethrow_exception(caught);
    } catch (const std::exception& e) {
      std::string line = std::string("Fatal: ") + e.what() + ", check the logs for more info.";
      WriteLogLine(std::string(line));
      return line;
    } catch (...) {
    }
  } catch (...) {
  }
  return {};
}

void ReportCaughtException() noexcept {
  const std::string line = LogCaughtException();
  if (line.empty()) return;
  try {
    ShowMessage(line.c_str());
  } catch (...) {
  }
}

void ShowMessageNoThrow(const char* text) noexcept {
  try {
    ShowMessage(text);
  } catch (...) {
  }
}

void ShowStartupFailed() noexcept {
  ShowMessageNoThrow(kStartupFailed);
}

// Start-up and the Enabled check; nullptr when the loop must not run.
Session* StartUp(Process& process) noexcept {
  Session* session = nullptr;
  try {
    session = &RunStartup(process);
  } catch (...) {
    LogCaughtException();
    ShowStartupFailed();
    return nullptr;
  }
  // An Enabled value that does not read, already named in the log: stay off rather than guess.
  if (session->settings.IsUnreadable(Setting::Enabled)) {
    ShowStartupFailed();
    return nullptr;
  }
  return session->settings.SettingFlag(Setting::Enabled) ? session : nullptr;
}

bool Pressed(const KeyPresses& presses, const Settings& settings, KeyAction action) {
  const KeyBinding& binding = settings.BindingOf(action);
  return presses.Has(binding.key, binding.modifiers);
}

// A player's edit not read yet comes before the key: the step starts from the value in the
// file, and the save keeps the rest of the edit. A press the keys refuse reads nothing.
void StakesKey(Process& process, Session& session, bool up) {
  if (StakesKeyWouldStep(session.settings, session.tracker)) LookAtSettingsFile(process, session);
  ChangeStakesFromKeyboard(session.settings, session.timedHelp, session.tracker, up);
}

// The bound keys, on a pass that follows a completed press. Kept out of the pass's own code,
// which runs on every frame without a key: inlined, it would make each of those passes save
// registers it does not use.
[[gnu::noinline]] void RunKeyActions(Process& process, Session& session) {
  const KeyPresses presses = TakeKeyPresses();
  Settings& settings = session.settings;
  if (Pressed(presses, settings, KeyAction::StakesUp)) StakesKey(process, session, true);
  if (Pressed(presses, settings, KeyAction::StakesDown)) StakesKey(process, session, false);
  if (Pressed(presses, settings, KeyAction::Tally)) process.tally.Show(settings, session.timedHelp);
  // Read on each such pass because a reload can change it between games; it was read with the
  // file, so this is a look-up.
  if (settings.SettingFlag(Setting::DevTools) && Pressed(presses, settings, KeyAction::DevTools)) {
    session.devTools.Toggle();
  }
}

void RunGuardedSteps(Process& process, Session& session) {
  session.timedHelp.RunDeferred();
  // Never while a game is followed: its buy-in check and its payout use the same settings.
  if (session.tracker.state() == StakesState::Idle && session.settingsWatch.LookDue()) {
    LookAtSettingsFile(process, session);
  }
  session.tracker.Update();
}

void RunPassSteps(Process& process, Session& session) {
  session.player.Refresh();
  try {
    RunGuardedSteps(process, session);
  } catch (...) {
    ReportCaughtException();
  }
  if (session.devTools.IsOn() && session.devTools.Step()) session.tracker.FramesPassedInPass();
  // Outside the guarded region, so that a failing tracker never takes the keys with it; a
  // press completed while this pass ran is taken by the next.
  if (TakeKeyReleases()) RunKeyActions(process, session);
}

}  // namespace

void RunScriptPass(Process& process, Session& session) noexcept {
  // Failures outside the guarded region are reported the same way; the loop goes on.
  try {
    RunPassSteps(process, session);
  } catch (...) {
    ReportCaughtException();
  }
}

Process& PluginProcess() {
  // The one process-wide object of the plug-in besides the keyboard's table.
  static Process process;
  return process;
}

void ScriptMain() {
  Process& process = PluginProcess();
  Session* session = StartUp(process);
  if (session == nullptr) return;
  // The log is the first thing a bug report asks for: say once that there is none.
  if (!process.logWritable) ShowMessageNoThrow(kNoLog);
  for (;;) {
    RunScriptPass(process, *session);
    scriptWait(0);
  }
}

}  // namespace quillmore
