// What a frame showed, in the timeline's words, and what the run keeps of it: the record that
// the expectations check, and what the tracker inference reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/expectations.h"
#include "app/log_follower.h"
#include "app/timeline.h"
#include "core/simulator.h"

namespace sim::app {

class FrameObserver {
 public:
  FrameObserver(const Simulator& simulator, const std::filesystem::path& log, RunRecord& run);

  // Just before the frame runs, after the scenario changed the game.
  void Begin();
  // Just after it ran: appends what it showed to entries, and adds it to the run's record.
  void End(std::vector<TimelineEntry>& entries);

  // Of the frame that ended last.
  const std::vector<std::string>& helpTexts() const { return helpTexts_; }
  const std::vector<std::string>& logLines() const { return logLines_; }
  bool minigameRunning() const { return minigameRunning_; }
  // The first fault the simulated game caught in it; null when none.
  const std::string* fault() const;

 private:
  void Screen(std::vector<TimelineEntry>& entries);
  void HelpTexts(std::vector<TimelineEntry>& entries);
  void Money(std::vector<TimelineEntry>& entries);
  void Propsets(std::vector<TimelineEntry>& entries) const;
  void Log(std::vector<TimelineEntry>& entries);
  void Faults(std::vector<TimelineEntry>& entries) const;

  const Simulator& simulator_;
  const Game& game_;
  RunRecord& run_;
  LogFollower log_;
  std::vector<std::string> helpShown_;  // the help texts last printed

  // The game as the frame began.
  bool minigameRunning_ = false;
  bool notificationShowing_ = false;
  std::map<std::int32_t, PropsetInstance> propsets_;
  bool returned_ = false;
  std::size_t faults_ = 0;

  std::vector<std::string> helpTexts_;
  std::vector<std::string> logLines_;
};

}  // namespace sim::app
