#include "stakes/tracker.h"

#include <cstdio>
#include <string>
#include <utility>

#include "config/log.h"
#include "host/natives.h"
#include "stakes/stakes_keys.h"
#include "stakes/tracker_log_texts.h"

namespace quillmore {
namespace {

constexpr std::int32_t kNotificationTimeoutMs = 5000;
constexpr std::int32_t kSkipHelpDisplayMs = 10000;
constexpr std::int32_t kAnnouncementDisplayMs = 5000;
std::string IdText(MinigameId id) {
  return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace

BuyInDecision DecideBuyIn(const GameMultiplier& multiplier, std::int64_t buyIn, Cents startMoney,
                          std::int64_t lossLimit, std::int64_t sessionTotal, bool limitReached) {
  if (!multiplier.readable) return BuyInDecision::NotWholeNumber;
  if (multiplier.factor < 0) return BuyInDecision::BelowZero;
  const std::int64_t scaledBuyIn = multiplier.factor * buyIn;
  if (SaturatingSum(scaledBuyIn) > startMoney) return BuyInDecision::Unaffordable;
  // x1 raises nothing, so there is nothing to limit.
  if (multiplier.factor == 1) return BuyInDecision::Raise;
  switch (JudgeBuyIn(lossLimit, sessionTotal, scaledBuyIn, limitReached)) {
    case LimitVerdict::Clear:
      return BuyInDecision::Raise;
    case LimitVerdict::WouldPass:
      return BuyInDecision::PastLossLimit;
    case LimitVerdict::Reached:
      return BuyInDecision::LossLimitReached;
  }
  return BuyInDecision::Raise;
}

void QuillmoreMainLoop::StateText(const char* text) {
  if (tools_.IsOn()) helpText_.Show(text);
}

// x1 changes nothing, so it is not announced; x0 is, as it undoes the game's result.
void QuillmoreMainLoop::Announce(std::int32_t factor) {
  if (!settings_.SettingFlag(Setting::AnnounceStakes) || factor == 1) return;
  if (factor == 0) {
    return timedHelp_.Show(texts_.Template(TextId::StakesUndone), kAnnouncementDisplayMs);
  }
  const NumberText multiplier(factor);
  ScreenText text;
  text.Add(texts_, TextId::StakesRaised, {{Placeholder::Multiplier, multiplier.view()}});
  timedHelp_.Show(text.c_str(), kAnnouncementDisplayMs);
}

void QuillmoreMainLoop::Update() {
  // Most frames have no game: their step must not pay for the other steps' stack frames.
  if (state_ == StakesState::Idle) return StepIdle();
  StepFollowedGame();
}

[[gnu::noinline]] void QuillmoreMainLoop::StepFollowedGame() {
  switch (state_) {
    case StakesState::Idle:
      return;
    case StakesState::AwaitingBuyIn:
      return StepAwaitingBuyIn();
    case StakesState::InProgress:
      return StepInProgress();
    case StakesState::Finished:
      return StepFinished();
    case StakesState::AwaitingNotification:
      return StepAwaitingNotification();
    case StakesState::Skipped:
      return StepSkipped();
  }
}

void QuillmoreMainLoop::BackToIdle() {
  state_ = StakesState::Idle;
  startMoneyKnown_ = false;
}

// The game is already Skipped: this only tells why.
void QuillmoreMainLoop::TellSkipped(const ScreenText& help, std::string&& logLine) {
  if (settings_.SettingFlag(Setting::ShowHelpMessages)) {
    timedHelp_.Show(help.c_str(), kSkipHelpDisplayMs);
  }
  WriteLogLine(std::move(logLine));
}

void QuillmoreMainLoop::StepIdle() {
  // Enabled read off by a reload pauses the stakes; the balance before a game must then be
  // seen afresh, so a game already running when they resume is left alone.
  if (!settings_.SettingFlag(Setting::Enabled)) {
    startMoneyKnown_ = false;
    return;
  }
  const MinigameId found = RecognizeMinigame();
  if (found == MinigameId::None) {
    startMoney_ = GetPlayerMoney();
    startMoneyKnown_ = true;
    return;
  }
  StartGame(found);
}

// Kept out of StepIdle, which runs on every frame without a game: its text building would
// otherwise make each of those passes save registers and a frame it does not use.
[[gnu::noinline]] void QuillmoreMainLoop::StartGame(MinigameId found) {
  if (!startMoneyKnown_) {
    // The table is known even so: a stakes key pressed now changes its next game's multiplier.
    minigame_ = found;
    WriteLogLine(log_texts::kGameStarting + IdText(found) +
                 ") but the player balance before it is unknown. " + log_texts::kBalanceUnknown);
    state_ = StakesState::Skipped;
    return;
  }
  // Asked again on purpose: the start line reports what the game answers now, and that is the
  // minigame whose multiplier counts.
  minigame_ = RecognizeMinigame();
  WriteLogLine(log_texts::kGameStarting + IdText(minigame_) + "). player balance: $" +
               MoneyText(startMoney_));
  timer_.Restart();
  state_ = StakesState::AwaitingBuyIn;
  AnnounceTableStakes(settings_, texts_, timedHelp_, minigame_, tally_, pad_.lastInputOnPad());
}

void QuillmoreMainLoop::StepAwaitingBuyIn() {
  const Cents money = GetPlayerMoney();
  if (money == startMoney_) StateText(log_texts::kWaitingForBuyIn);
  // A player who stands up without betting ends the wait here: otherwise the tracker would
  // wait for a buy-in that never comes, and the settings file would not be read again until
  // some unrelated change of money.
  if (RecognizeMinigame() == MinigameId::None) {
    WriteLogLine(log_texts::kEndedBeforeBuyIn);
    BackToIdle();
    return;
  }
  if (money == startMoney_) return;
  buyIn_ = SaturatingSubtract(startMoney_, money);
  TakeBuyIn();
}

// The first change of money is the buy-in: the game is raised unless its multiplier is no whole
// number or below 0, or the player could not cover the multiplied buy-in. The decision and the
// new state are taken before anything that can fail, so a failure while it is told (a log
// line, a native call) cannot leave the game half-decided.
void QuillmoreMainLoop::TakeBuyIn() {
  const GameMultiplier multiplier = MultiplierFor(settings_, minigame_);
  const Cents scaledBuyIn = SaturatingMultiply(multiplier.factor, buyIn_);
  const BuyInDecision decision =
      DecideBuyIn(multiplier, buyIn_, startMoney_, LossLimitCents(settings_),
                  tally_.SessionFigures().cents, tally_.lossLimit().reached());
  if (decision == BuyInDecision::Raise) {
    factor_ = multiplier.factor;
    buyInTaken_ = buyIn_;
    state_ = StakesState::InProgress;
  } else {
    state_ = StakesState::Skipped;
  }
  TellBuyIn(multiplier, scaledBuyIn, decision);
}

void QuillmoreMainLoop::TellBuyIn(const GameMultiplier& multiplier, Cents scaledBuyIn,
                                  BuyInDecision decision) {
  WriteLogLine(log_texts::kBuyInTaken + MoneyText(buyIn_));
  if (multiplier.own && multiplier.readable) {
    WriteLogLine(log_texts::kMultiplierForGame + std::to_string(multiplier.factor) + " (" +
                 SettingName(multiplier.setting) + ")");
  }
  switch (decision) {
    case BuyInDecision::Raise:
      return Announce(factor_);
    case BuyInDecision::NotWholeNumber:
      return TellSkipped(ScreenText().Add(texts_, TextId::MultiplierNotWhole),
                         settings_.ValueMistake(multiplier.setting) + log_texts::kSkipping);
    case BuyInDecision::BelowZero:
      return TellSkipped(
          ScreenText().Add(texts_, TextId::MultiplierBelowZero),
          log_texts::kBelowZero + std::to_string(multiplier.factor) + ")" + log_texts::kSkipping);
    case BuyInDecision::Unaffordable:
      return TellSkipped(ScreenText().Add(texts_, TextId::NotEnoughMoney),
                         log_texts::kScaledBuyIn + MoneyText(scaledBuyIn) +
                             " but the player has only $" + MoneyText(startMoney_) +
                             log_texts::kSkipping);
    case BuyInDecision::PastLossLimit:
    case BuyInDecision::LossLimitReached:
      return TellLossLimit(std::int64_t{multiplier.factor} * buyIn_, decision);
  }
}

void QuillmoreMainLoop::TellLossLimit(std::int64_t scaledBuyIn, BuyInDecision decision) {
  const std::int64_t limit = LossLimitCents(settings_);
  const std::int64_t total = tally_.SessionFigures().cents;
  std::string line;
  ScreenText help;
  if (decision == BuyInDecision::LossLimitReached) {
    line = log_texts::kLimitReachedSkip;
    line += DecimalDollars(limit);
    line += " is reached (this session ";
    line += SignedDollarText(total);
    line += ')';
    line += log_texts::kSkipping;
    AddLimitReachedHelp(help, texts_, limit, total);
    return TellSkipped(help, std::move(line));
  }
  const std::string left = LimitDollars(limit + total);
  AddLimitTooClose(help, texts_, limit, total);
  line = log_texts::kScaledBuyIn;
  line += DecimalDollars(scaledBuyIn);
  line += " but only ";
  line += left;
  line += " is left of the session loss limit of ";
  line += LimitDollars(limit);
  line += log_texts::kSkipping;
  TellSkipped(help, std::move(line));
}

void QuillmoreMainLoop::StepInProgress() {
  buyIn_ = SaturatingSubtract(startMoney_, GetPlayerMoney());
  if (tools_.IsOn()) {
    // Built in place: the line changes every frame and must not cost an allocation each time.
    char text[96];
    std::snprintf(text, sizeof text, "%s%f", log_texts::kInProgress, MoneyDollars(buyIn_));
    helpText_.Show(text);
  }
  if (RecognizeMinigame() == MinigameId::None) state_ = StakesState::Finished;
}

void QuillmoreMainLoop::StepFinished() {
  const Cents money = GetPlayerMoney();
  delta_ = SaturatingSubtract(money, startMoney_);
  timer_.Restart();
  state_ = StakesState::AwaitingNotification;
  WriteLogLine(log_texts::kGameFinished + MoneyText(money) + ", delta: $" + MoneyText(delta_));
}

void QuillmoreMainLoop::StepAwaitingNotification() {
  StateText(log_texts::kWaitingForNotification);
  if (Invoke<std::int32_t>(natives::kIsNotificationShowing, natives::kMoneyNotificationKind) != 0) {
    // Idle first: a payout that fails half-way must not be tried again on the next pass.
    BackToIdle();
    const Settlement settled = PayOutStakes(notice_, delta_, factor_);
    tally_.Count({minigame_, factor_, buyInTaken_, delta_, settled.moved, settled.balance},
                 settings_, texts_, timedHelp_);
    return;
  }
  // A timer that went back (a new session, or jumps of more than 2^31 ms in all) ends the wait
  // too: counted on, it would hold the tracker here until the timer came round again.
  const std::int32_t waited = timer_.ElapsedMs();
  if (waited > kNotificationTimeoutMs || waited < 0) {
    WriteLogLine(log_texts::kTimedOut);
    BackToIdle();
  }
}

void QuillmoreMainLoop::StepSkipped() {
  if (RecognizeMinigame() == MinigameId::None) {
    BackToIdle();
    return;
  }
  StateText(log_texts::kSkippingGame);
}

}  // namespace quillmore
