/*
 * Turns the difference a frame made into timeline entries and adds what it showed to the run's
 * record. Begin notes the game's state before the frame, and End compares the state afterwards
 * with those notes, so the two must be called in pairs around each frame. The private steps append
 * to one entry list, so their order in End is the order a reader sees. Changes are found by
 * comparison, while screen items, money changes and log lines are taken as they come.
 */
#include "app/frame_observer.h"

#include <algorithm>
#include <sstream>

#include "app/format.h"

namespace sim::app {
namespace {

void AddOnce(std::vector<std::string>& texts, const std::string& text) {
  // Keeps the texts in the order they were first seen, however many frames repeat them.
  if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

std::string PropsetText(const PropsetInstance& instance) {
  std::ostringstream text;
  text << "propset " << Hex32(static_cast<std::uint32_t>(instance.handle)) << " placed at "
       << instance.position.x << "," << instance.position.y << "," << instance.position.z
       << " heading " << instance.heading;
  return text.str();
}

}  // namespace

FrameObserver::FrameObserver(const Simulator& simulator, const std::filesystem::path& log,
                             RunRecord& run)
    : simulator_(simulator), game_(simulator.game()), run_(run), log_(log) {}

void FrameObserver::Begin() {
  minigameRunning_ = game_.runningMinigame != 0;
  notificationShowing_ = game_.moneyNotificationShowing;
  propsets_ = game_.instances;
  returned_ = simulator_.ScriptReturned();
  // The number of faults so far is also the index of the first one the coming frame may add;
  // Faults and fault() both start from it.
  faults_ = game_.faults.size();
}

void FrameObserver::End(std::vector<TimelineEntry>& entries) {
  // Only the end of a notification is told here; its appearance comes through Screen.
  if (notificationShowing_ && !game_.moneyNotificationShowing) {
    entries.push_back({"notice", "the game's money notification is taken away"});
  }
  Screen(entries);
  HelpTexts(entries);
  Money(entries);
  Propsets(entries);
  // Compared with the state in Begin, so the return is told in the one frame where it happens.
  if (!returned_ && simulator_.ScriptReturned()) {
    entries.push_back({"plug-in", "its script function returned; it does nothing more"});
  }
  Log(entries);
  Faults(entries);
}

const std::string* FrameObserver::fault() const {
  return game_.faults.size() > faults_ ? &game_.faults[faults_] : nullptr;
}

void FrameObserver::Screen(std::vector<TimelineEntry>& entries) {
  // Emptied first because the list holds this frame's help texts only; HelpTexts relies on that to
  // notice when they are gone, so Screen must run before it.
  helpTexts_.clear();
  for (const ScreenItem& item : game_.frameScreen) {
    if (item.kind == ScreenKind::HelpText) {
      helpTexts_.push_back(item.text);
      AddOnce(run_.helpTexts, item.text);
      // Help texts make no entry here, since one drawn for 100 frames would give 100 entries.
      // HelpTexts prints them when the list changes.
      continue;
    }
    entries.push_back(DescribeScreen(item));
    if (item.kind == ScreenKind::Message) run_.messages.push_back(item.text);
    if (item.kind == ScreenKind::TimedHelp) run_.timedHelp.push_back(item.text);
    if (item.kind == ScreenKind::MoneyNotification) run_.notifications.push_back(item);
  }
}

// Help texts are drawn every frame: printed only when they change.
void FrameObserver::HelpTexts(std::vector<TimelineEntry>& entries) {
  if (helpTexts_ == helpShown_) return;
  for (const std::string& text : helpTexts_) entries.push_back({"help", text});
  // An empty list gets here only if the last one printed was not empty, so the line appears once,
  // when the texts go.
  if (helpTexts_.empty()) entries.push_back({"help", "(no help text any more)"});
  helpShown_ = helpTexts_;
}

void FrameObserver::Money(std::vector<TimelineEntry>& entries) {
  for (const MoneyChange& change : game_.frameMoney) {
    entries.push_back(DescribeMoney(change));
    run_.moneyChanges.push_back(change.cents);
  }
}

void FrameObserver::Propsets(std::vector<TimelineEntry>& entries) const {
  // Two passes over the handles: those known at Begin but gone now were removed, and those present
  // now but unknown at Begin were placed.
  for (const auto& [handle, instance] : propsets_) {
    if (game_.instances.count(handle) == 0) {
      entries.push_back(
          {"world", "propset " + Hex32(static_cast<std::uint32_t>(handle)) + " removed"});
    }
  }
  for (const auto& [handle, instance] : game_.instances) {
    if (propsets_.count(handle) == 0) entries.push_back({"world", PropsetText(instance)});
  }
}

void FrameObserver::Log(std::vector<TimelineEntry>& entries) {
  // Each line is handed out once, so asking again in the same frame would lose lines from
  // logLines_ or the record.
  logLines_ = log_.NewLines();
  for (const std::string& line : logLines_) {
    entries.push_back({"log", line});
    run_.log.push_back(line);
  }
}

void FrameObserver::Faults(std::vector<TimelineEntry>& entries) const {
  for (std::size_t i = faults_; i < game_.faults.size(); ++i) {
    entries.push_back({"fault", game_.faults[i]});
  }
}

}  // namespace sim::app
