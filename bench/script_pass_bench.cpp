// One pass of the script loop, per stakes-tracker state, with the developer tools off and on,
// against the fast host. Besides the time, each pass reports the heap allocations and the files
// it opened.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "counters.h"
#include "pass_states.h"
#include "shell/script_main.h"

namespace {

using quillmore::StakesState;

void ScriptPass(benchmark::State& run, StakesState state, bool devTools) {
  if (!bench::EnterState(state, devTools)) {
    run.SkipWithError("the tracker did not reach the state");
    return;
  }
  const std::uint64_t allocationsBefore = bench::AllocationCount();
  const std::uint64_t filesBefore = bench::FileOpenCount();
  for (auto _ : run) quillmore::RunScriptPass();
  const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
  const auto files = static_cast<double>(bench::FileOpenCount() - filesBefore);
  if (bench::TrackerState() != state) run.SkipWithError("the passes left the state");
  run.counters["allocs/pass"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  run.counters["files/pass"] = benchmark::Counter(files, benchmark::Counter::kAvgIterations);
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
  const bench::WorkingFolder folder;
  if (!CountersWork()) {
    std::fputs("the allocation or file counters see nothing; the figures would be wrong\n", stderr);
    return 1;
  }
  for (bool devTools : {false, true}) {
    for (StakesState state :
         {StakesState::Idle, StakesState::AwaitingBuyIn, StakesState::InProgress,
          StakesState::Skipped, StakesState::AwaitingNotification}) {
      const std::string name = std::string("ScriptPass/") + bench::StateName(state) +
                               (devTools ? "/DevToolsOn" : "/DevToolsOff");
      benchmark::RegisterBenchmark(name.c_str(), ScriptPass, state, devTools);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
