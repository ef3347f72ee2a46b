/*
 * Plays one scenario against a loaded plug-in and turns what happens into timeline entries and an
 * exit status. Play prepares the settings file and the working directory, loads the plug-in,
 * applies the start state and then loops: changes that are due, one simulator frame, and a
 * comparison of the game before and after it. What the frame showed, logged or faulted goes to the
 * timeline, and much of it also into a RunRecord that the expectations are checked against after
 * the last frame. State that a comparison needs from earlier frames lives in Play's locals, such
 * as the log offset and the help texts last shown.
 */
#include "app/playback.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "app/crash_report.h"
#include "app/expectations.h"
#include "app/format.h"
#include "app/settings_file.h"
#include "app/timeline.h"
#include "app/trace.h"
#include "app/tracker_inference.h"
#include "core/simulator.h"

namespace sim::app {
namespace {

// The set that separates a time stamp from other bracketed text: "[10:20:30]" passes, "[warn]"
// fails at its first letter.
bool IsStampCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '/' || c == ':' || c == ' ';
}

// Time stamps differ from run to run; the lines without them are what a timeline compares.
std::string WithoutTimeStamp(const std::string& line) {
  if (line.empty() || line.front() != '[') return line;
  // For "[10:20:30] ready" the bracket ends at 9, so the text from 11 on, "ready", is kept.
  // "[warn] low" comes back whole, because its bracket holds letters.
  const std::size_t end = line.find("] ");
  if (end == std::string::npos) return line;
  for (std::size_t i = 1; i < end; ++i) {
    if (!IsStampCharacter(line[i])) return line;
  }
  return line.substr(end + 2);
}

// Reads what the plug-in appended to its log since the last look. The plug-in writes each line
// whole, but a line is only taken once its end is there.
class LogFollower {
 public:
  explicit LogFollower(std::filesystem::path file) : file_(std::move(file)) {}

  // Opens the file afresh on each call and reads from offset_ to the present end. A file that
  // cannot be opened gives no lines and leaves the state alone, so a log that appears later is
  // read from its start.
  std::vector<std::string> NewLines() {
    std::vector<std::string> lines;
    // Binary mode keeps sizes and offsets in plain bytes; text mode on Windows would translate
    // line ends and upset the arithmetic below.
    std::ifstream in(file_, std::ios::binary);
    if (!in) return lines;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // The half line goes too, since its rest would have followed in the old content.
    if (size < offset_) {  // emptied by a new start
      offset_ = 0;
      partial_.clear();
    }
    in.seekg(offset_);
    std::string text(static_cast<std::size_t>(size - offset_), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    offset_ = size;
    partial_ += text;
    std::size_t from = 0;
    // With "ab\ncd" in partial_ this takes "ab" and leaves from at 3; the erase below keeps "cd"
    // until a later call brings its line end.
    for (std::size_t end; (end = partial_.find('\n', from)) != std::string::npos; from = end + 1) {
      std::string line = partial_.substr(from, end - from);
      if (!line.empty() && line.back() == '\r') line.pop_back();  // the Windows build's line ends
      lines.push_back(WithoutTimeStamp(line));
    }
    partial_.erase(0, from);
    return lines;
  }

 private:
  std::filesystem::path file_;
  // Counts the bytes already read, including those still waiting in partial_.
  std::streamoff offset_ = 0;
  std::string partial_;
};

// Only the fields that the change sets are touched. The order of the steps counts where one builds
// on another, as with money and target.
void Apply(const StateChange& change, Simulator& simulator) {
  Game& game = simulator.game();
  // Comes first, so that the values set below are laid over the reloaded session and not the other
  // way round.
  if (change.reloadSession) simulator.ReloadSession();
  if (change.frameMs) game.frameMs = *change.frameMs;
  if (change.minigame) {
    game.runningMinigame =
        *change.minigame == Minigame::None ? 0 : NameHash(MinigameGameName(*change.minigame));
  }
  // The absolute amount goes in before the relative one: 500 with a change of -200 ends at 300.
  if (change.money) game.money = *change.money;
  if (change.moneyChange) {
    // The game's purse saturates; a scenario's wild numbers must not overflow it.
    game.money = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{game.money} + *change.moneyChange, INT32_MIN, INT32_MAX));
  }
  if (change.notification) game.moneyNotificationShowing = *change.notification;
  for (const QueuedEvent& event : change.events) game.events.push_back({event.type, event.data});
  if (change.weapon) game.heldWeapon = *change.weapon;
  if (change.target) game.targetedEntity = *change.target;
  // Filed under the targeted entity, so a change that sets both must have its target stored by the
  // line above.
  if (change.seated) game.seatedFlag[game.targetedEntity] = *change.seated;
  if (change.position) game.position = *change.position;
  if (change.heading) game.heading = *change.heading;
  if (change.propsetLoadFrames) game.propsetLoadFrames = *change.propsetLoadFrames;
  for (const KeyAction& key : change.keys) {
    // A motion that is neither Up nor Down passes both tests, so the key goes down and is released
    // within the same change.
    if (key.motion != KeyMotion::Up) simulator.SendKey(key.code, false);
    if (key.motion != KeyMotion::Down) simulator.SendKey(key.code, true);
  }
}

// Compares handles alone: an instance that keeps its handle but moves gives no entry. Removals
// come before placements, both in ascending handle order because the maps are sorted.
std::vector<TimelineEntry> PropsetChanges(const std::map<std::int32_t, PropsetInstance>& before,
                                          const std::map<std::int32_t, PropsetInstance>& after) {
  std::vector<TimelineEntry> entries;
  for (const auto& [handle, instance] : before) {
    if (after.count(handle) == 0) {
      // The cast shows a negative handle as its bit pattern, so -1 reads 0xFFFFFFFF.
      entries.push_back(
          {"world", "propset " + Hex32(static_cast<std::uint32_t>(handle)) + " removed"});
    }
  }
  for (const auto& [handle, instance] : after) {
    if (before.count(handle) != 0) continue;
    std::ostringstream text;
    text << "propset " << Hex32(static_cast<std::uint32_t>(handle)) << " placed at "
         << instance.position.x << "," << instance.position.y << "," << instance.position.z
         << " heading " << instance.heading;
    entries.push_back({"world", text.str()});
  }
  return entries;
}

// The settings file as the scenario has it before the first frame, or as an [[at]] edits it.
std::optional<std::string> EditSettings(const std::optional<std::string>& ini, bool remove,
                                        SettingsFile& settings) {
  // A new text wins over a removal when both are given. A returned string is the reason for a
  // failure; nothing means that the edit worked or that none was asked for.
  if (ini) return settings.Write(*ini);
  if (remove) return settings.Remove();
  return std::nullopt;
}

// The process's working directory is the plug-in's folder while the scenario plays.
class WorkingDirectory {
 public:
  // The old directory is noted in the initializer, before the body changes it. A folder that
  // cannot be entered makes current_path throw.
  explicit WorkingDirectory(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingDirectory() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing; an exception leaving a
    // destructor would end the process.
    std::filesystem::current_path(previous_, ignored);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// Keeps the order in which the texts were first seen.
void AddOnce(std::vector<std::string>& texts, const std::string& text) {
  if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

}  // namespace

// Returns 0 when the scenario has played and its checks hold, otherwise the status for the first
// thing that went wrong. A script that stops yielding is the exception: the process ends here
// without a return.
int Play(const Scenario& scenario, const PlayOptions& options, const PluginLoader& loadPlugin,
         std::ostream& out, std::ostream& err) {
  Simulator simulator(options.stallLimit);
  Game& game = simulator.game();
  game.keepHistory = false;  // the run keeps its own record, only of what it reports

  SettingsFile settings(options.folder);
  // Without a text in the scenario the removal flag is set, so a settings file left in the folder
  // does not carry over into this run.
  if (const auto reason = EditSettings(scenario.ini, !scenario.ini, settings)) {
    err << "quillmore-sim: cannot prepare " << settings.path().generic_string() << ": " << *reason
        << "\n";
    return kExitUsage;
  }
  const WorkingDirectory inFolder(options.folder);

  std::unique_ptr<TraceWriter> trace;
  if (options.trace) {
    trace = std::make_unique<TraceWriter>(*options.trace);
    if (!trace->ok()) {
      err << "quillmore-sim: cannot write the trace file " << options.trace->generic_string()
          << "\n";
      return kExitUsage;
    }
    // Set before the plug-in is loaded, so that calls it makes from then on reach the trace.
    simulator.SetCallSink([&trace](const CallRecord& call) { trace->Write(call); });
  }

  std::string loadError;
  if (!loadPlugin(loadError)) {
    err << "quillmore-sim: cannot load the plug-in: " << loadError << "\n";
    return kExitPluginFailed;
  }

  Timeline timeline(out);
  // Described before it is applied, so that DescribeChange is given the values that are about to
  // be replaced.
  const std::vector<TimelineEntry> startEntries = DescribeChange(scenario.start, game);
  Apply(scenario.start, simulator);
  timeline.Intro(options.name, scenario, game.frameMs);
  if (!startEntries.empty()) {
    timeline.Start(game.money, startEntries);
  }

  TrackerInference tracker;
  RunRecord run;
  LogFollower log(options.folder / "Quillmore.log");
  std::vector<std::string> helpShown;
  MemoryWatch memory(options.memory);
  // A cursor over changes that must be in ascending frame order. With changes at 3, 3 and 5, both
  // of the first two apply before frame 3 and the cursor then rests until 5; one out of order
  // would hold back those behind it.
  auto next = scenario.changes.begin();
  for (int frame = 1; frame <= scenario.frames; ++frame) {
    // Set before the changes and the frame run, so that a crash in either names this frame.
    SetCrashReportFrame(static_cast<std::uint64_t>(frame));
    std::vector<TimelineEntry> entries;
    for (; next != scenario.changes.end() && next->frame == frame; ++next) {
      for (TimelineEntry& entry : DescribeChange(*next, game)) entries.push_back(std::move(entry));
      if (const auto reason = EditSettings(next->ini, next->removeIni, settings)) {
        err << "quillmore-sim: cannot change " << settings.path().generic_string()
            << " before frame " << frame << ": " << *reason << "\n";
        return kExitUsage;
      }
      Apply(*next, simulator);
    }
    // These snapshots are taken after the scenario's changes and before the frame, so that the
    // differences found below belong to the frame alone. The propsets are copied whole because the
    // game's own map changes underneath.
    const bool minigameRunning = game.runningMinigame != 0;
    const bool notificationBefore = game.moneyNotificationShowing;
    const std::map<std::int32_t, PropsetInstance> propsetsBefore = game.instances;
    const bool returnedBefore = simulator.ScriptReturned();
    const std::size_t faultsBefore = game.faults.size();

    if (!simulator.RunFrame()) {
      // _Exit runs no destructors and flushes no streams, so the output is flushed and the trace
      // writer destroyed by hand first.
      out.flush();
      err << "quillmore-sim: the plug-in stopped yielding at frame " << frame
          << " (no scriptWait within " << options.stallLimit.count() << " ms)\n";
      err.flush();
      trace.reset();
      std::_Exit(kExitPluginFailed);  // its script runs on and cannot be stopped
    }
    memory.AfterFrame(frame);

    if (notificationBefore && !game.moneyNotificationShowing) {
      entries.push_back({"notice", "the game's money notification is taken away"});
    }
    std::vector<std::string> helpTexts;
    // Help text is gathered apart from the other items, because it is judged as a whole list
    // against the previous frame's; the others become entries at once.
    for (const ScreenItem& item : game.frameScreen) {
      if (item.kind == ScreenKind::HelpText) {
        helpTexts.push_back(item.text);
        AddOnce(run.helpTexts, item.text);
        continue;
      }
      entries.push_back(DescribeScreen(item));
      if (item.kind == ScreenKind::Message) run.messages.push_back(item.text);
      if (item.kind == ScreenKind::TimedHelp) run.timedHelp.push_back(item.text);
      if (item.kind == ScreenKind::MoneyNotification) run.notifications.push_back(item);
    }
    // Help that stays the same for 100 frames gives entries only in the first of them. When the
    // list changes, all its current texts are listed again.
    if (helpTexts != helpShown) {
      for (const std::string& text : helpTexts) entries.push_back({"help", text});
      if (helpTexts.empty()) entries.push_back({"help", "(no help text any more)"});
      helpShown = helpTexts;
    }
    for (const MoneyChange& change : game.frameMoney) {
      entries.push_back(DescribeMoney(change));
      run.moneyChanges.push_back(change.cents);
    }
    for (TimelineEntry& entry : PropsetChanges(propsetsBefore, game.instances)) {
      entries.push_back(std::move(entry));
    }
    if (!returnedBefore && simulator.ScriptReturned()) {
      entries.push_back({"plug-in", "its script function returned; it does nothing more"});
    }
    // Read after the frame, so that the lines written during it are shown with it and also reach
    // the tracker below.
    const std::vector<std::string> lines = log.NewLines();
    for (const std::string& line : lines) {
      entries.push_back({"log", line});
      run.log.push_back(line);
    }
    for (std::size_t i = faultsBefore; i < game.faults.size(); ++i) {
      entries.push_back({"fault", game.faults[i]});
    }

    // Has to be a copy: Step moves the tracker on, and the old state is still needed for the
    // comparison and the timeline.
    const std::string before = tracker.state();
    const std::string& after = tracker.Step(helpTexts, lines, minigameRunning);
    // A frame with no entries and no change of state prints nothing.
    if (!entries.empty() || after != before) {
      timeline.Frame(game.frame, game.gameTimer, game.money, before, after, entries);
      out.flush();
    }
    // Checked after the timeline has printed, so that the faulting frame is on record before the
    // run ends. The error line names the first new fault only.
    if (game.faults.size() > faultsBefore) {
      err << "quillmore-sim: the plug-in faulted at frame " << frame << ": "
          << game.faults[faultsBefore] << "\n";
      return kExitPluginFailed;
    }
  }

  timeline.End(game.frame, game.money, tracker.state());
  run.money = game.money;
  run.tracker = tracker.state();
  const CheckResult checked = CheckExpectations(scenario.expect, run);
  if (!checked.failures.empty()) {
    err << "quillmore-sim: expectation failed: " << checked.failures.front();
    // Only the first failure is spelled out; three failures end in "(and 2 more)".
    if (checked.failures.size() > 1) err << " (and " << checked.failures.size() - 1 << " more)";
    err << "\n";
    return kExitExpectationFailed;
  }
  // Reached only when the expectations hold, so a failed expectation ends the run without a memory
  // report.
  if (!memory.Finish(scenario.frames, out, err)) return kExitExpectationFailed;
  if (checked.met > 0) {
    out << (checked.met == 1 ? "the expectation is met\n"
                             : "all " + std::to_string(checked.met) + " expectations are met\n");
  }
  return 0;
}

}  // namespace sim::app
