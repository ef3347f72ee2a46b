// Runs idle script passes against the fast host, for counting instructions under callgrind:
//   idle_passes <passes>
// Only RunScriptPass is meant to be collected (--toggle-collect), so start-up does not count.
#include <cstdio>
#include <cstdlib>

#include "core/working_folder.h"
#include "pass_states.h"
#include "shell/process.h"
#include "shell/script_main.h"

int main(int argc, char** argv) {
  const long passes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
  const sim::WorkingFolder folder(sim::FreshFolder{"quillmore-bench-"});
  if (passes <= 0 || !bench::EnterState(quillmore::StakesState::Idle, false)) return 1;
  quillmore::Process& process = quillmore::PluginProcess();
  quillmore::Session& session = *process.session;
  for (long i = 0; i < passes; ++i) quillmore::RunScriptPass(process, session);
  if (bench::TrackerState() != quillmore::StakesState::Idle) return 1;
  std::printf("%ld idle passes\n", passes);
  return 0;
}
