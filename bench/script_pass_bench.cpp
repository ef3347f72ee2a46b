// One pass of the script loop, per stakes-tracker state, with the developer tools off and on,
// against the fast host. Besides the time, each pass reports the heap allocations and the files
// it opened.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "check/state_name.h"
#include "core/working_folder.h"
#include "counters.h"
#include "history_read.h"
#include "pass_states.h"
#include "shell/process.h"
#include "shell/script_main.h"

namespace {

using quillmore::StakesState;

std::vector<std::string> QuietFailures;

void ScriptPass(benchmark::State& run, StakesState state, bool devTools, bool keyReleased) {
  if (!bench::EnterState(state, devTools)) {
    run.SkipWithError("the tracker did not reach the state");
    return;
  }
  quillmore::Process& process = quillmore::PluginProcess();
  quillmore::Session& session = *process.session;
  const std::uint64_t allocationsBefore = bench::AllocationCount();
  const std::uint64_t filesBefore = bench::FileOpenCount();
  for (auto _ : run) {
    if (keyReleased) bench::ReleaseUnboundKey();
    quillmore::RunScriptPass(process, session);
  }
  const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
  const auto files = static_cast<double>(bench::FileOpenCount() - filesBefore);
  if (bench::TrackerState() != state) run.SkipWithError("the passes left the state");
  run.counters["allocs/pass"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  run.counters["files/pass"] = benchmark::Counter(files, benchmark::Counter::kAvgIterations);
  // No pass in a state that the tracker can dwell in may allocate or open a file, with the
  // tools off as players run the plug-in, or on.
  if (allocations > 0 || files > 0) {
    QuietFailures.push_back(std::string(check::StateName(state)) +
                            (devTools ? " with the tools on" : " with the tools off") +
                            (keyReleased ? " and a key released: " : ": ") +
                            std::to_string(allocations) + " allocations, " + std::to_string(files) +
                            " files opened");
  }
}

// Start-up both allocates and opens files: if the counters missed that, they would report
// zero for everything else too.
bool CountersWork() {
  const std::uint64_t allocationsBefore = bench::AllocationCount();
  const std::uint64_t filesBefore = bench::FileOpenCount();
  if (!bench::EnterState(StakesState::Idle, false)) return false;
  return bench::AllocationCount() > allocationsBefore && bench::FileOpenCount() > filesBefore;
}

}  // namespace

int main(int argc, char** argv) {
  const sim::WorkingFolder folder(sim::FreshFolder{"quillmore-bench-"});
  if (!CountersWork()) {
    std::fputs("the allocation or file counters see nothing; the figures would be wrong\n", stderr);
    return 1;
  }
  for (bool keyReleased : {false, true}) {
    for (bool devTools : {false, true}) {
      for (StakesState state :
           {StakesState::Idle, StakesState::AwaitingBuyIn, StakesState::InProgress,
            StakesState::Skipped, StakesState::AwaitingNotification}) {
        const std::string name = std::string("ScriptPass/") + check::StateName(state) +
                                 (devTools ? "/DevToolsOn" : "/DevToolsOff") +
                                 (keyReleased ? "/KeyReleased" : "");
        benchmark::RegisterBenchmark(name.c_str(), ScriptPass, state, devTools, keyReleased);
      }
    }
  }
  benchmark::RegisterBenchmark("HistoryRead/100000rows", [](benchmark::State& run) {
    bench::HistoryRead(run, QuietFailures);
  })->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const std::string& failure : QuietFailures)
    std::fprintf(stderr, "FAILED %s\n", failure.c_str());
  return QuietFailures.empty() ? 0 : 1;
}
