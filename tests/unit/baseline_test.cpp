// Games whose money from before the game is not known are left alone: multiplying them would
// pay out money the minigame never moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/stakes_game.h"

namespace {

using quillmore::StakesState;
using testing_support::Blackjack;
using testing_support::Poker;
using testing_support::StakesTest;
using Lines = std::vector<std::string>;

const std::string kUnknownBalance =
    "minigame is starting (1) but the player balance before it is unknown. leaving this game "
    "alone...";

class BaselineTest : public StakesTest {
 protected:
  // The minigame runs on with money moving, then ends and the game shows its notification:
  // none of it may be multiplied.
  void PlayUnfollowedGameToItsEnd() {
    const std::size_t moneyChanges = game.moneyHistory.size();
    game.money -= 300;
    ASSERT_TRUE(sim.RunFrames(2));
    game.money += 5000;
    game.runningMinigame = 0;
    ASSERT_TRUE(sim.RunFrame());
    EXPECT_EQ(State(), StakesState::Idle);
    game.moneyNotificationShowing = true;
    ASSERT_TRUE(sim.RunFrames(200));
    EXPECT_EQ(State(), StakesState::Idle);
    EXPECT_EQ(game.moneyHistory.size(), moneyChanges) << "the plug-in changed the money";
    EXPECT_TRUE(game.moneyNotificationShowing) << "the game's own notification was replaced";
    game.moneyNotificationShowing = false;
  }

  // A game after a clean Idle pass is followed again.
  void ExpectNextGameFollowed() {
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(8000, 100, 8100, Blackjack()));
    ShowGameNotification();
    EXPECT_EQ(game.frameMoney.size(), 1u);
  }
};

TEST_F(BaselineTest, MinigameRecognisedOnTheFirstPassAfterStartupIsLeftAlone) {
  game.money = 50000;
  game.runningMinigame = Poker();
  Start();
  EXPECT_EQ(LogLines().back(), kUnknownBalance);
  EXPECT_EQ(State(), StakesState::Skipped);
  PlayUnfollowedGameToItsEnd();
  ExpectNextGameFollowed();
}

TEST_F(BaselineTest, MinigameRecognisedOnTheFirstPassAfterASessionReloadIsLeftAlone) {
  Start();
  game.money = 50000;
  ASSERT_TRUE(sim.RunFrames(3));
  game.runningMinigame = Poker();
  sim.ReloadSession();
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(LogLines().back(), kUnknownBalance);
  EXPECT_EQ(State(), StakesState::Skipped);
  PlayUnfollowedGameToItsEnd();
  ExpectNextGameFollowed();
}

// The three ways a game ends; the tracker is Idle afterwards.
class GameEnds : public BaselineTest {
 public:
  void Followed() {
    ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 500, 11000));
    ShowGameNotification();
  }
  void TimedOut() {
    ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 500, 11000));
    game.frameMs = 6000;
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_EQ(LogLines().back(), "timeout waiting for money notification");
    game.frameMs = 33;
  }
  void Skipped() {
    ASSERT_NO_FATAL_FAILURE(SitDown(10000));
    game.money = 8000;
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_EQ(State(), StakesState::Skipped);
    game.runningMinigame = 0;
    ASSERT_TRUE(sim.RunFrame());
  }
};

struct PreviousGame {
  const char* name;
  void (GameEnds::*play)();
};

void PrintTo(const PreviousGame& previous, std::ostream* out) {
  *out << previous.name;
}

class RightAfterAGame : public GameEnds, public ::testing::WithParamInterface<PreviousGame> {};

TEST_P(RightAfterAGame, MinigameOnTheFirstIdlePassIsLeftAlone) {
  Start();
  ASSERT_NO_FATAL_FAILURE((this->*GetParam().play)());
  ASSERT_EQ(State(), StakesState::Idle);
  game.moneyNotificationShowing = false;
  game.runningMinigame = Poker();
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(LogLines().back(), kUnknownBalance);
  EXPECT_EQ(State(), StakesState::Skipped);
  PlayUnfollowedGameToItsEnd();
  ExpectNextGameFollowed();
}

INSTANTIATE_TEST_SUITE_P(Ends, RightAfterAGame,
                         ::testing::Values(PreviousGame{"Followed", &GameEnds::Followed},
                                           PreviousGame{"TimedOut", &GameEnds::TimedOut},
                                           PreviousGame{"Skipped", &GameEnds::Skipped}),
                         [](const ::testing::TestParamInfo<PreviousGame>& param) {
                           return std::string(param.param.name);
                         });

// The wait for a buy-in ends when the player stands up without betting, so neither a later,
// unrelated change of money counts as a buy-in nor does the tracker stay away from Idle (where
// the settings file is read again) for as long as the money stays put.
TEST_F(BaselineTest, LeavingBeforeTheBuyInEndsTheWaitAndIgnoresTheNextUnrelatedMoneyChange) {
  Start();
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));
  game.runningMinigame = 0;  // the player stands up without playing
  EXPECT_EQ(Frame(), Lines{"minigame ended before its buy in. back to idle"});
  EXPECT_EQ(State(), StakesState::Idle);
  ASSERT_TRUE(sim.RunFrames(100));
  EXPECT_EQ(State(), StakesState::Idle);

  game.money = 7500;  // a purchase, minutes later
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(State(), StakesState::Idle);
  game.money = 9000;  // a reward, with the game's notification
  game.moneyNotificationShowing = true;
  ASSERT_TRUE(sim.RunFrames(200));
  EXPECT_EQ(State(), StakesState::Idle);
  EXPECT_EQ(Tracker().startMoney(), 9000);
  EXPECT_TRUE(game.moneyHistory.empty());
  EXPECT_TRUE(ScreenHistory(sim::ScreenKind::MoneyNotification).empty());
  game.moneyNotificationShowing = false;
  ExpectNextGameFollowed();
}

}  // namespace
