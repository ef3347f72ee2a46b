#include "stakes/tracker.h"

#include <string>

#include "config/log.h"
#include "config/settings.h"
#include "devtools/switch.h"
#include "host/natives.h"
#include "stakes/payout.h"
#include "stakes/recognition.h"
#include "ui/feed.h"
#include "ui/help_text.h"

namespace quillmore {
namespace {

constexpr std::int32_t kNotificationTimeoutMs = 5000;
constexpr std::int32_t kNotEnoughMoneyDisplayMs = 10000;
constexpr const char* kNotEnoughMoneyText =
    "You do not have enough money to raise the stakes right now, so the original amounts will "
    "remain in place.";

void StateText(const char* text) {
  if (IsDebugToolsOn()) ShowHelpText(text);
}

std::string IdText(MinigameId id) {
  return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace

void QuillmoreMainLoop::Update() {
  switch (state_) {
    case StakesState::Idle:
      return StepIdle();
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

void QuillmoreMainLoop::StepIdle() {
  const MinigameId found = RecognizeMinigame();
  if (found == MinigameId::None) {
    startMoney_ = GetPlayerMoney();
    startMoneyKnown_ = true;
    return;
  }
  if (!startMoneyKnown_) {
    WriteLogLine("minigame is starting (" + IdText(found) +
                 ") but the player balance before it is unknown. leaving this game alone...");
    state_ = StakesState::Skipped;
    return;
  }
  WriteLogLine("minigame is starting (" + IdText(RecognizeMinigame()) + "). player balance: $" +
               MoneyText(startMoney_));
  timer_.Restart();
  state_ = StakesState::AwaitingBuyIn;
}

void QuillmoreMainLoop::StepAwaitingBuyIn() {
  const Cents money = GetPlayerMoney();
  if (money == startMoney_) {
    StateText("waiting for player buy in");
    return;
  }
  if (RecognizeMinigame() == MinigameId::None) {
    WriteLogLine("minigame ended before its buy in. back to idle");
    BackToIdle();
    return;
  }
  buyIn_ = SaturatingSubtract(startMoney_, money);
  const Cents scaledBuyIn = SaturatingMultiply(GetSettingInt("Multiplier"), buyIn_);
  WriteLogLine("minigame started. buy in: $" + MoneyText(buyIn_));
  if (scaledBuyIn > startMoney_) {
    if (GetSettingFlag("ShowHelpMessages")) {
      ShowTimedHelp(kNotEnoughMoneyText, kNotEnoughMoneyDisplayMs);
    }
    WriteLogLine("the scaled buy-in is $" + MoneyText(scaledBuyIn) + " but the player has only $" +
                 MoneyText(startMoney_) + ". skipping this game...");
    state_ = StakesState::Skipped;
    return;
  }
  state_ = StakesState::InProgress;
}

void QuillmoreMainLoop::StepInProgress() {
  buyIn_ = SaturatingSubtract(startMoney_, GetPlayerMoney());
  if (IsDebugToolsOn()) {
    ShowHelpText(("minigame in progress. buy in: $" + MoneyText(buyIn_)).c_str());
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
  if (Invoke<std::int32_t>(natives::kIsNotificationShowing, 7) != 0) {
    PayOutStakes(delta_);
    BackToIdle();
    return;
  }
  if (timer_.ElapsedMs() > kNotificationTimeoutMs) {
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
