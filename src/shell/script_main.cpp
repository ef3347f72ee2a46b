#include "shell/script_main.h"

#include <exception>
#include <string>

#include "base/keys.h"
#include "base/player.h"
#include "config/key_bindings.h"
#include "config/log.h"
#include "config/setting_table.h"
#include "devtools/debug_step.h"
#include "devtools/switch.h"
#include "host/host.h"
#include "shell/settings_reload.h"
#include "shell/startup.h"
#include "stakes/stakes_keys.h"
#include "stakes/tally.h"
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

// Start-up and the Enabled check; false when the loop must not run.
bool StartUp() noexcept {
  try {
    if (!RunStartup()) {
      ShowStartupFailed();
      return false;
    }
  } catch (...) {
    LogCaughtException();
    ShowStartupFailed();
    return false;
  }
  // An Enabled value that does not read, already named in the log: stay off rather than guess.
  if (IsUnreadable(Setting::Enabled)) {
    ShowStartupFailed();
    return false;
  }
  return SettingFlag(Setting::Enabled);
}

bool Pressed(KeyAction action) {
  const KeyBinding& binding = BindingOf(action);
  return IsBindingJustPressed(binding.key, binding.modifiers, true);
}

// The bound keys of the stakes and the tally, on a pass in which some key was released.
void RunKeyActions(const QuillmoreMainLoop& tracker) {
  if (Pressed(KeyAction::StakesUp)) ChangeStakesFromKeyboard(tracker, true);
  if (Pressed(KeyAction::StakesDown)) ChangeStakesFromKeyboard(tracker, false);
  if (Pressed(KeyAction::Tally)) ShowTally();
}

void RunGuardedSteps(bool keyReleased) {
  RunDeferredDisplays();
  QuillmoreMainLoop* tracker = StakesTracker();
  if (tracker == nullptr) return;
  // Never while a game is followed: its buy-in check and its payout use the same settings.
  if (tracker->state() == StakesState::Idle) WatchSettingsFile();
  tracker->Update();
  if (keyReleased) RunKeyActions(*tracker);
}

void RunPassSteps() {
  RefreshPlayerHandle();
  const bool keyReleased = TakeKeyReleases();
  try {
    RunGuardedSteps(keyReleased);
  } catch (...) {
    ReportCaughtException();
  }
  if (IsDebugToolsOn()) RunDebugTools();
  // Read every pass because a reload can change it between games; it was read with the file,
  // so this is a look-up.
  if (SettingFlag(Setting::DevTools) && keyReleased && Pressed(KeyAction::DevTools)) {
    ToggleDebugTools();
  }
}

}  // namespace

void RunScriptPass() noexcept {
  // Failures outside the guarded region are reported the same way; the loop goes on.
  try {
    RunPassSteps();
  } catch (...) {
    ReportCaughtException();
  }
}

void ScriptMain() {
  if (!StartUp()) return;
  // The log is the first thing a bug report asks for: say once that there is none.
  if (!LogWritableAtStartup()) ShowMessageNoThrow(kNoLog);
  for (;;) {
    RunScriptPass();
    scriptWait(0);
  }
}

}  // namespace quillmore
