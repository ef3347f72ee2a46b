#include "check/state_inference.h"

#include <optional>
#include <string_view>

#include "config/log_texts.h"
#include "stakes/tracker_log_texts.h"

namespace check {
namespace {

using quillmore::StakesState;
namespace texts = quillmore::log_texts;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// A state text names the state the pass ran in.
std::optional<StakesState> StateOfHelpText(std::string_view text) {
  if (text == texts::kWaitingForBuyIn) return StakesState::AwaitingBuyIn;
  if (StartsWith(text, texts::kInProgress)) return StakesState::InProgress;
  if (text == texts::kWaitingForNotification) return StakesState::AwaitingNotification;
  if (text == texts::kSkippingGame) return StakesState::Skipped;
  return std::nullopt;
}

// A log line names the state the pass left the tracker in.
std::optional<StakesState> StateOfLogLine(std::string_view line) {
  // Every start, a reload's too, makes a new tracker.
  if (StartsWith(line, texts::kStartupDone)) return StakesState::Idle;
  if (StartsWith(line, texts::kGameStarting)) {
    return Contains(line, texts::kBalanceUnknown) ? StakesState::Skipped
                                                  : StakesState::AwaitingBuyIn;
  }
  if (StartsWith(line, texts::kBuyInTaken)) return StakesState::InProgress;
  // The buy-in pass leaves the game alone with one of four lines. A line that only quotes a
  // value from Quillmore.ini may hold the same words, but never at its end.
  if ((StartsWith(line, texts::kScaledBuyIn) || StartsWith(line, texts::kBelowZero) ||
       StartsWith(line, texts::kBadValue) || StartsWith(line, texts::kLimitReachedSkip)) &&
      line.ends_with(texts::kSkipping)) {
    return StakesState::Skipped;
  }
  if (line == texts::kEndedBeforeBuyIn) return StakesState::Idle;
  if (StartsWith(line, texts::kGameFinished)) return StakesState::AwaitingNotification;
  if (StartsWith(line, texts::kPaidOut)) return StakesState::Idle;
  if (line == texts::kTimedOut) return StakesState::Idle;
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
