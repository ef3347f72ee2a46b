// The timeline: one block per frame in which something happened, readable at a glance, and the
// same natively and under Wine (no time stamps, no addresses, no paths).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/scenario/scenario.h"
#include "core/game.h"

namespace sim::app {

struct TimelineEntry {
  std::string label;  // game, key, log, message, help, ...
  std::string text;
};

// What the scenario did to the game, in the words of the timeline.
std::vector<TimelineEntry> DescribeChange(const StateChange& change, const Game& before);
TimelineEntry DescribeScreen(const ScreenItem& item);
TimelineEntry DescribeMoney(const MoneyChange& change);

class Timeline {
 public:
  explicit Timeline(std::ostream& out) : out_(out) {}
  void Intro(const std::string& name, const Scenario& scenario, std::int32_t frameMs);
  void Start(std::int32_t money, const std::vector<TimelineEntry>& entries);
  void Frame(std::uint64_t frame, std::int32_t gameTimer, std::int32_t money,
             const std::string& trackerBefore, const std::string& trackerAfter,
             const std::vector<TimelineEntry>& entries);
  void End(std::uint64_t frames, std::int32_t money, const std::string& tracker);

 private:
  void Entries(const std::vector<TimelineEntry>& entries);
  std::ostream& out_;
};

}  // namespace sim::app
