#ifndef _WIN32

#include "app/wine/wine_launch.h"

#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/process/exit_status.h"
#include "app/process/interrupts.h"
#include "app/report/progress.h"
#include "app/report/trace.h"
#include "app/wine/runner_process.h"

namespace sim::app {
namespace {

namespace fs = std::filesystem;

std::atomic<pid_t> Runner{0};
std::atomic<int> Interrupt{0};

// Wine maps the Unix root to drive Z:, and the runner changes its working directory, so every
// path it gets is absolute and in that form.
std::string WinePath(const fs::path& path) {
  return "Z:" + fs::absolute(path).lexically_normal().generic_string();
}

bool IsWindowsProgram(const fs::path& file) {
  char magic[2] = {};
  std::ifstream in(file, std::ios::binary);
  return in.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

// What must lie beside the runner, checked here because Wine's own words about it are hidden.
std::optional<std::string> CheckRunner(const std::string& runner) {
  const std::string build =
      "; build it with: cmake --preset windows && cmake --build --preset windows";
  if (!fs::is_regular_file(runner)) return "the Windows runner " + runner + " is missing" + build;
  if (!IsWindowsProgram(runner))
    return "the Windows runner " + runner + " is not a Windows program";
  const fs::path folder = fs::absolute(runner).parent_path();
  if (!fs::is_regular_file(folder / "ScriptHookRDR2.dll")) {
    return "the Windows runner " + runner + " has no ScriptHookRDR2.dll beside it" + build;
  }
  const char* asi = std::getenv("QUILLMORE_ASI");  // the runner loads that one instead
  if ((asi == nullptr || *asi == '\0') && !fs::is_regular_file(folder / "Quillmore.asi")) {
    return "the Windows runner " + runner + " has no Quillmore.asi beside it" + build;
  }
  return std::nullopt;
}

std::vector<std::string> RunnerArguments(const Options& options, const RunFolder& folder) {
  std::vector<std::string> args = {"wine",
                                   fs::absolute(options.runner).string(),
                                   WinePath(options.scenario),
                                   "--name-as",
                                   options.name,
                                   "--stall-limit",
                                   std::to_string(options.stallLimitMs),
                                   "--folder",
                                   WinePath(folder.path),
                                   "--status-base"};
  if (!options.trace.empty()) args.insert(args.end(), {"--trace", WinePath(options.trace)});
  if (Progress::ErrorIsTerminal()) args.push_back("--progress");
  for (const std::string& arg : MemoryArguments(options.memory)) args.push_back(arg);
  return args;
}

// The runner hears of it too, and the Linux side ends after it, by the same signal.
void OnInterrupt(int signal) {
  Interrupt.store(signal);
  if (const pid_t runner = Runner.load(); runner > 0) kill(runner, SIGTERM);
}

int ToolStatus(int waitStatus, const std::string& runner) {
  if (WIFSIGNALED(waitStatus)) {
    std::cerr << "quillmore-sim: the Windows runner " << runner << " was killed by signal "
              << WTERMSIG(waitStatus) << "\n";
    return kExitPluginFailed;
  }
  const int status = WEXITSTATUS(waitStatus);
  if (status >= kRunnerStatusBase && status <= kRunnerStatusBase + kExitPluginFailed) {
    return status - kRunnerStatusBase;
  }
  const WineFailure failure = WineExitMeaning(status);
  std::cerr << "quillmore-sim: the Windows runner " << runner << " " << failure.reason
            << " (Wine's exit status " << status << ")\n";
  return failure.status;
}

}  // namespace

WineFailure WineExitMeaning(int wineStatus) {
  // The low byte of the Windows status that ended the process, or Wine's own.
  switch (wineStatus) {
    case 1:
      return {kExitUsage, "could not be started by Wine"};
    case 0x35:  // STATUS_DLL_NOT_FOUND
      return {kExitUsage, "could not start under Wine: a DLL it needs is missing or broken"};
    case 0x39:  // STATUS_ENTRYPOINT_NOT_FOUND
    case 0x7B:  // STATUS_INVALID_IMAGE_FORMAT
      return {kExitUsage, "could not start under Wine: a DLL it needs is not the right one"};
    case 0x42:  // STATUS_DLL_INIT_FAILED
      return {kExitUsage, "could not start under Wine: a DLL it needs failed to start"};
    default:
      break;
  }
  return {kExitPluginFailed, "ended under Wine without a status of its own"};
}

int RunUnderWine(const Options& options, const RunFolder& folder) {
  if (const auto failure = CheckRunner(options.runner)) {
    std::cerr << "quillmore-sim: " << *failure << "\n";
    return kExitUsage;
  }
  if (!options.trace.empty() && !TraceWriter(options.trace).ok()) {
    std::cerr << "quillmore-sim: cannot write the trace file " << options.trace << "\n";
    return kExitUsage;
  }
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);

  setenv("WINEDEBUG", "-all", 0);  // a developer who set it wants Wine's messages
  // The plug-in's XInput is the runner's stand-in beside it (sim/standin/xinput_entry.cpp),
  // never Wine's own: a name the scenario's machine lacks then fails to load, as on Windows.
  // Added to the caller's overrides, which keep Wine's menu builder out of the home folder.
  std::string overrides = "xinput1_4,xinput1_3,xinput9_1_0=n";
  if (const char* caller = std::getenv("WINEDLLOVERRIDES"); caller != nullptr && *caller != '\0') {
    overrides = std::string(caller) + ";" + overrides;
  }
  setenv("WINEDLLOVERRIDES", overrides.c_str(), 1);
  std::cout.flush();
  RunnerProcess runner;
  if (const auto failure = runner.Start(RunnerArguments(options, folder))) {
    std::cerr << "quillmore-sim: cannot start wine: " << *failure
              << "; install it with: bash scripts/install-deps.sh\n";
    return kExitUsage;
  }
  Runner.store(runner.pid());
  if (Interrupt.load() != 0) kill(runner.pid(), SIGTERM);  // it came before the store
  const int waitStatus = runner.Relay();
  Runner.store(0);
  if (Progress::ErrorIsTerminal()) std::cerr << Progress::kClearLine;  // the runner's progress
  if (const int signal = Interrupt.load()) EndByInterrupt(signal);
  return ToolStatus(waitStatus, options.runner);
}

}  // namespace sim::app

#endif
