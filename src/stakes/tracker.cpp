#include "stakes/tracker.h"

#include <cstdio>
#include <string>

#include "base/debug_flag.h"
#include "config/log.h"
#include "config/setting_table.h"
#include "host/natives.h"
#include "stakes/payout.h"
#include "stakes/stakes_keys.h"
#include "stakes/tally.h"
#include "ui/feed.h"
#include "ui/help_text.h"

namespace quillmore {
namespace {

constexpr std::int32_t kNotificationTimeoutMs = 5000;
constexpr std::int32_t kSkipHelpDisplayMs = 10000;
constexpr std::int32_t kAnnouncementDisplayMs = 5000;
constexpr const char* kNotEnoughMoneyText =
    "You do not have enough money to raise the stakes right now, so the original amounts will "
    "remain in place.";
constexpr const char* kBelowZeroText =
    "The stakes multiplier in Quillmore.ini is below 0, so the original amounts will remain in "
    "place.";
constexpr const char* kNotWholeNumberText =
    "The stakes multiplier in Quillmore.ini is not a whole number, so the original amounts will "
    "remain in place.";
constexpr const char* kUndoneText = "Stakes set to x0: this game's result will be undone.";

void StateText(const char* text) {
  if (IsDebugToolsOn()) ShowHelpText(text);
}

std::string IdText(MinigameId id) {
  return std::to_string(static_cast<std::int32_t>(id));
}

// x1 changes nothing, so it is not announced; x0 is, as it undoes the game's result.
void Announce(std::int32_t factor) {
  if (!SettingFlag(Setting::AnnounceStakes) || factor == 1) return;
  if (factor == 0) return ShowTimedHelp(kUndoneText, kAnnouncementDisplayMs);
  char text[64];
  std::snprintf(text, sizeof text, "Stakes raised x%d for this game.", static_cast<int>(factor));
  ShowTimedHelp(text, kAnnouncementDisplayMs);
}

BuyInDecision Decide(const GameMultiplier& multiplier, Cents scaledBuyIn, Cents startMoney) {
  if (!multiplier.readable) return BuyInDecision::NotWholeNumber;
  if (multiplier.factor < 0) return BuyInDecision::BelowZero;
  if (scaledBuyIn > startMoney) return BuyInDecision::Unaffordable;
  return BuyInDecision::Raise;
}

}  // namespace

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
void QuillmoreMainLoop::TellSkipped(const char* help, std::string&& logLine) {
  if (SettingFlag(Setting::ShowHelpMessages)) ShowTimedHelp(help, kSkipHelpDisplayMs);
  WriteLogLine(std::move(logLine));
}

void QuillmoreMainLoop::StepIdle() {
  // Enabled read off by a reload pauses the stakes; the balance before a game must then be
  // seen afresh, so a game already running when they resume is left alone.
  if (!SettingFlag(Setting::Enabled)) {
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
    WriteLogLine("minigame is starting (" + IdText(found) +
                 ") but the player balance before it is unknown. leaving this game alone...");
    state_ = StakesState::Skipped;
    return;
  }
  // Asked again on purpose: the start line reports what the game answers now, and that is the
  // minigame whose multiplier counts.
  minigame_ = RecognizeMinigame();
  WriteLogLine("minigame is starting (" + IdText(minigame_) + "). player balance: $" +
               MoneyText(startMoney_));
  timer_.Restart();
  state_ = StakesState::AwaitingBuyIn;
  AnnounceTableStakes(minigame_);
}

void QuillmoreMainLoop::StepAwaitingBuyIn() {
  const Cents money = GetPlayerMoney();
  if (money == startMoney_) StateText("waiting for player buy in");
  // A player who stands up without betting ends the wait here: otherwise the tracker would
  // wait for a buy-in that never comes, and the settings file would not be read again until
  // some unrelated change of money.
  if (RecognizeMinigame() == MinigameId::None) {
    WriteLogLine("minigame ended before its buy in. back to idle");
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
  const GameMultiplier multiplier = MultiplierFor(minigame_);
  const Cents scaledBuyIn = SaturatingMultiply(multiplier.factor, buyIn_);
  const BuyInDecision decision = Decide(multiplier, scaledBuyIn, startMoney_);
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
  WriteLogLine("minigame started. buy in: $" + MoneyText(buyIn_));
  if (multiplier.own && multiplier.readable) {
    WriteLogLine("multiplier for this game: " + std::to_string(multiplier.factor) + " (" +
                 SettingName(multiplier.setting) + ")");
  }
  switch (decision) {
    case BuyInDecision::Raise:
      return Announce(factor_);
    case BuyInDecision::NotWholeNumber:
      return TellSkipped(kNotWholeNumberText,
                         ValueMistake(multiplier.setting) + ". skipping this game...");
    case BuyInDecision::BelowZero:
      return TellSkipped(kBelowZeroText, "the multiplier is below 0 (" +
                                             std::to_string(multiplier.factor) +
                                             "). skipping this game...");
    case BuyInDecision::Unaffordable:
      return TellSkipped(kNotEnoughMoneyText, "the scaled buy-in is $" + MoneyText(scaledBuyIn) +
                                                  " but the player has only $" +
                                                  MoneyText(startMoney_) +
                                                  ". skipping this game...");
  }
}

void QuillmoreMainLoop::StepInProgress() {
  buyIn_ = SaturatingSubtract(startMoney_, GetPlayerMoney());
  if (IsDebugToolsOn()) {
    // Built in place: the line changes every frame and must not cost an allocation each time.
    char text[96];
    std::snprintf(text, sizeof text, "minigame in progress. buy in: $%f", MoneyDollars(buyIn_));
    ShowHelpText(text);
  }
  if (RecognizeMinigame() == MinigameId::None) state_ = StakesState::Finished;
}

void QuillmoreMainLoop::StepFinished() {
  const Cents money = GetPlayerMoney();
  delta_ = SaturatingSubtract(money, startMoney_);
  timer_.Restart();
  state_ = StakesState::AwaitingNotification;
  WriteLogLine("mini game finished. player balance: $" + MoneyText(money) + ", delta: $" +
               MoneyText(delta_));
}

void QuillmoreMainLoop::StepAwaitingNotification() {
  StateText("waiting for money notification...");
  if (Invoke<std::int32_t>(natives::kIsNotificationShowing, natives::kMoneyNotificationKind) != 0) {
    // Idle first: a payout that fails half-way must not be tried again on the next pass.
    BackToIdle();
    const Settlement settled = PayOutStakes(delta_, factor_);
    CountGame({minigame_, factor_, buyInTaken_, delta_, settled.moved, settled.balance});
    return;
  }
  // A timer that went back (a new session, or jumps of more than 2^31 ms in all) ends the wait
  // too: counted on, it would hold the tracker here until the timer came round again.
  const std::int32_t waited = timer_.ElapsedMs();
  if (waited > kNotificationTimeoutMs || waited < 0) {
    WriteLogLine("timeout waiting for money notification");
    BackToIdle();
  }
}

void QuillmoreMainLoop::StepSkipped() {
  if (RecognizeMinigame() == MinigameId::None) {
    BackToIdle();
    return;
  }
  StateText("skipping this game");
}

}  // namespace quillmore
