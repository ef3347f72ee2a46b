// quillmore-sim played through its real entry point in the test's own process, with a stand-in
// plug-in or the real one, and what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "host/host.h"

namespace cli_run {

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

// The scenario as a file in a new folder of its own in the temporary folder, named after the
// running test.
std::filesystem::path ScenarioFile(const std::string& text);

// quillmore-sim <scenario file> <options...>; the file and its folder are removed again.
Outcome Play(const std::string& scenario, const std::vector<std::string>& options,
             const sim::app::PluginLoader& loader);

// A stand-in plug-in: its DllMain registers this script.
sim::app::PluginLoader Registering(ScriptFunction script);
// The plug-in itself, linked into the test; once per process.
sim::app::PluginLoader RealPlugin();

// A script that waits every frame and does nothing else.
void WaitingScript();

// The temporary folder (TMPDIR) moved to a fresh one of the test's while it lives, so that
// what the tool leaves there can be seen.
class ScratchTemp {
 public:
  ScratchTemp();
  ~ScratchTemp();
  ScratchTemp(const ScratchTemp&) = delete;
  ScratchTemp& operator=(const ScratchTemp&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The working folders the tool left there.
  std::vector<std::filesystem::path> FoldersLeft() const;

 private:
  std::filesystem::path path_;
  std::string previous_;
  bool hadPrevious_ = false;
  bool owner_ = true;
};

}  // namespace cli_run
