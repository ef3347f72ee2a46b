// Settling a followed game: the notification shown, the money paid or taken, the log line,
// and the two records handed to the game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/stakes_game.h"

namespace {

using testing_support::kGainColour;
using testing_support::StakesTest;

std::uint32_t Red() {
  return sim::NameHash("COLOR_RED");
}

struct PayoutCase {
  const char* name;
  const char* multiplier;
  std::int32_t start;  // money before the game; the buy-in is one cent
  std::int32_t end;    // money when the game ended
  std::int32_t shown;  // cents in the notification
  bool red;
  std::vector<std::int32_t> changes;  // money added (+) or taken (-), in order
  std::string logged;                 // the dollars after "added to player's balance: $"
};

void PrintTo(const PayoutCase& c, std::ostream* out) {
  *out << c.name;
}

class Payout : public StakesTest, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(Payout, ShowsTheMultipliedResultAndPaysTheDifferenceExactly) {
  const PayoutCase& c = GetParam();
  Start(std::string("Multiplier=") + c.multiplier + "\n");
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(c.start, 1, c.end));
  ShowGameNotification();

  const auto shown = FrameScreen(sim::ScreenKind::MoneyNotification);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].amount, c.shown);
  EXPECT_EQ(shown[0].colour, c.red ? Red() : kGainColour);
  EXPECT_EQ(shown[0].displayMs, 1000);
  EXPECT_FALSE(game.moneyNotificationShowing) << "the game's own notification stays";

  std::vector<std::int32_t> changes;
  for (const sim::MoneyChange& change : game.frameMoney) {
    changes.push_back(change.cents);
    if (change.cents > 0) {
      EXPECT_EQ(change.reason, sim::NameHash("ADD_REASON_DEFAULT"));
    }
  }
  EXPECT_EQ(changes, c.changes);
  EXPECT_GE(game.money, 0) << "the balance wrapped";
  const std::vector<std::string> log = LogLines();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "added to player's balance: $" + c.logged);
  EXPECT_EQ(log.back().rfind("tally: this session ", 0), 0u) << "the tally follows the payout";
}

INSTANTIATE_TEST_SUITE_P(
    Results, Payout,
    ::testing::Values(
        PayoutCase{"Win", "10", 10000, 10500, 5000, false, {4500}, "45.000000"},
        PayoutCase{"Loss", "10", 10000, 9500, 5000, true, {-4500}, "-45.000000"},
        PayoutCase{"Zero", "10", 10000, 10000, 0, false, {}, "0.000000"},
        PayoutCase{"MultiplierOne", "1", 10000, 10500, 500, false, {}, "0.000000"},
        PayoutCase{"MultiplierZeroTakesAWinBack", "0", 10000, 10500, 0, false, {-500}, "-5.000000"},
        PayoutCase{"MultiplierZeroGivesALossBack", "0", 10000, 9500, 0, false, {500}, "5.000000"},
        // The loss of 500 becomes 5000: 4500 more is due, but the player holds 500. What the
        // notice and the log show is what the player really lost: 500 in the game, 500 taken.
        PayoutCase{"LossBeyondThePlayersMoney", "10", 1000, 500, 1000, true, {-500}, "-5.000000"},
        PayoutCase{"LossOfAllThatIsLeft", "10", 6000, 5000, 6000, true, {-5000}, "-50.000000"},
        PayoutCase{"LossWithNoMoneyLeft", "10", 1000, 0, 1000, true, {}, "0.000000"},
        // The game keeps the balance in 32 bits: the gain stops at the largest one.
        PayoutCase{"GainStopsAtTheLargestBalance",
                   "2",
                   2000000001,
                   2100000000,
                   147483646,
                   false,
                   {47483647},
                   "474836.468750"},
        PayoutCase{
            "GainWithTheBalanceFull", "2", 2147483000, 2147483647, 647, false, {}, "0.000000"},
        // Whole cents, with no detour through single-precision dollars.
        PayoutCase{"FiveCents", "2", 10000, 10005, 10, false, {5}, "0.050000"},
        PayoutCase{"NinetyNineCents", "2", 10000, 10099, 198, false, {99}, "0.990000"},
        PayoutCase{"BeyondFloatPrecision",
                   "2",
                   100,
                   16777317,
                   33554434,
                   false,
                   {16777217},
                   "167772.156250"},
        // Multiplied results beyond 32 bits saturate and keep their sign.
        PayoutCase{
            "HugeWin", "10", 100, 300000100, 2147483547, false, {1847483547}, "18474834.000000"},
        PayoutCase{"HugeLoss",
                   "10",
                   400000000,
                   100000000,
                   400000000,
                   true,
                   {-100000000},
                   "-1000000.000000"},
        // x0 gives back a loss of 2^31 cents, one more than a call of the money natives carries:
        // it moves in two calls.
        PayoutCase{"MultiplierZeroGivesBackTheLargestLoss",
                   "0",
                   1000,
                   -2147482648,
                   0,
                   false,
                   {2147483647, 1},
                   "21474836.000000"}),
    [](const ::testing::TestParamInfo<PayoutCase>& param) {
      return std::string(param.param.name);
    });

// The records are read through the addresses the plug-in handed over; they are process-wide,
// so they still hold what the game was shown after the frame.
std::vector<std::uint64_t> Slots(std::uint64_t address, std::size_t count) {
  std::vector<std::uint64_t> slots(count);
  std::memcpy(slots.data(), reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address)),
              count * sizeof(std::uint64_t));
  return slots;
}

TEST_F(StakesTest, NotificationRecordsHoldExactlyTheirFields) {
  Start();
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 500, 10500));
  ShowGameNotification();

  const auto texts = FrameCalls(testing_support::kComposeTextCall);
  ASSERT_EQ(texts.size(), 1u);
  ASSERT_EQ(texts[0].args.size(), 3u);
  EXPECT_EQ(texts[0].args[0], 2u);
  EXPECT_EQ(texts[0].texts.at(1), "CASH_STRING");
  EXPECT_EQ(texts[0].args[2], 5000u);
  const std::uint64_t cash = texts[0].result[0];

  const auto shows = FrameCalls(testing_support::kShowCashNotificationCall);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_EQ(shows[0].args.size(), 3u);
  EXPECT_EQ(shows[0].args[2], 1u);
  EXPECT_EQ(Slots(shows[0].args[0], 4), (std::vector<std::uint64_t>{1000, 0, 0, 0}));
  const std::vector<std::uint64_t> content = Slots(shows[0].args[1], 9);
  EXPECT_EQ(content[0], 0u);
  EXPECT_EQ(content[1], cash);
  EXPECT_STREQ(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(content[2])),
               "ITEMTYPE_TEXTURES");
  EXPECT_EQ(content[3], 0x6D31416Eu);
  EXPECT_EQ(content[4], 0u);
  EXPECT_EQ(content[5], kGainColour);
  EXPECT_EQ(content[6], 0u);
  EXPECT_EQ(content[7], 0u);
  EXPECT_EQ(content[8], cash);

  // A second game, a loss: the same records, rewritten in place.
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 500, 9000));
  ShowGameNotification();
  const auto again = FrameCalls(testing_support::kShowCashNotificationCall);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].args[0], shows[0].args[0]);
  EXPECT_EQ(again[0].args[1], shows[0].args[1]);
  const std::vector<std::uint64_t> lossContent = Slots(again[0].args[1], 9);
  EXPECT_EQ(lossContent[5], Red());
  EXPECT_EQ(FrameCalls(testing_support::kComposeTextCall).at(0).args.at(2), 10000u);
}

TEST_F(StakesTest, PayoutTalksToTheGameInOrderWithEveryHashObtainedFirst) {
  using namespace testing_support;
  struct Game {
    std::int32_t end;
    std::vector<std::uint64_t> calls;
  };
  // The game timer comes second: with no pad in use a pass in a game times the look at the
  // empty pad slots.
  const Game games[] = {
      {10500,
       {kPlayerCharacterCall, kGameTimerCall, kNotificationShowingCall, kRemoveNotificationCall,
        kPlayerMoneyCall, kComposeTextCall, kShowCashNotificationCall, kNameHashCall,
        kAddMoneyCall}},
      {9500,
       {kPlayerCharacterCall, kGameTimerCall, kNotificationShowingCall, kRemoveNotificationCall,
        kPlayerMoneyCall, kNameHashCall, kComposeTextCall, kShowCashNotificationCall,
        kRemoveMoneyCall}},
  };
  Start();
  for (const Game& played : games) {
    SCOPED_TRACE(played.end);
    ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 500, played.end));
    ShowGameNotification();
    EXPECT_EQ(FrameHashes(), played.calls);
    const auto removal = FrameCalls(kRemoveNotificationCall);
    ASSERT_EQ(removal.size(), 1u);
    EXPECT_EQ(removal[0].args, (std::vector<std::uint64_t>{7, 1, 1}));
    ASSERT_TRUE(sim.RunFrame());
  }
}

}  // namespace
