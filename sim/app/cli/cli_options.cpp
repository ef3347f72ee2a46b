/*
 * Declares the options with CLI11, parses the arguments into an Options and settles the name used
 * in messages. AddPublicOptions adds what --help lists; ParseOptions adds the hidden options meant
 * for the runner, then parses. CLI11 keeps references to the fields, so the Options must stay in
 * place until the parse is over.
 */
#include "app/cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/process/exit_status.h"

namespace sim::app {
namespace {

void AddPublicOptions(CLI::App& app, Options& options) {
  app.add_option("scenario", options.scenario, "The scenario file (TOML)")->required();
  app.add_option("--trace", options.trace, "Write every native call to FILE as JSON lines")
      ->option_text("FILE");
  app.add_flag("--wine", options.wine,
               "Run the real Quillmore.asi under Wine (through the Windows runner)");
  // The default is quoted from the field itself, so this has to run before parsing can change it.
  app.add_option("--runner", options.runner,
                 "The Windows runner that --wine starts (default " + options.runner + ")")
      ->option_text("PATH");
  app.add_flag("--keep-folder", options.keepFolder,
               "Keep the temporary working folder (Quillmore.ini, Quillmore.log) and say where");
  app.add_flag("--no-check", options.noCheck,
               "Leave the checker's rules of a correct frame and game unchecked");
  app.add_option("--folder", options.folder, "Play in DIR instead of a temporary folder")
      ->option_text("DIR");
  // PositiveNumber makes a limit of 0 or less a parse error.
  app.add_option("--stall-limit", options.stallLimitMs,
                 "Real milliseconds the plug-in may run without yielding (default " +
                     std::to_string(options.stallLimitMs) + ")")
      ->option_text("MS")
      ->check(CLI::PositiveNumber);
  AddMemoryOptions(app, options.memory);
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
  CLI::App app{
      "Plays a scenario against the Quillmore plug-in in the simulated game and prints what "
      "happens, frame by frame.\nExit status: 0 played as expected, 1 an expectation failed, 2 the "
      "scenario, the command or its folder is malformed, 3 the plug-in crashed, faulted or "
      "stopped yielding.",
      "quillmore-sim"};
  // Scenario paths under Wine start with '/', which must not read as Windows-style options.
  app.allow_windows_style_options(false);
  AddPublicOptions(app, options);
  std::string nameAs;
  // Set by --wine for the runner.
  app.add_option("--name-as", nameAs)->group("");
  // RunCli finds this flag in argv before parsing; it is declared here as well because CLI11
  // rejects arguments it does not know.
  app.add_flag("--status-base", options.statusBase)->group("");
  app.add_flag("--progress", options.progress)->group("");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help arrives as an exception with exit code 0, and app.exit prints the text. CLI11's other
    // codes are replaced by kExitUsage.
    if (error.get_exit_code() == 0) return app.exit(error);  // --help
    std::cerr << "quillmore-sim: " << error.what() << " (see --help)\n";
    return kExitUsage;
  }
  // Settled after the parse, since both strings are empty until then.
  options.name = nameAs.empty() ? options.scenario : nameAs;
  return std::nullopt;
}

}  // namespace sim::app
