// What a frame showed, in the timeline's words and in the order it happened, and what the run
// keeps of it: the record that the expectations check, and what the tracker inference reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/play/expectations.h"
#include "app/report/timeline.h"
#include "core/log_follower.h"
#include "core/simulator.h"

namespace sim::app {

class FrameObserver {
 public:
  FrameObserver(const Simulator& simulator, const std::filesystem::path& log, RunRecord& run);

  // Just before the frame runs, with what the scenario did to the game and Quillmore.ini's text
  // then.
  void Begin(std::vector<TimelineEntry> changes, std::optional<std::string> ini);
  // The session reloads before the next frame: the plug-in's new start empties its log.
  void SessionRestarts() { log_.Restart(); }
  // After each native call of the plug-in (the simulator's call sink). The log lines written so
  // far come before what the call showed.
  void AfterCall();
  // Just after the frame ran: all it showed, and the plug-in's save of Quillmore.ini.
  std::vector<TimelineEntry> End(const std::optional<std::string>& ini);
  // The history the run starts with is not shown as appended.
  void StartHistory() { history_.SkipExisting(); }

  // Of the frame that ended last.
  const std::vector<std::string>& logLines() const { return logLines_; }
  // The rows appended to Quillmore-history.csv, without their times.
  const std::vector<std::string>& historyRows() const { return historyRows_; }
  // The first fault the simulated game caught in it; null when none.
  const std::string* fault() const;

 private:
  bool SomethingShown() const;
  void CatchUp();
  void Log();
  void History();
  void Screen();
  void Money();
  void Propsets();
  void Faults();
  void DisabledActions();
  void HelpTexts();

  const Simulator& simulator_;
  const Game& game_;
  RunRecord& run_;
  LogFollower log_;
  LogFollower history_;
  std::vector<std::string> helpShown_;  // the help texts last printed

  // The frame so far.
  std::vector<TimelineEntry> entries_;
  bool returned_ = false;
  std::size_t firstFault_ = 0;
  std::size_t helpAt_ = 0;  // where the frame's help texts go among its entries
  std::vector<std::string> helpTexts_;
  std::vector<std::string> logLines_;
  std::vector<std::string> historyRows_;
  std::optional<std::string> iniBefore_;

  // What has been looked at.
  bool notificationShowing_ = false;
  std::map<std::int32_t, PropsetInstance> propsets_;
  std::int32_t nextPropset_ = 0;
  std::size_t screenSeen_ = 0;
  std::size_t moneySeen_ = 0;
  std::size_t faultsSeen_ = 0;
};

}  // namespace sim::app
