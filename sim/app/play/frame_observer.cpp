/*
 * Turns what the simulated game gathers during one frame into timeline entries, and copies into
 * the run's shared record the parts that expectations ask about. Begin takes the baselines,
 * AfterCall compares them cheaply after a native call and catches up when something moved, and End
 * collects the rest and hands the entries over. A catch-up reads the log first, so lines written
 * before a call stand ahead of what the call showed. The seen counters keep a repeated catch-up
 * from adding an item twice. Begin must precede the frame and End follow it, as the per-frame
 * lists and the fault belong to the frame last begun.
 */
#include "app/play/frame_observer.h"

#include <algorithm>
#include <sstream>

#include "app/folder/history_fixture.h"
#include "app/report/format.h"
#include "config/settings_lines.h"
#include "config/text_encoding.h"
#include "core/controls.h"

namespace sim::app {
namespace {

void AddOnce(std::vector<std::string>& texts, const std::string& text) {
  if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

std::string PropsetText(const PropsetInstance& instance) {
  std::ostringstream text;
  text << "propset " << Hex32(static_cast<std::uint32_t>(instance.handle)) << " placed at "
       << instance.position.x << "," << instance.position.y << "," << instance.position.z
       << " heading " << instance.heading;
  return text.str();
}

// The lines as the plug-in reads them, without the byte-order mark; UTF-16 as plain text.
std::vector<std::string> IniLines(const std::string& bytes) {
  const quillmore::TextEncoding encoding = quillmore::EncodingOf(bytes);
  std::string text;
  // Starts behind the byte-order mark. Dropping the zero bytes of UTF-16 turns the pair 'A', 0
  // into "A"; characters beyond Latin-1 leave raw bytes behind, which is enough to compare lines
  // and show them.
  for (std::size_t i = quillmore::MarkOf(encoding).size(); i < bytes.size(); ++i) {
    if (!(quillmore::IsUtf16(encoding) && bytes[i] == '\0')) text += bytes[i];
  }
  std::vector<std::string> lines;
  quillmore::ForEachLine(text, [&](std::size_t begin, std::size_t end) {
    lines.push_back(text.substr(begin, end - begin));
  });
  return lines;
}

// "Quillmore.ini saved: Multiplier=20", the first line that is new.
std::string SaveText(const std::optional<std::string>& before, const std::string& after) {
  const std::vector<std::string> old = before ? IniLines(*before) : std::vector<std::string>{};
  const std::vector<std::string> now = IniLines(after);
  // Lines are compared by position: Multiplier=10 rewritten as Multiplier=20 reports the latter,
  // and a line removed from the middle reports the one that moved up into its place. When lines
  // were only cut from the end, nothing differs and the byte count is given instead.
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (i >= old.size() || now[i] != old[i]) return "Quillmore.ini saved: " + now[i];
  }
  return "Quillmore.ini saved: " + std::to_string(after.size()) + " bytes";
}

}  // namespace

FrameObserver::FrameObserver(const Simulator& simulator, const std::filesystem::path& log,
                             RunRecord& run)
    : simulator_(simulator),
      game_(simulator.game()),
      run_(run),
      log_(log),
      history_(log.parent_path() / kHistoryFileName, WithoutRowTime) {}

void FrameObserver::Begin(std::vector<TimelineEntry> changes, std::optional<std::string> ini) {
  entries_ = std::move(changes);
  iniBefore_ = std::move(ini);
  returned_ = simulator_.ScriptReturned();
  // The fault list runs on from frame to frame, so this frame's faults start at its present size.
  // firstFault_ then stays put for fault(), while faultsSeen_ advances as faults are reported.
  firstFault_ = faultsSeen_ = game_.faults.size();
  helpAt_ = std::string::npos;
  helpTexts_.clear();
  logLines_.clear();
  historyRows_.clear();
  notificationShowing_ = game_.moneyNotificationShowing;
  // Taken after the scenario's changes were made, so that only differences arising during the
  // frame are reported.
  propsets_ = game_.instances;
  nextPropset_ = game_.nextInstance;
  screenSeen_ = moneySeen_ = 0;
}

// A cheap look, made after every native call: whether the call put something on screen, into
// the money or into the world, or faulted.
bool FrameObserver::SomethingShown() const {
  // Compares sizes and flags, not contents, to stay cheap. The next handle is needed beside the
  // count: one propset removed and another placed between two looks leaves the count equal. New
  // log lines alone do not trigger a catch-up; they wait for the next one or for End.
  return game_.frameScreen.size() != screenSeen_ || game_.frameMoney.size() != moneySeen_ ||
         game_.faults.size() != faultsSeen_ ||
         game_.moneyNotificationShowing != notificationShowing_ ||
         game_.instances.size() != propsets_.size() || game_.nextInstance != nextPropset_;
}

void FrameObserver::AfterCall() {
  if (SomethingShown()) CatchUp();
}

std::vector<TimelineEntry> FrameObserver::End(const std::optional<std::string>& ini) {
  CatchUp();
  // iniBefore_ already holds the scenario's own edits, so a difference here arose during the
  // frame. A file that is gone afterwards adds no entry.
  if (ini && ini != iniBefore_) entries_.push_back({"ini", SaveText(iniBefore_, *ini)});
  if (!returned_ && simulator_.ScriptReturned()) {
    entries_.push_back({"plug-in", "its script function returned; it does nothing more"});
  }
  Faults();  // those found as the game rendered
  DisabledActions();
  // Comes last because it inserts into the finished list: when no help was drawn, the notice that
  // it is gone then lands behind all other entries.
  HelpTexts();
  return std::move(entries_);
}

const std::string* FrameObserver::fault() const {
  // Points into the game's own list, so use it before another fault can be added.
  return game_.faults.size() > firstFault_ ? &game_.faults[firstFault_] : nullptr;
}

void FrameObserver::CatchUp() {
  Log();
  History();
  // Only the disappearance is reported here; a notification that appears comes through Screen as
  // an item of its own.
  if (notificationShowing_ && !game_.moneyNotificationShowing) {
    entries_.push_back({"notice", "the game's money notification is taken away"});
  }
  notificationShowing_ = game_.moneyNotificationShowing;
  Screen();
  Money();
  Propsets();
  Faults();
}

void FrameObserver::Log() {
  for (std::string& line : log_.NewLines()) {
    entries_.push_back({"log", line});
    run_.log.push_back(line);
    // The line is moved only at its last use, after the two copies above.
    logLines_.push_back(std::move(line));
  }
}

// Each row the plug-in appends, without its time, which differs between the builds.
void FrameObserver::History() {
  for (std::string& line : history_.NewLines()) {
    // Neither the header nor the line end that closes a line cut off before the run is a row.
    if (!line.empty() && line != "time,minigame,multiplier,buy_in,result,added,total,balance") {
      historyRows_.push_back(line);
      entries_.push_back({"history", std::move(line)});
    }
  }
}

void FrameObserver::Screen() {
  for (; screenSeen_ < game_.frameScreen.size(); ++screenSeen_) {
    const ScreenItem& item = game_.frameScreen[screenSeen_];
    if (item.kind == ScreenKind::HelpText) {
      // Remembers where the first help text belongs: with three entries so far it is index 3, and
      // entries added later do not shift it.
      if (helpTexts_.empty()) helpAt_ = entries_.size();
      helpTexts_.push_back(item.text);
      AddOnce(run_.helpTexts, item.text);
      continue;
    }
    entries_.push_back(DescribeScreen(item));
    if (item.kind == ScreenKind::Message) run_.messages.push_back(item.text);
    if (item.kind == ScreenKind::TimedHelp) run_.timedHelp.push_back(item.text);
    if (item.kind == ScreenKind::MoneyNotification) run_.notifications.push_back(item);
  }
}

void FrameObserver::Money() {
  for (; moneySeen_ < game_.frameMoney.size(); ++moneySeen_) {
    entries_.push_back(DescribeMoney(game_.frameMoney[moneySeen_]));
    run_.moneyChanges.push_back(game_.frameMoney[moneySeen_].cents);
  }
}

void FrameObserver::Propsets() {
  // Only handles are compared, so a propset that changes under the same handle adds no entry.
  // Removals are listed before placements.
  for (const auto& [handle, instance] : propsets_) {
    if (game_.instances.count(handle) == 0) {
      entries_.push_back(
          {"world", "propset " + Hex32(static_cast<std::uint32_t>(handle)) + " removed"});
    }
  }
  for (const auto& [handle, instance] : game_.instances) {
    if (propsets_.count(handle) == 0) entries_.push_back({"world", PropsetText(instance)});
  }
  propsets_ = game_.instances;
  nextPropset_ = game_.nextInstance;
}

// Each pass's disabled actions on one line, and for the expectations the frame and the names.
void FrameObserver::DisabledActions() {
  if (game_.frameDisabledActions.empty()) return;
  std::string text;
  for (const std::uint32_t hash : game_.frameDisabledActions) {
    const std::string name = ControlActionName(hash);
    text += (text.empty() ? "" : ", ") + name;
    if (std::find(run_.disabledActions.begin(), run_.disabledActions.end(), name) ==
        run_.disabledActions.end()) {
      run_.disabledActions.push_back(name);
    }
  }
  entries_.push_back({"disabled", text});
  run_.disabledFrames.push_back(static_cast<std::int32_t>(game_.frame));
}

void FrameObserver::Faults() {
  for (; faultsSeen_ < game_.faults.size(); ++faultsSeen_) {
    entries_.push_back({"fault", game_.faults[faultsSeen_]});
  }
}

// Help texts are drawn every frame: printed only when they change, where the first was drawn.
void FrameObserver::HelpTexts() {
  // helpShown_ outlives the frame, unlike helpTexts_. The whole list counts, order included: A, B
  // followed by B, A is printed again in full.
  if (helpTexts_ == helpShown_) return;
  std::vector<TimelineEntry> help;
  for (const std::string& text : helpTexts_) help.push_back({"help", text});
  if (helpTexts_.empty()) help.push_back({"help", "(no help text any more)"});
  // With no help drawn helpAt_ is npos, past any index, and min brings it down to the end of the
  // list.
  const std::size_t at = std::min(helpAt_, entries_.size());
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), help.begin(), help.end());
  helpShown_ = helpTexts_;
}

}  // namespace sim::app
