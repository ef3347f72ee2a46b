// quillmore-sim's command line.
#pragma once

#include <optional>
#include <string>

#include "app/process/memory_watch.h"

#ifndef QUILLMORE_DEFAULT_RUNNER
#define QUILLMORE_DEFAULT_RUNNER "quillmore-runner.exe"
#endif

namespace sim::app {

struct Options {
  std::string scenario;
  std::string name;  // how lines name the scenario; the runner gets the name the user typed
  std::string trace;
  bool wine = false;
  std::string runner = QUILLMORE_DEFAULT_RUNNER;
  bool keepFolder = false;
  bool noCheck = false;
  std::string folder;
  int stallLimitMs = 10000;
  MemoryLimit memory;
  // Set by --wine for the runner: its statuses offset by kRunnerStatusBase, and the progress
  // line shown because the Linux side's standard error is a terminal.
  bool statusBase = false;
  bool progress = false;
};

// The options, or the status to end with at once (--help, a malformed command line, with its
// line on standard error).
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace sim::app
