// Plays a scenario against the plug-in in the simulated game and prints its timeline.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/cli/cli.h"
#include "app/process/exit_status.h"
#include "app/process/memory_watch.h"
#include "app/scenario/scenario.h"
#include "check/checker.h"

namespace sim::app {

struct PlayOptions {
  std::string name;              // how the timeline and error lines name the scenario
  std::filesystem::path folder;  // the working folder; it exists
  std::optional<std::filesystem::path> trace;
  std::chrono::milliseconds stallLimit{10000};
  MemoryLimit memory;
  bool progress = false;  // how far the run has come, on err while it runs
  bool check = true;      // a frame that breaks a rule of the checker fails the run
};

// Natively, the plug-in's own word on its state, which the checker holds the log's against;
// none under Wine, where the plug-in is a DLL of its own.
using PluginInspector = std::optional<check::PluginState> (*)();
void SetPluginInspector(PluginInspector inspect);

// Every frame is checked (check/checker.h): a broken rule fails the run as an expectation does.
// The timeline goes to out; a failure is one line on err. Returns the exit status. A plug-in
// that stops yielding ends the process at once (EndProcess): its script cannot be stopped.
int Play(const Scenario& scenario, const PlayOptions& options, const PluginLoader& loadPlugin,
         std::ostream& out, std::ostream& err);

}  // namespace sim::app
