// The stakes tracker: follows each game of a recognised minigame from buy-in to result, one
// step per frame, and has the result multiplied at the end.
#pragma once

#include <cstdint>

#include "shell/executable.h"
#include "shell/game_timer.h"
#include "stakes/money.h"

namespace quillmore {

enum class StakesState : std::int32_t {
  Idle = 0,
  AwaitingBuyIn = 1,
  InProgress = 2,
  Finished = 3,
  AwaitingNotification = 4,
  Skipped = -1,
};

class QuillmoreMainLoop : public Executable {
 public:
  void Update() override;

  StakesState state() const { return state_; }
  Cents startMoney() const { return startMoney_; }
  Cents buyIn() const { return buyIn_; }
  Cents delta() const { return delta_; }

 private:
  void StepIdle();
  void StepAwaitingBuyIn();
  void StepInProgress();
  void StepFinished();
  void StepAwaitingNotification();
  void StepSkipped();
  void BackToIdle();

  StakesState state_ = StakesState::Idle;
  Cents startMoney_ = 0;
  Cents buyIn_ = 0;
  Cents delta_ = 0;
  GameStopwatch timer_;
  // startMoney_ counts only when read on an Idle pass without a minigame, after the tracker was
  // created and after the previous game ended; otherwise a game would multiply money it never
  // moved.
  bool startMoneyKnown_ = false;
};

}  // namespace quillmore
