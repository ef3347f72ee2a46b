/*
 * Turns a command line into one run of a scenario and an exit status. RunCli parses into a single
 * Options, which one of two paths then reads. RunUnderWine replaces this process with wine and the
 * Windows runner, handing the options on as arguments. PlayScenario loads the scenario, prepares a
 * working folder, plays there and, unless told to keep it, removes a folder it made itself.
 */
#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/crash_report.h"
#include "app/format.h"
#include "app/memory_watch.h"
#include "app/playback.h"
#include "app/scenario.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#endif

#ifndef QUILLMORE_DEFAULT_RUNNER
#define QUILLMORE_DEFAULT_RUNNER "quillmore-runner.exe"
#endif

namespace sim::app {
namespace {

struct Options {
  std::string scenario;
  std::string name;  // how lines name the scenario; the runner gets the name the user typed
  std::string trace;
  bool wine = false;
  std::string runner = QUILLMORE_DEFAULT_RUNNER;
  bool keepFolder = false;
  std::string folder;
  int stallLimitMs = 10000;
  MemoryLimit memory;
};

// Makes a fresh folder under the system's temporary directory and returns its path. Failures other
// than a taken name throw filesystem_error, which PlayScenario catches.
std::filesystem::path NewTemporaryFolder() {
  std::random_device device;
  std::mt19937_64 random(
      device() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (;;) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("quillmore-sim-" + Hex32(static_cast<std::uint32_t>(random())).substr(2));
    // create_directory returns false without an error when the folder already exists, so a name in
    // use leads to another draw instead of a shared folder.
    if (std::filesystem::create_directory(folder)) return folder;
  }
}

#ifndef _WIN32
// Wine maps the Unix root to drive Z:, and the runner changes its working directory, so every
// path it gets is absolute and in that form.
std::string WinePath(const std::string& path) {
  // With /home/u as the current directory, ../a.toml becomes /home/u/../a.toml, then /home/a.toml,
  // and is returned as Z:/home/a.toml.
  return "Z:" + std::filesystem::absolute(path).lexically_normal().generic_string();
}

// Comes back only on failure, with kExitUsage: once execvp succeeds, this process is wine and
// nothing after that call runs.
int RunUnderWine(const Options& options) {
  if (!std::filesystem::exists(options.runner)) {
    std::cerr << "quillmore-sim: the Windows runner " << options.runner
              << " is missing; build it with: cmake --preset windows && cmake --build "
                 "build/windows\n";
    return kExitUsage;
  }
  std::vector<std::string> args = {"wine",
                                   std::filesystem::absolute(options.runner).string(),
                                   WinePath(options.scenario),
                                   "--name-as",
                                   options.name,
                                   "--stall-limit",
                                   std::to_string(options.stallLimitMs)};
  if (!options.trace.empty()) args.insert(args.end(), {"--trace", WinePath(options.trace)});
  if (!options.folder.empty()) args.insert(args.end(), {"--folder", WinePath(options.folder)});
  if (options.keepFolder) args.push_back("--keep-folder");
  for (const std::string& arg : MemoryArguments(options.memory)) args.push_back(arg);
  // execvp takes pointers ended by a null one. They point into the strings of args, so args must
  // not grow or change from here on.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  setenv("WINEDEBUG", "-all", 0);  // a developer who set it wants Wine's messages
  // Text still buffered in this process would be lost when execvp replaces it.
  std::cout.flush();
  execvp("wine", argv.data());
  std::cerr << "quillmore-sim: cannot start wine: " << std::strerror(errno) << "\n";
  return kExitUsage;
}
#endif

// Loads the scenario before making a folder, so a malformed file leaves no folder behind. Returns
// Play's status, or kExitUsage when the scenario or the folder cannot be used.
int PlayScenario(const Options& options, const PluginLoader& loadPlugin) {
  Scenario scenario;
  try {
    scenario = LoadScenario(options.scenario);
  } catch (const ScenarioError& error) {
    std::cerr << "quillmore-sim: " << options.name;
    // Without a line above 0 the report reads "name: text" instead of "name:12: text".
    if (error.line() > 0) std::cerr << ":" << error.line();
    std::string what = error.what();
    std::replace_if(
        what.begin(), what.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::cerr << ": " << what << "\n";
    return kExitUsage;
  }

  const bool temporary = options.folder.empty();
  PlayOptions play;
  play.name = options.name;
  play.stallLimit = std::chrono::milliseconds(options.stallLimitMs);
  play.memory = options.memory;
  // Resolved now, against the directory the user started in, because the working folder becomes
  // the current one before the plug-in is loaded.
  if (!options.trace.empty()) play.trace = std::filesystem::absolute(options.trace);
  try {
    if (temporary) {
      play.folder = NewTemporaryFolder();
    } else {
      play.folder = std::filesystem::absolute(options.folder);
      std::filesystem::create_directories(play.folder);
    }
  } catch (const std::filesystem::filesystem_error& error) {
    std::cerr << "quillmore-sim: cannot make the working folder: " << error.what() << "\n";
    return kExitUsage;
  }

  InstallCrashReport();
  const int status = Play(scenario, play, loadPlugin, std::cout, std::cerr);
  std::cout.flush();
  // A folder given with --folder stays, whatever --keep-folder says. The error_code overload
  // reports a failed removal without throwing, so Play's status is still returned.
  if (temporary && !options.keepFolder) {
    std::error_code ignored;
    std::filesystem::remove_all(play.folder, ignored);
  } else if (temporary) {
    std::cerr << "quillmore-sim: kept the working folder " << play.folder.generic_string() << "\n";
  }
  return status;
}

}  // namespace

int RunCli(int argc, char** argv, const PluginLoader& loadPlugin) {
#ifdef _WIN32
  // Plain line feeds, so that the timeline under Wine is byte for byte the native one.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  CLI::App app{
      "Plays a scenario against the Quillmore plug-in in the simulated game and prints what "
      "happens, frame by frame.\nExit status: 0 played as expected, 1 an expectation failed, 2 the "
      "scenario or the command is malformed, 3 the plug-in crashed, faulted or stopped yielding.",
      "quillmore-sim"};
  // Scenario paths under Wine start with '/', which must not read as Windows-style options.
  app.allow_windows_style_options(false);
  // CLI11 writes to these fields through references during the parse, and the help text below
  // quotes their defaults, so they must be set before the options are added.
  Options options;
  std::string nameAs;
  app.add_option("scenario", options.scenario, "The scenario file (TOML)")->required();
  app.add_option("--trace", options.trace, "Write every native call to FILE as JSON lines")
      ->option_text("FILE");
  app.add_flag("--wine", options.wine,
               "Run the real Quillmore.asi under Wine (through the Windows runner)");
  app.add_option("--runner", options.runner,
                 "The Windows runner that --wine starts (default " + options.runner + ")")
      ->option_text("PATH");
  app.add_flag("--keep-folder", options.keepFolder,
               "Keep the temporary working folder (Quillmore.ini, Quillmore.log)");
  app.add_option("--folder", options.folder, "Play in DIR instead of a temporary folder")
      ->option_text("DIR");
  app.add_option("--stall-limit", options.stallLimitMs,
                 "Real milliseconds the plug-in may run without yielding (default " +
                     std::to_string(options.stallLimitMs) + ")")
      ->option_text("MS")
      ->check(CLI::PositiveNumber);
  AddMemoryOptions(app, options.memory);
  app.add_option("--name-as", nameAs)->group("");  // set by --wine for the runner
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help too, with exit code 0, and app.exit prints the text. Its own codes
    // for real errors are replaced by kExitUsage.
    if (error.get_exit_code() == 0) return app.exit(error);  // --help
    std::cerr << "quillmore-sim: " << error.what() << " (see --help)\n";
    return kExitUsage;
  }
  options.name = nameAs.empty() ? options.scenario : nameAs;

  if (options.wine) {
#ifdef _WIN32
    std::cerr << "quillmore-sim: --wine belongs to the Linux build; this one runs the real DLL\n";
    return kExitUsage;
#else
    return RunUnderWine(options);
#endif
  }
  return PlayScenario(options, loadPlugin);
}

}  // namespace sim::app
