#include "check/state_inference.h"

#include <optional>
#include <string_view>

namespace check {
namespace {

using quillmore::StakesState;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// A state text names the state the pass ran in.
std::optional<StakesState> StateOfHelpText(std::string_view text) {
  if (text == "waiting for player buy in") return StakesState::AwaitingBuyIn;
  if (StartsWith(text, "minigame in progress. buy in: $")) return StakesState::InProgress;
  if (text == "waiting for money notification...") return StakesState::AwaitingNotification;
  if (text == "skipping this game") return StakesState::Skipped;
  return std::nullopt;
}

// A log line names the state the pass left the tracker in.
std::optional<StakesState> StateOfLogLine(std::string_view line) {
  // Every start, a reload's too, makes a new tracker.
  if (StartsWith(line, "initialization completed, took: ")) return StakesState::Idle;
  if (StartsWith(line, "minigame is starting (")) {
    return Contains(line, "leaving this game alone...") ? StakesState::Skipped
                                                        : StakesState::AwaitingBuyIn;
  }
  if (StartsWith(line, "minigame started. buy in: $")) return StakesState::InProgress;
  // The buy-in pass leaves the game alone with one of three lines. A line that only quotes a
  // value from Quillmore.ini may hold the same words, but never at its end.
  if ((StartsWith(line, "the scaled buy-in is $") ||
       StartsWith(line, "the multiplier is below 0 (") || StartsWith(line, "bad value for ")) &&
      line.ends_with(". skipping this game...")) {
    return StakesState::Skipped;
  }
  if (StartsWith(line, "minigame ended before its buy in")) return StakesState::Idle;
  if (StartsWith(line, "mini game finished.")) return StakesState::AwaitingNotification;
  if (StartsWith(line, "added to player's balance: $")) return StakesState::Idle;
  if (line == "timeout waiting for money notification") return StakesState::Idle;
  return std::nullopt;
}

}  // namespace

StakesState StateInference::Step(const std::vector<sim::ScreenItem>& screen,
                                 const std::vector<std::string>& logLines, bool minigameRunning) {
  for (const sim::ScreenItem& item : screen) {
    if (item.kind != sim::ScreenKind::HelpText) continue;
    if (const auto state = StateOfHelpText(item.text)) state_ = *state;
  }
  bool logged = false;
  for (const std::string& line : logLines) {
    if (const auto state = StateOfLogLine(line)) {
      state_ = *state;
      logged = true;
    }
  }
  // The two silent steps: both happen when the pass finds no minigame running.
  if (!logged && !minigameRunning) {
    if (state_ == StakesState::InProgress) {
      state_ = StakesState::Finished;
    } else if (state_ == StakesState::Skipped) {
      state_ = StakesState::Idle;
    }
  }
  return state_;
}

}  // namespace check
