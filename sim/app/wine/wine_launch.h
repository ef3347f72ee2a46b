// --wine: the Linux side checks the runner and its folder, starts `wine quillmore-runner.exe`
// with the same scenario in the working folder it prepared, and turns every way the runner can
// fail to start or end into the tool's documented statuses, with one line that says what
// happened. Ctrl-C and SIGTERM reach the runner too, and the working folder goes after it.
#pragma once

#include "app/cli/cli_options.h"
#include "app/folder/run_folder.h"

namespace sim::app {

#ifndef _WIN32
// The runner's status as the tool's own; called with the working folder made and prepared.
int RunUnderWine(const Options& options, const RunFolder& folder);

// What an exit status of Wine's, outside the runner's own, says went wrong, and the tool's
// status for it.
struct WineFailure {
  int status;
  std::string reason;
};
WineFailure WineExitMeaning(int wineStatus);
#endif

}  // namespace sim::app
