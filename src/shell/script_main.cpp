#include "shell/script_main.h"

#include <exception>
#include <string>

#include "base/game_timer.h"
#include "base/keys.h"
#include "config/log.h"
#include "host/host.h"
#include "shell/pad_actions.h"
#include "shell/process.h"
#include "shell/settings_reload.h"
#include "shell/startup.h"
#include "stakes/stakes_keys.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

constexpr const char* kStartupFailed =
    "Failed to initialize Quillmore.asi, please check the logs for more info.";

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

// The bound keys, on a pass that follows a completed press; returns the actions done, which the
// pad's bindings then leave alone. Kept out of the pass's own code, which runs on every frame
// without a key: inlined, it would make each of those passes save registers it does not use.
[[gnu::noinline]] std::uint32_t RunKeyActions(Process& process, Session& session) {
  const KeyPresses presses = TakeKeyPresses();
  Settings& settings = session.settings;
  session.pad.NoteKeyInput();
  std::uint32_t done = 0;
  if (Pressed(presses, settings, KeyAction::StakesUp)) {
    ChangeStakesByBinding(process, session, true, false);
    done |= ActionBit(KeyAction::StakesUp);
  }
  if (Pressed(presses, settings, KeyAction::StakesDown)) {
    ChangeStakesByBinding(process, session, false, false);
    done |= ActionBit(KeyAction::StakesDown);
  }
  if (Pressed(presses, settings, KeyAction::Tally)) {
    process.tally.Show(settings, session.texts, session.timedHelp);
    done |= ActionBit(KeyAction::Tally);
  }
  // Read on each such pass because a reload can change it between games; it was read with the
  // file, so this is a look-up.
  if (settings.SettingFlag(Setting::DevTools) && Pressed(presses, settings, KeyAction::DevTools)) {
    session.devTools.Toggle();
    done |= ActionBit(KeyAction::DevTools);
  }
  return done;
}

// The pad's bindings and the game's D-pad actions, on a pass that reads the pad (a pad in use,
// or a look at the empty slots due): out of the pass's own code for the same reason as the keys'.
[[gnu::noinline]] void RunPadSteps(Process& process, Session& session, std::uint32_t acted) {
  session.pad.Read(process.getPadState);
  if (session.pad.released() != 0) RunButtonActions(process, session, acted);
  if ((session.pad.held() & session.settings.buttonBindings().chordHolds()) != 0) {
    KeepChordPressesFromGame(session.settings, session.pad);
  }
}

void RunGuardedSteps(Process& process, Session& session) {
  session.timedHelp.RunDeferred();
  // One reading of the game timer times the file's look and the empty pad slots'; a pass in a
  // game with a pad in use needs neither.
  if (session.tracker.state() == StakesState::Idle || !session.pad.InUse()) {
    const std::int32_t now = ReadGameTimer();
    session.pad.NoteGameTime(now);
    // Never while a game is followed: its buy-in check and its payout use the same settings.
    if (session.tracker.state() == StakesState::Idle && session.settingsWatch.LookDue(now)) {
      LookAtSettingsFile(process, session);
    }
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
  // press completed while this pass ran is taken by the next. The pad's bindings act after the
  // keys'.
  const std::uint32_t acted = TakeKeyReleases() ? RunKeyActions(process, session) : 0;
  if (session.pad.readDue()) RunPadSteps(process, session, acted);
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
  if (!process.logWritable) ShowMessageNoThrow(session->texts.Template(TextId::NoLog));
  for (;;) {
    RunScriptPass(process, *session);
    scriptWait(0);
  }
}

}  // namespace quillmore
