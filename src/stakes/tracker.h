// The stakes tracker: follows each game of a recognised minigame from buy-in to result, one
// step per frame, and has the result multiplied at the end.
#pragma once

#include <cstdint>
#include <string>

#include "base/devtools_flag.h"
#include "base/executable.h"
#include "base/game_timer.h"
#include "base/pad.h"
#include "config/settings.h"
#include "stakes/game_multiplier.h"
#include "stakes/money.h"
#include "stakes/payout.h"
#include "stakes/recognition.h"
#include "stakes/tally.h"
#include "ui/feed.h"
#include "ui/help_text.h"
#include "ui/screen_text.h"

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
enum class BuyInDecision : std::uint8_t {
  Raise,
  NotWholeNumber,
  BelowZero,
  Unaffordable,
  PastLossLimit,     // losing the scaled buy-in would take the session past the loss limit
  LossLimitReached,  // the session loss limit is reached
};

// The buy-in's rules in their order: the multiplier, the player's money, the session loss limit
// (limit and total in cents; a limit of 0 is none), which leaves x1 alone.
BuyInDecision DecideBuyIn(const GameMultiplier& multiplier, std::int64_t buyIn, Cents startMoney,
                          std::int64_t lossLimit, std::int64_t sessionTotal, bool limitReached);

// A session holds one, built afresh with it: a new session follows no game. What it reads
// and where it shows and counts are handed to it.
class QuillmoreMainLoop final : public Executable {
 public:
  // texts: those it shows, as the settings' reading settled them. pad: the controller, whose
  // buttons the stakes announcement names when it had the latest input. tools: its state texts
  // show while they are on. tally: the process's, which counts each settled game.
  QuillmoreMainLoop(const Settings& settings, const Texts& texts, const DevToolsFlag& tools,
                    TimedHelp& timedHelp, HelpText& helpText, Tally& tally, const Pad& pad)
      : settings_(settings),
        texts_(texts),
        tools_(tools),
        timedHelp_(timedHelp),
        helpText_(helpText),
        tally_(tally),
        pad_(pad) {}
  QuillmoreMainLoop(const QuillmoreMainLoop&) = delete;
  QuillmoreMainLoop& operator=(const QuillmoreMainLoop&) = delete;

  void Update() override;
  // Frames went by inside this pass (the developer tools' propset wait): the balance the idle
  // step read may have moved unseen, so it is not taken for the balance before a game.
  void FramesPassedInPass() {
    if (state_ == StakesState::Idle) startMoneyKnown_ = false;
  }

  StakesState state() const { return state_; }
  Cents startMoney() const { return startMoney_; }
  Cents buyIn() const { return buyIn_; }
  Cents delta() const { return delta_; }
  // The minigame of the game followed, and the multiplier that holds for it from its buy-in on.
  MinigameId minigame() const { return minigame_; }
  std::int32_t factor() const { return factor_; }
  const Tally& tally() const { return tally_; }
  const Texts& texts() const { return texts_; }

 private:
  void StepIdle();
  void StepFollowedGame();
  void StartGame(MinigameId found);
  void StepAwaitingBuyIn();
  void TakeBuyIn();
  void TellBuyIn(const GameMultiplier& multiplier, Cents scaledBuyIn, BuyInDecision decision);
  void TellLossLimit(std::int64_t scaledBuyIn, BuyInDecision decision);
  void StepInProgress();
  void StepFinished();
  void StepAwaitingNotification();
  void StepSkipped();
  void BackToIdle();
  void TellSkipped(const ScreenText& help, std::string&& logLine);
  void StateText(const char* text);
  void Announce(std::int32_t factor);

  StakesState state_ = StakesState::Idle;
  const Settings& settings_;
  const Texts& texts_;
  const DevToolsFlag& tools_;
  TimedHelp& timedHelp_;
  HelpText& helpText_;
  Tally& tally_;
  const Pad& pad_;  // whose buttons the stakes announcement names after a press on it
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
  MoneyNotice notice_;
};

}  // namespace quillmore
