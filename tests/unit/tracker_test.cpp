// The stakes tracker, one frame at a time: its states, its log lines, its state texts, and the
// games it must leave alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/stakes_game.h"

namespace {

using quillmore::StakesState;
using testing_support::kNotEnoughMoney;
using testing_support::Poker;
using testing_support::StakesTest;
using Lines = std::vector<std::string>;

struct FrameStep {
  const char* what;
  std::function<void(sim::Game&)> change;  // applied before the frame
  StakesState after;
  Lines stateTexts;  // help texts drawn in the frame
  Lines log;         // lines written in the frame
};

void Nothing(sim::Game&) {}

TEST_F(StakesTest, FollowsAWholeGameFrameByFrameWithStateTexts) {
  Start("DevTools=1\n");
  TurnDevToolsOn();
  const FrameStep steps[] = {
      {"idle with no minigame follows the money",
       [](sim::Game& g) { g.money = 10000; },
       StakesState::Idle,
       {},
       {}},
      {"poker recognised",
       [](sim::Game& g) { g.runningMinigame = Poker(); },
       StakesState::AwaitingBuyIn,
       {},
       {"minigame is starting (1). player balance: $100.000000"}},
      {"money unchanged", Nothing, StakesState::AwaitingBuyIn, {"waiting for player buy in"}, {}},
      {"buy-in affordable",
       [](sim::Game& g) { g.money = 9500; },
       StakesState::InProgress,
       {},
       {"minigame started. buy in: $5.000000"}},
      {"raise during the game",
       [](sim::Game& g) { g.money = 9000; },
       StakesState::InProgress,
       {"minigame in progress. buy in: $10.000000"},
       {}},
      {"poker ends with a win",
       [](sim::Game& g) {
         g.money = 10700;
         g.runningMinigame = 0;
       },
       StakesState::Finished,
       {"minigame in progress. buy in: $-7.000000"},
       {}},
      {"result taken",
       Nothing,
       StakesState::AwaitingNotification,
       {},
       {"mini game finished. player balance: $107.000000, delta: $7.000000"}},
      {"no notification yet",
       Nothing,
       StakesState::AwaitingNotification,
       {"waiting for money notification..."},
       {}},
      {"notification shows",
       [](sim::Game& g) { g.moneyNotificationShowing = true; },
       StakesState::Idle,
       {"waiting for money notification..."},
       {"notification detected - overriding with a custom one with the updated sum",
        "added to player's balance: $63.000000",
        "tally: this session +$70.00 in 1 game, all time +$70.00 in 1 game"}},
      {"idle again", Nothing, StakesState::Idle, {}, {}},
  };
  for (const FrameStep& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(game);
    const Lines log = Frame();
    EXPECT_EQ(State(), step.after);
    EXPECT_EQ(FrameHelpTexts(), step.stateTexts);
    EXPECT_EQ(log, step.log);
  }
  EXPECT_EQ(game.money, 17000);
  EXPECT_EQ(Tracker().startMoney(), 17000);
  EXPECT_EQ(Tracker().buyIn(), -700);
  EXPECT_EQ(Tracker().delta(), 700);
}

TEST_F(StakesTest, IdleStartMoneyFollowsThePlayersMoneyEveryFrame) {
  Start();
  for (const std::int32_t money : {0, 250, 99999, 12}) {
    game.money = money;
    ASSERT_TRUE(sim.RunFrame());
    EXPECT_EQ(State(), StakesState::Idle);
    EXPECT_EQ(Tracker().startMoney(), money);
  }
}

// While the money stands, each pass asks whether the minigame still runs: a player may stand up
// without betting.
TEST_F(StakesTest, AwaitingBuyInAsksWhetherTheMinigameStillRunsWhileTheMoneyStands) {
  Start();
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_EQ(State(), StakesState::AwaitingBuyIn);
    EXPECT_EQ(FrameCalls(testing_support::kRunningMinigameCall).size(), 1u) << "poker: one query";
  }
}

TEST_F(StakesTest, SkippedGameIsLoggedStaysSkippedAndEndsSilently) {
  Start("DevTools=1\nShowHelpMessages=1\n");
  TurnDevToolsOn();
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));

  game.money = 10000 - 1001;
  EXPECT_EQ(Frame(), (Lines{"minigame started. buy in: $10.010000",
                            "the scaled buy-in is $100.099998 but the player has only "
                            "$100.000000. skipping this game..."}));
  EXPECT_EQ(State(), StakesState::Skipped);
  EXPECT_EQ(Tracker().buyIn(), 1001);
  EXPECT_TRUE(FrameHelpTexts().empty());
  EXPECT_TRUE(FrameScreen(sim::ScreenKind::TimedHelp).empty()) << "shown on the next pass";

  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(State(), StakesState::Skipped);
  EXPECT_EQ(FrameHelpTexts(), Lines{"skipping this game"});
  const auto timed = FrameScreen(sim::ScreenKind::TimedHelp);
  ASSERT_EQ(timed.size(), 1u);
  EXPECT_EQ(timed[0].text, kNotEnoughMoney);
  EXPECT_EQ(timed[0].displayMs, 10000);

  game.money = 20000;  // the game's own result stands
  game.moneyNotificationShowing = true;
  game.runningMinigame = 0;
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(State(), StakesState::Idle);
  EXPECT_TRUE(FrameHelpTexts().empty());
  ASSERT_TRUE(sim.RunFrames(3));
  EXPECT_TRUE(game.moneyHistory.empty());
  EXPECT_TRUE(ScreenHistory(sim::ScreenKind::MoneyNotification).empty());
  EXPECT_EQ(ScreenHistory(sim::ScreenKind::TimedHelp).size(), 1u);
}

TEST_F(StakesTest, SkippedGameWithoutHelpMessagesIsOnlyLogged) {
  Start("ShowHelpMessages=0\n");
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));
  game.money = 10000 - 1001;
  EXPECT_EQ(Frame().size(), 2u);
  EXPECT_EQ(State(), StakesState::Skipped);
  ASSERT_TRUE(sim.RunFrames(3));
  EXPECT_TRUE(game.screenHistory.empty());
}

struct BadMultiplierCase {
  const char* name;
  std::string ini;
  std::string named;  // the log line after the buy-in line
  bool help;
};

void PrintTo(const BadMultiplierCase& c, std::ostream* out) {
  *out << c.name;
}

class BadMultiplier : public StakesTest, public ::testing::WithParamInterface<BadMultiplierCase> {};

// A multiplier that is no whole number skips the game once, at the buy-in: no failure on the
// following frames, no money moved, and the game ends as a skipped one.
TEST_P(BadMultiplier, SkipsTheGameOnce) {
  const BadMultiplierCase& c = GetParam();
  Start(c.ini);
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));
  game.money = 9500;
  EXPECT_EQ(Frame(), (Lines{"minigame started. buy in: $5.000000", c.named}));
  EXPECT_EQ(State(), StakesState::Skipped);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), Lines{});
  const auto help = ScreenHistory(sim::ScreenKind::TimedHelp);
  if (c.help) {
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].text,
              "The stakes multiplier in Quillmore.ini is not a whole number, so the original "
              "amounts will remain in place.");
    EXPECT_EQ(help[0].displayMs, 10000);
  } else {
    EXPECT_TRUE(help.empty());
  }
  EXPECT_TRUE(Messages().empty()) << "nothing Fatal on screen";
  EXPECT_EQ(LogText().find("Fatal"), std::string::npos);

  game.money = 10500;
  game.runningMinigame = 0;
  game.moneyNotificationShowing = true;
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(State(), StakesState::Idle);
  ASSERT_TRUE(sim.RunFrames(3));
  EXPECT_TRUE(game.moneyHistory.empty());
  EXPECT_EQ(game.money, 10500);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BadMultiplier,
    ::testing::Values(
        BadMultiplierCase{"Word", "Multiplier=lots\n",
                          "bad value for Multiplier: \"lots\" (a whole number is expected). "
                          "skipping this game...",
                          true},
        BadMultiplierCase{"BeyondThirtyTwoBits", "Multiplier=2147483648\n",
                          "bad value for Multiplier: \"2147483648\" (a whole number is expected). "
                          "skipping this game...",
                          true},
        BadMultiplierCase{"LoneSpace", "Multiplier= \nShowHelpMessages=0\n",
                          "bad value for Multiplier: \" \" (a whole number is expected). "
                          "skipping this game...",
                          false},
        // The setting in force is named: the minigame's own one.
        BadMultiplierCase{"MinigamesOwn", "Multiplier=2\nPokerMultiplier=ten\n",
                          "bad value for PokerMultiplier: \"ten\" (a whole number is expected). "
                          "skipping this game...",
                          true}),
    [](const ::testing::TestParamInfo<BadMultiplierCase>& tested) { return tested.param.name; });

struct HalfDecidedCase {
  const char* name;
  std::string ini;
  std::int32_t buyIn;
  StakesState decided;
};

void PrintTo(const HalfDecidedCase& c, std::ostream* out) {
  *out << c.name;
}

class TellingFails : public StakesTest, public ::testing::WithParamInterface<HalfDecidedCase> {};

// The buy-in decides and sets the state first: when telling the player fails (the game's text
// call throws), the game is still decided, and the next frames neither take the buy-in again
// nor move money the decision did not allow.
TEST_P(TellingFails, LeavesNoGameHalfDecided) {
  const HalfDecidedCase& c = GetParam();
  Start(c.ini);
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));
  game.throwingNative = testing_support::kComposeTextCall;
  game.money = 10000 - c.buyIn;
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(LogLines().back(), "Fatal: simulated failure, check the logs for more info.");
  EXPECT_EQ(State(), c.decided);
  game.throwingNative = 0;
  game.money = 10000 - c.buyIn - 100;
  ASSERT_TRUE(sim.RunFrames(2));
  EXPECT_EQ(State(), c.decided);
  EXPECT_TRUE(game.moneyHistory.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, TellingFails,
    ::testing::Values(
        HalfDecidedCase{"SkipForMoney", "", 5000, StakesState::Skipped},
        HalfDecidedCase{"SkipForABadMultiplier", "Multiplier=ten\n", 100, StakesState::Skipped},
        HalfDecidedCase{"RaiseAnnounced", "AnnounceStakes=1\n", 100, StakesState::InProgress}),
    [](const ::testing::TestParamInfo<HalfDecidedCase>& tested) { return tested.param.name; });

struct HelpFlagCase {
  const char* name;
  const char* value;  // of ShowHelpMessages
  bool help;
};

class HelpFlag : public StakesTest, public ::testing::WithParamInterface<HelpFlagCase> {};

// The seen case: $20 blackjack buy-in at x10 with $100 in the purse. Whatever ShowHelpMessages
// holds, the game is skipped on its buy-in pass and ends at $85.00; the flag decides only
// whether the player is told.
TEST_P(HelpFlag, NeverDecidesTheGame) {
  const HelpFlagCase& c = GetParam();
  Start(std::string("ShowHelpMessages=") + c.value + "\n");
  ASSERT_NO_FATAL_FAILURE(SitDown(10000, testing_support::Blackjack()));
  game.money = 8000;
  EXPECT_EQ(Frame().size(), 2u);
  EXPECT_EQ(State(), StakesState::Skipped);
  game.money = 8500;
  ASSERT_TRUE(sim.RunFrames(2));
  game.runningMinigame = 0;
  game.moneyNotificationShowing = true;
  ASSERT_TRUE(sim.RunFrames(3));
  EXPECT_EQ(State(), StakesState::Idle);
  EXPECT_EQ(game.money, 8500);
  EXPECT_TRUE(game.moneyHistory.empty());
  EXPECT_EQ(ScreenHistory(sim::ScreenKind::TimedHelp).size(), c.help ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Values, HelpFlag,
    ::testing::Values(HelpFlagCase{"One", "1", true}, HelpFlagCase{"True", "true", true},
                      HelpFlagCase{"Yes", "YES", true},
                      HelpFlagCase{"BadCountsAsDefault", "maybe", true},
                      HelpFlagCase{"Zero", "0", false}, HelpFlagCase{"Off", "Off", false},
                      HelpFlagCase{"No", "no", false}),
    [](const ::testing::TestParamInfo<HelpFlagCase>& tested) { return tested.param.name; });

struct AffordabilityCase {
  const char* multiplier;
  std::int32_t start;
  std::int32_t buyIn;  // negative: the money grew
  StakesState after;
};

void PrintTo(const AffordabilityCase& c, std::ostream* out) {
  *out << "Multiplier=" << c.multiplier << " start " << c.start << " buy-in " << c.buyIn;
}

class Affordability : public StakesTest, public ::testing::WithParamInterface<AffordabilityCase> {};

TEST_P(Affordability, RaisesOnlyWhatThePlayerCouldCover) {
  const AffordabilityCase& c = GetParam();
  Start(std::string("Multiplier=") + c.multiplier + "\n");
  ASSERT_NO_FATAL_FAILURE(SitDown(c.start));
  game.money = static_cast<std::int32_t>(std::int64_t{c.start} - c.buyIn);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(State(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, Affordability,
    ::testing::Values(
        // Multiplier x buy-in may equal the money from before the game, not exceed it.
        AffordabilityCase{"10", 10000, 1000, StakesState::InProgress},
        AffordabilityCase{"10", 10000, 1001, StakesState::Skipped},
        AffordabilityCase{"10", 10000, -500, StakesState::InProgress},
        AffordabilityCase{"2.5", 10000, 5000, StakesState::InProgress},
        AffordabilityCase{"2.5", 10000, 5001, StakesState::Skipped},
        AffordabilityCase{"0.5", 10000, 10000, StakesState::InProgress},
        // Products beyond 32 bits saturate; wrapped they would turn negative and be raised.
        AffordabilityCase{"2147483647", 10000, 2, StakesState::Skipped},
        AffordabilityCase{"-2147483648", 10000, -1, StakesState::Skipped},
        AffordabilityCase{"10", 2000000000, 1000000000, StakesState::Skipped}));

TEST_F(StakesTest, BuyInBeyond32BitsIsSkipped) {
  Start();
  ASSERT_NO_FATAL_FAILURE(SitDown(2000000000));
  game.money = -2000000000;
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Tracker().buyIn(), 2147483647);
  EXPECT_EQ(State(), StakesState::Skipped);
}

// A timer that goes back while the tracker waits (a new session, or jumps of more than 2^31 ms
// in all) would otherwise keep it waiting until the timer came round again.
TEST_F(StakesTest, ATimerThatGoesBackEndsTheWaitForTheNotification) {
  Start();
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 500, 10500));
  game.gameTimer -= 100000;
  EXPECT_EQ(Frame(), Lines{"timeout waiting for money notification"});
  EXPECT_EQ(State(), StakesState::Idle);
}

TEST_F(StakesTest, NotificationTimeoutCountsFromTheEndOfTheGame) {
  Start();
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));
  game.money = 9500;
  ASSERT_TRUE(sim.RunFrame());
  // A long game: far more than the timeout passes between recognition and the end.
  ASSERT_TRUE(sim.RunFrames(300));
  game.money = 12000;
  game.runningMinigame = 0;
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(State(), StakesState::Finished);
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(State(), StakesState::AwaitingNotification);

  game.frameMs = 4999;
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(State(), StakesState::AwaitingNotification);
  game.frameMs = 1;  // exactly 5000 ms since the end
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(State(), StakesState::AwaitingNotification);
  EXPECT_EQ(Frame(), Lines{"timeout waiting for money notification"});
  EXPECT_EQ(State(), StakesState::Idle);

  game.moneyNotificationShowing = true;
  ASSERT_TRUE(sim.RunFrames(3));
  EXPECT_TRUE(game.moneyHistory.empty());
  EXPECT_TRUE(ScreenHistory(sim::ScreenKind::MoneyNotification).empty());
  EXPECT_EQ(game.money, 12000);
}

}  // namespace
