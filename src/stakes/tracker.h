// The stakes tracker: follows each game of a recognised minigame from buy-in to result, one
// step per frame, and has the result multiplied at the end.
#pragma once

#include <cstdint>
#include <string>

#include "base/executable.h"
#include "base/game_timer.h"
#include "stakes/game_multiplier.h"
#include "stakes/money.h"
#include "stakes/recognition.h"

namespace quillmore {

enum class StakesState : std::int32_t {
  Idle = 0,
  AwaitingBuyIn = 1,
  InProgress = 2,
  Finished = 3,
  AwaitingNotification = 4,
  Skipped = -1,
};

// What the buy-in decides for a game.
enum class BuyInDecision : std::uint8_t { Raise, NotWholeNumber, BelowZero, Unaffordable };

class QuillmoreMainLoop final : public Executable {
 public:
  void Update() override;

  StakesState state() const { return state_; }
  Cents startMoney() const { return startMoney_; }
  Cents buyIn() const { return buyIn_; }
  Cents delta() const { return delta_; }
  // The minigame of the game followed, and the multiplier that holds for it from its buy-in on.
  MinigameId minigame() const { return minigame_; }
  std::int32_t factor() const { return factor_; }

 private:
  void StepIdle();
  void StepFollowedGame();
  void StartGame(MinigameId found);
  void StepAwaitingBuyIn();
  void TakeBuyIn();
  void TellBuyIn(const GameMultiplier& multiplier, Cents scaledBuyIn, BuyInDecision decision);
  void StepInProgress();
  void StepFinished();
  void StepAwaitingNotification();
  void StepSkipped();
  void BackToIdle();
  void TellSkipped(const char* help, std::string&& logLine);

  StakesState state_ = StakesState::Idle;
  Cents startMoney_ = 0;
  Cents buyIn_ = 0;
  Cents delta_ = 0;
  GameStopwatch timer_;
  MinigameId minigame_ = MinigameId::None;
  std::int32_t factor_ = 0;
  // The buy-in as it was when taken; buyIn_ follows the money while the game runs.
  Cents buyInTaken_ = 0;
  // startMoney_ counts only when read on an Idle pass without a minigame, after the tracker was
  // created, after the previous game ended and after the stakes were paused; otherwise a game
  // would multiply money it never moved.
  bool startMoneyKnown_ = false;
};

}  // namespace quillmore
