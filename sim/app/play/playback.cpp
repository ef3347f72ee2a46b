/*
 * Runs a scenario from the prepared folder through its frames to the verdict. Each frame applies
 * the changes due, lets the observer take its baselines, runs the simulator, and gives what was
 * observed to the checker, whose inferred state goes into the timeline. Native calls reach the
 * observer through the simulator's call sink while the frame runs. The run record gathers over all
 * frames and is judged once, at the end. A failed preparation, a fault or a stall ends the run
 * early, whereas a broken checker rule is kept until the end.
 */
#include "app/play/playback.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "app/folder/history_fixture.h"
#include "app/folder/run_folder.h"
#include "app/folder/settings_file.h"
#include "app/play/frame_observer.h"
#include "app/play/game_changes.h"
#include "app/process/process_end.h"
#include "app/report/progress.h"
#include "app/report/timeline.h"
#include "app/report/trace.h"
#include "core/script_context.h"
#include "core/simulator.h"
#include "core/working_folder.h"

namespace sim::app {
namespace {

// Shared by all runs of the process. While it is null, the checker gets no state from the plug-in
// and has to do without it.
PluginInspector Inspector = nullptr;

std::string StallLine(std::uint64_t frame, std::chrono::milliseconds stallLimit) {
  return "the plug-in stopped yielding at frame " + std::to_string(frame) +
         " (no scriptWait within " + std::to_string(stallLimit.count()) + " ms)";
}

#ifdef _WIN32
// On the fiber watchdog's thread, while the script still runs on the host's thread, which
// writes nothing meanwhile: the one line and the status of a native stall (the runner's,
// offset, so that the Linux side adds no line of its own).
[[noreturn]] void EndStalledOnWatchdog(std::chrono::milliseconds stallLimit) {
  // The timeline is flushed first so that it stands ahead of the error line, and because the
  // process ends here without returning to any code that would flush it.
  std::cout.flush();
  if (Progress::OnScreen()) std::cerr << Progress::kClearLine;
  std::cerr << "quillmore-sim: " << StallLine(CurrentFrame(), stallLimit) << "\n";
  EndProcess(kExitPluginFailed);
}
#endif

// One run of a scenario, from the settings file to the expectations.
class Playback {
 public:
  // Scenario, options and streams are kept as references, so they must outlive the run. Members
  // are made in the order of their declaration: simulator_ and run_ come before observer_, which
  // holds on to both.
  Playback(const Scenario& scenario, const PlayOptions& options, std::ostream& out,
           std::ostream& err)
      : scenario_(scenario),
        options_(options),
        out_(out),
        err_(err),
        simulator_(options.stallLimit),
        settings_(options.folder),
        texts_(options.folder, "Quillmore-texts.ini"),
        timeline_(out),
        observer_(simulator_, options.folder / "Quillmore.log", run_),
        memory_(options.memory),
        progress_(options.progress, scenario.frames, err) {
    simulator_.game().keepHistory = false;  // the run keeps its own record, of what it reports
  }

  int Run(const PluginLoader& loadPlugin) {
    // A value is the exit status of a failure that has already been reported; nothing means that
    // the run may go on.
    if (const std::optional<int> failed = Prepare(loadPlugin)) return *failed;
    Intro();
    // PlayFrame advances this position by reference, so each change is applied once over the whole
    // run.
    auto next = scenario_.changes.begin();
    for (int frame = 1; frame <= scenario_.frames; ++frame) {
      if (const std::optional<int> failed = PlayFrame(frame, next)) return *failed;
    }
    return Finish();
  }

 private:
  using Changes = std::vector<StateChange>::const_iterator;

  int Fail(int status, const std::string& line) {
    err_ << "quillmore-sim: " << line << "\n";
    return status;
  }

  // The settings file, the log, the working folder, the trace and the plug-in.
  std::optional<int> Prepare(const PluginLoader& loadPlugin) {
    // The second argument asks for removal: a scenario without settings starts without the file,
    // even if the folder still has one. The texts file below is treated alike.
    if (const auto failure = settings_.Change(scenario_.ini, !scenario_.ini)) {
      return Fail(kExitUsage, *failure);
    }
    if (const auto failure = texts_.Change(scenario_.textsIni, !scenario_.textsIni)) {
      return Fail(kExitUsage, *failure);
    }
    if (const auto failure = PrepareLog(options_.folder)) return Fail(kExitUsage, *failure);
    // Held only after the scenario's text was written, so the start can give a file's contents and
    // hold it too.
    if (scenario_.start.iniHeld) {
      if (const auto failure = settings_.Hold(*scenario_.start.iniHeld)) {
        return Fail(kExitUsage, *failure);
      }
    }
    if (scenario_.start.logLocked) {
      logLocked_ = *scenario_.start.logLocked;
      if (const auto failure = LockLog(options_.folder, *scenario_.start.logLocked)) {
        return Fail(kExitUsage, *failure);
      }
    }
    if (const auto failure = PrepareHistory(options_.folder, scenario_.history)) {
      return Fail(kExitUsage, *failure);
    }
    // The rows the run starts with are skipped before a hold sets them aside, so that they are
    // not taken for rows appended when it lets go.
    observer_.StartHistory();
    if (const auto failure = HoldHistory(scenario_.start)) return Fail(kExitUsage, *failure);
    inFolder_.emplace(options_.folder);
    if (options_.trace) {
      trace_ = std::make_unique<TraceWriter>(*options_.trace);
      if (!trace_->ok()) {
        return Fail(kExitUsage, "cannot write the trace file " + options_.trace->generic_string());
      }
    }
    // Set before the plug-in is loaded, so that its calls are seen from the start. The sink keeps
    // a pointer to this object, which must therefore stay where it is while the simulator can call
    // it.
    simulator_.SetCallSink([this](const CallRecord& call) {
      observer_.AfterCall();
      if (trace_) trace_->Write(call);
    });
    std::string loadError;
    if (!loadPlugin(loadError)) {
      return Fail(kExitPluginFailed, "cannot load the plug-in: " + loadError);
    }
    return std::nullopt;
  }

  void Intro() {
    Game& game = simulator_.game();
    // Described before it is applied, because the description is given the game as it stands
    // before the change.
    std::vector<TimelineEntry> startEntries = DescribeChange(scenario_.start, game);
    if (scenario_.history) {
      int badEnds = 0;
      const std::size_t lines = HistoryLines(*scenario_.history, badEnds).size();
      // Put at the front, so the history comes ahead of the other start entries.
      startEntries.insert(startEntries.begin(),
                          {"game", std::string(kHistoryFileName) + " holds " +
                                       std::to_string(lines) + (lines == 1 ? " line" : " lines")});
    }
    // Applied before the intro is printed, so that a frame time or an amount of money set by the
    // start is the one shown.
    ApplyChange(scenario_.start, simulator_);
    timeline_.Intro(options_.name, scenario_, game.frameMs);
    if (!startEntries.empty()) timeline_.Start(game.money, startEntries);
  }

  std::optional<int> PlayFrame(int frame, Changes& next) {
    SetCurrentFrame(static_cast<std::uint64_t>(frame));
    std::vector<TimelineEntry> changes;
    if (const std::optional<int> failed = ApplyChanges(frame, next, changes)) return failed;
    // Follows the changes, so the settings text taken here includes the scenario's edits and End
    // can tell a save made during the frame from them.
    observer_.Begin(std::move(changes), settings_.Text());
    // Must be taken before the frame runs; the checker compares it with the simulator afterwards.
    const check::PassStart pass = check::PassStart::Of(simulator_);
    // A false result means that the script did not yield in time, and EndStalled does not return.
    if (!simulator_.RunFrame()) EndStalled(frame);
    memory_.AfterFrame(frame);
    const std::vector<TimelineEntry> entries = observer_.End(settings_.Text());

    const Game& game = simulator_.game();
    const std::string before = check::StateName(checker_.inferredState());
    // Runs even when options_.check is off, since the inferred state is also printed in the
    // timeline. It is told whether the log is unlocked, because a locked log cannot be expected to
    // show what the plug-in did.
    const std::string broken = checker_.AfterFrame(pass, simulator_, observer_.logLines(),
                                                   Inspector ? Inspector() : std::nullopt,
                                                   !logLocked_, &observer_.historyRows());
    const std::string after = check::StateName(checker_.inferredState());
    // A frame with no entries is still printed when the inferred state changed; otherwise it stays
    // silent.
    if (!entries.empty() || after != before) {
      progress_.Clear();
      timeline_.Frame(game.frame, game.gameTimer, game.money, before, after, entries);
      out_.flush();
    }
    // Checked after the timeline was printed, so the frame that faulted is shown in full before
    // the run stops.
    if (const std::string* fault = observer_.fault()) {
      return Fail(kExitPluginFailed,
                  "the plug-in faulted at frame " + std::to_string(frame) + ": " + *fault);
    }
    // Keeps the first broken rule and plays on, so the timeline runs to its end and Finish reports
    // the rule.
    if (options_.check && !broken.empty() && !checkFailure_) checkFailure_ = broken;
    progress_.AfterFrame(frame);
    return std::nullopt;
  }

  // The scenario's changes for the frame, made just before it.
  std::optional<int> ApplyChanges(int frame, Changes& next, std::vector<TimelineEntry>& entries) {
    // Relies on changes sorted by frame: the walk stops at the first one meant for another frame.
    // Several for the same frame apply in turn, each described against the game as the ones before
    // it left it.
    for (; next != scenario_.changes.end() && next->frame == frame; ++next) {
      for (TimelineEntry& entry : DescribeChange(*next, simulator_.game())) {
        entries.push_back(std::move(entry));
      }
      if (const auto failure = settings_.Change(next->ini, next->removeIni)) {
        return Fail(kExitUsage, "before frame " + std::to_string(frame) + ": " + *failure);
      }
      if (const auto failure = texts_.Change(next->textsIni, next->removeTextsIni)) {
        return Fail(kExitUsage, "before frame " + std::to_string(frame) + ": " + *failure);
      }
      if (next->logLocked) {
        logLocked_ = *next->logLocked;
        if (const auto failure = LockLog(options_.folder, *next->logLocked)) {
          return Fail(kExitUsage, "before frame " + std::to_string(frame) + ": " + *failure);
        }
      }
      if (const auto failure = HoldHistory(*next)) {
        return Fail(kExitUsage, "before frame " + std::to_string(frame) + ": " + *failure);
      }
      if (next->iniHeld) {
        if (const auto failure = settings_.Hold(*next->iniHeld)) {
          return Fail(kExitUsage, "before frame " + std::to_string(frame) + ": " + *failure);
        }
      }
      // The observer is told before ApplyChange reloads the session, so its log follower is ready
      // when the log starts anew.
      if (next->reloadSession) observer_.SessionRestarts();
      ApplyChange(*next, simulator_);
    }
    return std::nullopt;
  }

  std::optional<std::string> HoldHistory(const StateChange& change) {
    if (!change.historyLocked) return std::nullopt;
    return LockHistory(options_.folder, *change.historyLocked);
  }

  // A plug-in that stops yielding runs on in its script and cannot be stopped: the process
  // ends at once.
  [[noreturn]] void EndStalled(int frame) {
    // Progress is cleared and the timeline flushed before the error line, which keeps the output
    // in order.
    progress_.Clear();
    out_.flush();
    Fail(kExitPluginFailed, StallLine(static_cast<std::uint64_t>(frame), options_.stallLimit));
    err_.flush();
    // Closed by hand: EndProcess never comes back, so the destructor of this object will not run.
    trace_.reset();
    EndProcess(kExitPluginFailed);
  }

  int Finish() {
    progress_.Clear();
    const Game& game = simulator_.game();
    const std::string tracker = check::StateName(checker_.inferredState());
    timeline_.End(game.frame, game.money, tracker);
    run_.money = game.money;
    run_.tracker = tracker;
    run_.history = ReadHistory(options_.folder);
    // The hold is released first, so that the final text can be read for the expectations even if
    // the scenario ended with the file held.
    settings_.Hold(false);
    run_.ini = settings_.Text();
    CheckResult checked = CheckExpectations(scenario_.expect, run_);
    // Put first, so that the broken rule is the failure named in the line and failed expectations
    // only add to the count.
    if (checkFailure_) checked.failures.insert(checked.failures.begin(), *checkFailure_);
    if (!checked.failures.empty()) {
      std::string line = "expectation failed: " + checked.failures.front();
      if (checked.failures.size() > 1) {
        // Only the first failure is spelled out: with three of them the line ends in "(and 2
        // more)".
        line += " (and " + std::to_string(checked.failures.size() - 1) + " more)";
      }
      return Fail(kExitExpectationFailed, line);
    }
    // Reached only when no expectation failed; exceeding the memory limit gives the same exit
    // status as a failed expectation.
    if (!memory_.Finish(scenario_.frames, out_, err_)) return kExitExpectationFailed;
    if (checked.met > 0) {
      out_ << (checked.met == 1 ? "the expectation is met\n"
                                : "all " + std::to_string(checked.met) + " expectations are met\n");
    }
    return 0;
  }

  const Scenario& scenario_;
  const PlayOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  Simulator simulator_;  // first made, last gone: the plug-in's script lives in it
  SettingsFile settings_;
  SettingsFile texts_;  // Quillmore-texts.ini
  std::optional<WorkingFolder> inFolder_;
  std::unique_ptr<TraceWriter> trace_;
  Timeline timeline_;
  check::Checker checker_;
  std::optional<std::string> checkFailure_;  // the first rule a frame broke
  // Follows the latest lock change of the scenario, and is set before the lock itself is
  // attempted.
  bool logLocked_ = false;
  RunRecord run_;
  FrameObserver observer_;
  MemoryWatch memory_;
  Progress progress_;
};

}  // namespace

void SetPluginInspector(PluginInspector inspect) {
  Inspector = inspect;
}

int Play(const Scenario& scenario, const PlayOptions& options, const PluginLoader& loadPlugin,
         std::ostream& out, std::ostream& err) {
#ifdef _WIN32
  // Installed before the simulator is made, so the watchdog has its ending in place before any
  // script runs.
  SetStallEnd(EndStalledOnWatchdog);
#endif
  Playback playback(scenario, options, out, err);
  return playback.Run(loadPlugin);
}

}  // namespace sim::app
