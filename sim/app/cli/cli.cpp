/*
 * Carries one command from its arguments to the process's exit status. RunCli sets the status
 * base, parses the options and passes what Run returns through ProcessStatus. Run loads the
 * scenario, makes the run folder, registers a temporary one for removal, then plays in this
 * process or, outside Windows, under Wine if asked, and tidies up last. A scenario or folder that
 * cannot be used is reported on standard error and gives kExitUsage.
 */
#include "app/cli/cli.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "app/cli/cli_options.h"
#include "app/folder/run_folder.h"
#include "app/folder/settings_file.h"
#include "app/play/playback.h"
#include "app/process/crash_report.h"
#include "app/process/exit_status.h"
#include "app/process/interrupts.h"
#include "app/process/process_end.h"
#include "app/report/progress.h"
#include "app/scenario/scenario.h"
#include "app/wine/wine_launch.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace sim::app {
namespace {

// Gives nothing on success and the status to end with on failure, when the scenario is not filled
// in and must not be played.
std::optional<int> Load(const Options& options, Scenario& scenario) {
  try {
    scenario = LoadScenario(options.scenario);
  } catch (const ScenarioError& error) {
    std::cerr << "quillmore-sim: " << options.name;
    if (error.line() > 0) std::cerr << ":" << error.line();
    std::string what = error.what();
    std::replace_if(
        what.begin(), what.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::cerr << ": " << what << "\n";
    return kExitUsage;
  }
  return std::nullopt;
}

int PlayHere(const Options& options, const Scenario& scenario, const RunFolder& folder,
             const PluginLoader& loadPlugin) {
  PlayOptions play;
  play.name = options.name;
  play.folder = folder.path;
  play.stallLimit = std::chrono::milliseconds(options.stallLimitMs);
  play.memory = options.memory;
  play.check = !options.noCheck;
  play.progress = options.progress || Progress::ErrorIsTerminal();
  if (!options.trace.empty()) play.trace = std::filesystem::absolute(options.trace);
  InstallCrashReport();
  return Play(scenario, play, loadPlugin, std::cout, std::cerr);
}

#ifndef _WIN32
// The runner prepares the folder again; doing it here first names the folder as the user knows
// it when it cannot be.
int PlayUnderWine(const Options& options, const Scenario& scenario, const RunFolder& folder) {
  SettingsFile settings(folder.path);
  // The second argument is true exactly when the scenario gives no ini.
  std::optional<std::string> failure = settings.Change(scenario.ini, !scenario.ini);
  // A step runs only if the one before left no failure, so the first problem is the one printed
  // and Wine is not started after it.
  if (!failure) failure = PrepareLog(folder.path);
  if (!failure) return RunUnderWine(options, folder);
  std::cerr << "quillmore-sim: " << *failure << "\n";
  return kExitUsage;
}
#endif

int Run(const Options& options, const PluginLoader& loadPlugin) {
  Scenario scenario;
  if (const std::optional<int> failed = Load(options, scenario)) return *failed;
  RunFolder folder;
  if (const auto failure = MakeRunFolder(options.folder, folder)) {
    std::cerr << "quillmore-sim: " << *failure << "\n";
    return kExitUsage;
  }
  // Registered before the interrupt handlers go in and before anything plays in the folder. The
  // returns above come earlier than this, so they have no folder registered to tidy.
  if (folder.temporary) RemoveAtEnd(folder.path, options.keepFolder, folder.path.generic_string());
  InstallInterruptHandlers();
#ifdef _WIN32
  const int status = PlayHere(options, scenario, folder, loadPlugin);
#else
  const int status = options.wine ? PlayUnderWine(options, scenario, folder)
                                  : PlayHere(options, scenario, folder, loadPlugin);
#endif
  std::cout.flush();
  TidyUp();
  return status;
}

}  // namespace

int RunCli(int argc, char** argv, const PluginLoader& loadPlugin) {
#ifdef _WIN32
  // Plain line feeds, so that the timeline under Wine is byte for byte the native one.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  // Known before the command line is read, so that even its errors come offset.
  const bool underWine = std::find_if(argv, argv + argc, [](const char* arg) {
                           // Compared as a std::string because == on two char pointers would
                           // compare addresses, not text.
                           return std::string(arg) == "--status-base";
                         }) != argv + argc;
  SetStatusBase(underWine ? kRunnerStatusBase : 0);
  Options options;
  // The test is for a value, not for a non-zero one: --help gives status 0 and must end the
  // command too.
  if (const std::optional<int> status = ParseOptions(argc, argv, options)) {
    return ProcessStatus(*status);
  }
#ifdef _WIN32
  if (options.wine) {
    std::cerr << "quillmore-sim: --wine belongs to the Linux build; this one runs the real DLL\n";
    return ProcessStatus(kExitUsage);
  }
#endif
  return ProcessStatus(Run(options, loadPlugin));
}

}  // namespace sim::app
