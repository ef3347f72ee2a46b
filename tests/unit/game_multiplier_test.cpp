// Which multiplier holds for a game, what a multiplier below 0 does, and the announcement of
// raised stakes at the buy-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/stakes_game.h"

namespace {

using quillmore::StakesState;
using testing_support::Blackjack;
using testing_support::Dominoes;
using testing_support::FiveFingerFillet;
using testing_support::Poker;
using testing_support::StakesTest;
using Lines = std::vector<std::string>;

// Plays short simulated games under different settings texts and checks what the plug-in logs,
// shows and pays. The three tests are driven by tables: a row's ini text goes to Start, the test
// then changes the simulated game's money and minigame fields by hand, and the plug-in reacts when
// the next frames run. A field must therefore be set before the frame that is to notice it.
// Amounts are in cents while the log writes dollars, so the line below belongs to a buy-in of 1
// cent, which the first two tests use.
const std::string kBuyInLine = "minigame started. buy in: $0.010000";
const std::string kBelowZeroHelp =
    "The stakes multiplier in Quillmore.ini is below 0, so the original amounts will remain in "
    "place.";

// One game to play and the factor expected for it. An empty line means that only the buy-in line
// is compared.
struct MultiplierCase {
  const char* name;
  std::string ini;
  // A function instead of a value, so the minigame is asked for when the test runs and not while
  // the table is being built.
  std::uint64_t (*minigame)();
  std::int32_t factor;              // the multiplier that holds for the game
  std::optional<std::string> line;  // the line after the buy-in line naming its setting
};

void PrintTo(const MultiplierCase& c, std::ostream* out) {
  *out << c.name;
}

// StakesTest is already a test fixture, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class GameMultiplier : public StakesTest, public ::testing::WithParamInterface<MultiplierCase> {};

// A game of 100 cents: the buy-in of 1 cent is checked and the result paid with one factor.
TEST_P(GameMultiplier, HoldsForTheBuyInAndThePayout) {
  const MultiplierCase& c = GetParam();
  Start(c.ini);
  // Taken after Start, so the lines logged while starting are not counted.
  const std::size_t mark = LogLines().size();
  // Start at 100000, pay 1, end at 100099: the game itself hands back 100, a net win of 99. The
  // macro is needed because a failed ASSERT inside the helper returns only from the helper.
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(100000, 1, 100099, c.minigame()));
  ShowGameNotification();

  Lines expected = {kBuyInLine};
  if (c.line) expected.push_back(*c.line);
  const Lines lines = LogLinesSince(mark);
  // Guards the iterators below, which would otherwise run past the end of a shorter log.
  ASSERT_GE(lines.size(), 1 + expected.size());
  // The first line since the mark comes before the buy-in line and is skipped. Lines after the
  // expected ones are not compared.
  EXPECT_EQ(
      Lines(lines.begin() + 1, lines.begin() + 1 + static_cast<std::ptrdiff_t>(expected.size())),
      expected);
  EXPECT_EQ(Tracker().factor(), c.factor);
  const auto shown = ScreenHistory(sim::ScreenKind::MoneyNotification);
  ASSERT_EQ(shown.size(), 1u);
  // The notification shows the whole multiplied result, not just the part added: 990 for the
  // default factor of 10.
  EXPECT_EQ(shown[0].amount, 99 * c.factor);
  // The game has already moved 99 itself, so the plug-in adds the other factor - 1 shares. With
  // factor 10 that is 891, and 100099 + 891 = 100990.
  EXPECT_EQ(game.money, 100000 + 99 * c.factor);
}

// The Dominoes row shows that a fraction is cut off and not rounded: 4.9 holds as 4, so the result
// is 4 * 99 = 396.
INSTANTIATE_TEST_SUITE_P(
    Settings, GameMultiplier,
    ::testing::Values(
        MultiplierCase{"DefaultMultiplier", "", Poker, 10, std::nullopt},
        MultiplierCase{"MultiplierWhenTheMinigameHasNone", "Multiplier=3\nPokerMultiplier=5\n",
                       Blackjack, 3, std::nullopt},
        MultiplierCase{"Poker", "Multiplier=3\nPokerMultiplier=5\n", Poker, 5,
                       "multiplier for this game: 5 (PokerMultiplier)"},
        MultiplierCase{"Blackjack", "BlackjackMultiplier=2\n", Blackjack, 2,
                       "multiplier for this game: 2 (BlackjackMultiplier)"},
        MultiplierCase{"Dominoes", "DominoesMultiplier=4.9\n", Dominoes, 4,
                       "multiplier for this game: 4 (DominoesMultiplier)"},
        MultiplierCase{"FiveFingerFillet", "FiveFingerFilletMultiplier=1\n", FiveFingerFillet, 1,
                       "multiplier for this game: 1 (FiveFingerFilletMultiplier)"},
        // The minigame's own setting replaces Multiplier even when Multiplier could not be read.
        MultiplierCase{"OwnSettingOverABadMultiplier", "Multiplier=lots\nPokerMultiplier=2\n",
                       Poker, 2, "multiplier for this game: 2 (PokerMultiplier)"}),
    [](const ::testing::TestParamInfo<MultiplierCase>& tested) { return tested.param.name; });

// The log lists everything written in the frame that sees the buy-in, compared in full; help tells
// whether the player also gets the message on screen.
struct BelowZeroCase {
  const char* name;
  std::string ini;
  Lines log;  // from the buy-in line on
  bool help;
};

void PrintTo(const BelowZeroCase& c, std::ostream* out) {
  *out << c.name;
}

class BelowZero : public StakesTest, public ::testing::WithParamInterface<BelowZeroCase> {};

// A negative multiplier would turn a win into a loss: the game keeps its own stakes.
TEST_P(BelowZero, LeavesTheGameAlone) {
  const BelowZeroCase& c = GetParam();
  Start(c.ini);
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));
  // The drop from 10000 to 9999 is the buy-in, noticed in the frame run on the next line.
  game.money = 9999;
  EXPECT_EQ(Frame(), c.log);
  EXPECT_EQ(State(), StakesState::Skipped);
  // The help is looked for one frame after the log lines, so this extra frame is needed before the
  // screen is read.
  ASSERT_TRUE(sim.RunFrame());
  const auto help = ScreenHistory(sim::ScreenKind::TimedHelp);
  if (c.help) {
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].text, kBelowZeroHelp);
    EXPECT_EQ(help[0].displayMs, 10000);
  } else {
    EXPECT_TRUE(help.empty());
  }

  // The game now ends with a win by its own rules and shows its own notification. A factor of -3
  // applied to the net 500 would leave 10000 - 1500 = 8500.
  game.money = 10500;
  game.runningMinigame = 0;
  game.moneyNotificationShowing = true;
  ASSERT_TRUE(sim.RunFrames(3));
  EXPECT_EQ(State(), StakesState::Idle);
  EXPECT_TRUE(game.moneyNotificationShowing) << "the game's own notification stays";
  // The test's direct writes to game.money do not enter this history, so an empty one means that
  // the plug-in moved nothing.
  EXPECT_TRUE(game.moneyHistory.empty());
  EXPECT_TRUE(ScreenHistory(sim::ScreenKind::MoneyNotification).empty());
  EXPECT_EQ(game.money, 10500);
}

// In the MinigameMultiplier row the general multiplier is left at its default: the sign is checked
// on the factor that holds for the game, after the minigame's own setting has replaced Multiplier.
INSTANTIATE_TEST_SUITE_P(
    Settings, BelowZero,
    ::testing::Values(
        BelowZeroCase{"MinusThree",
                      "Multiplier=-3\n",
                      {kBuyInLine, "the multiplier is below 0 (-3). skipping this game..."},
                      true},
        // Two equals signs store the empty value, which reads as -1.
        BelowZeroCase{"EmptyValue",
                      "Multiplier==\n",
                      {kBuyInLine, "the multiplier is below 0 (-1). skipping this game..."},
                      true},
        BelowZeroCase{"QuietWithoutHelpMessages",
                      "Multiplier=-3\nShowHelpMessages=0\n",
                      {kBuyInLine, "the multiplier is below 0 (-3). skipping this game..."},
                      false},
        BelowZeroCase{"MinigameMultiplier",
                      "PokerMultiplier=-2\n",
                      {kBuyInLine, "multiplier for this game: -2 (PokerMultiplier)",
                       "the multiplier is below 0 (-2). skipping this game..."},
                      true}),
    [](const ::testing::TestParamInfo<BelowZeroCase>& tested) { return tested.param.name; });

// One buy-in from a balance of 10000 and the announcements expected for it; an empty list means
// that none may appear.
struct AnnounceCase {
  const char* name;
  std::string ini;
  std::int32_t buyIn;
  Lines announced;
};

void PrintTo(const AnnounceCase& c, std::ostream* out) {
  *out << c.name;
}

class Announcement : public StakesTest, public ::testing::WithParamInterface<AnnounceCase> {};

// Whether a game is raised depends on the buy-in too: 100 at x25 needs 2500 and fits the balance
// of 10000, while 5000 at the default x10 would need 50000, so that game is not announced.
TEST_P(Announcement, IsShownOnlyForARaisedGame) {
  const AnnounceCase& c = GetParam();
  Start(c.ini);
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));
  game.money = 10000 - c.buyIn;
  ASSERT_TRUE(sim.RunFrame());
  for (const sim::ScreenItem& item : FrameScreen(sim::ScreenKind::TimedHelp)) {
    // rfind with position 0 can match only at the start of the text, so this is a test for a
    // prefix.
    EXPECT_NE(item.text.rfind("Stakes raised", 0), 0u) << "queued for the next pass";
  }
  ASSERT_TRUE(sim.RunFrames(2));
  Lines announced;
  for (const sim::ScreenItem& item : ScreenHistory(sim::ScreenKind::TimedHelp)) {
    // The shorter prefix takes in both wordings, "Stakes raised" and "Stakes set to x0". Other
    // help is passed over, such as the warning about a multiplier below 0, which begins with "The
    // stakes".
    if (item.text.rfind("Stakes ", 0) != 0) continue;
    announced.push_back(item.text);
    EXPECT_EQ(item.displayMs, 5000);
  }
  // Comparing the whole list also catches an announcement made twice.
  EXPECT_EQ(announced, c.announced);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Announcement,
    ::testing::Values(
        AnnounceCase{"OffByDefault", "", 100, {}},
        AnnounceCase{"On", "AnnounceStakes=1\n", 100, {"Stakes raised x10 for this game."}},
        AnnounceCase{"WithTheMinigamesMultiplier",
                     "AnnounceStakes=1\nPokerMultiplier=25\n",
                     100,
                     {"Stakes raised x25 for this game."}},
        AnnounceCase{"NotForAnUnaffordableGame", "AnnounceStakes=1\n", 5000, {}},
        AnnounceCase{"NotForAMultiplierBelowZero", "AnnounceStakes=1\nMultiplier=-1\n", 100, {}},
        // x1 raises nothing; x0 undoes the result, which the player must hear of.
        AnnounceCase{"NotForOne", "AnnounceStakes=1\nMultiplier=1\n", 100, {}},
        AnnounceCase{"ZeroIsAWarning",
                     "AnnounceStakes=1\nMultiplier=0\n",
                     100,
                     {"Stakes set to x0: this game's result will be undone."}},
        AnnounceCase{
            "Two", "AnnounceStakes=1\nMultiplier=2\n", 100, {"Stakes raised x2 for this game."}},
        AnnounceCase{"AWord", "AnnounceStakes=Yes\n", 100, {"Stakes raised x10 for this game."}},
        // A mistake in an optional setting must not hold the stakes up: it counts as its
        // default, off.
        AnnounceCase{"BadValueCountsAsDefault", "AnnounceStakes=maybe\n", 100, {}}),
    [](const ::testing::TestParamInfo<AnnounceCase>& tested) { return tested.param.name; });

}  // namespace
