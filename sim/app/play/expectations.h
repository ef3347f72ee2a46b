// What a scenario expects to have happened, checked against what did happen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/scenario/scenario.h"
#include "core/game.h"

namespace sim::app {

// Everything of a run that expectations can ask about.
struct RunRecord {
  std::vector<std::string> log;  // without time stamps
  std::vector<std::string> messages;
  std::vector<std::string> timedHelp;
  std::vector<std::string> helpTexts;  // each text once, in order of first appearance
  std::vector<ScreenItem> notifications;
  std::vector<std::int32_t> moneyChanges;
  std::int32_t money = 0;
  std::string tracker;
  std::optional<std::string> history;        // Quillmore-history.csv at the end; nothing: no file
  std::optional<std::string> ini;            // Quillmore.ini at the end; nothing when there is none
  std::vector<std::int32_t> disabledFrames;  // frames with a control action disabled
  std::vector<std::string> disabledActions;  // each action's name once, in order of first
};

struct CheckResult {
  int met = 0;
  std::vector<std::string> failures;  // each "what was expected, what happened (line N)"
};

CheckResult CheckExpectations(const Expectations& expect, const RunRecord& run);

}  // namespace sim::app
