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
#include "fast_host.h"
#include "history_read.h"
#include "pass_states.h"
#include "shell/process.h"
#include "shell/script_main.h"

namespace {

using quillmore::StakesState;

std::vector<std::string> QuietFailures;

// padHeld: the XInput buttons a pad on slot 0 holds through the passes; -1 for no pad.
void ScriptPass(benchmark::State& run, StakesState state, bool devTools, bool keyReleased,
                int padHeld = -1) {
  if (!bench::EnterState(state, devTools)) {
    run.SkipWithError("the tracker did not reach the state");
    return;
  }
  quillmore::Process& process = quillmore::PluginProcess();
  quillmore::Session& session = *process.session;
  bench::Game().padConnected = padHeld >= 0;
  bench::Game().padButtons = static_cast<std::uint16_t>(padHeld < 0 ? 0 : padHeld);
  // Empty slots are looked at once a second of game time: until then the pad is not in use.
  for (int i = 0; padHeld >= 0 && !session.pad.InUse() && i < 100; ++i) {
    quillmore::RunScriptPass(process, session);
  }
  if (padHeld >= 0 && !session.pad.InUse()) {
    run.SkipWithError("the pad was not found");
    return;
  }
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

// An Idle pass with a pad on slot 0, read on every pass: holding nothing, or RightThumb, the
// held button of the default chords, so that every pass also disables the game's D-pad actions.
void ScriptPassWithPad(benchmark::State& run, int held) {
  ScriptPass(run, StakesState::Idle, false, false, held);
  bench::Game().padConnected = false;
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
        benchmark::RegisterBenchmark(name.c_str(), ScriptPass, state, devTools, keyReleased, -1);
      }
    }
  }
  benchmark::RegisterBenchmark("ScriptPass/Idle/PadConnected", ScriptPassWithPad, 0);
  benchmark::RegisterBenchmark("ScriptPass/Idle/PadHoldingRightThumb", ScriptPassWithPad, 0x0080);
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
