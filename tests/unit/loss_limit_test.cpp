// The session loss limit: the buy-in's rules in their order, when the limit is reached and when
// it is lifted, and its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stakes/loss_limit.h"
#include "stakes/tracker.h"

namespace {

using quillmore::BuyInDecision;
using quillmore::GameMultiplier;

// Amounts are in cents and the buy-in is the one before scaling: 2000 at factor 10 costs 20000, or
// $200.00. The reached flag is given apart from the total because a win can lift the total while
// the limit stays reached.
struct BuyInCase {
  const char* what;
  std::int32_t factor;
  bool readable;
  std::int64_t buyIn;
  std::int32_t startMoney;
  std::int64_t limit;  // cents
  std::int64_t total;  // this session's, in cents
  bool reached;
  BuyInDecision decision;
};

// The room left is limit plus total. With a limit of 50000 and a total of -30000 it is 20000,
// which x10 of 2000 just fits; at -30001 it is 19999 and the buy-in is refused. At a total of
// -50000 even a buy-in of 0 gets LossLimitReached, not PastLossLimit. In the last row the room is
// 1999999 against a scaled 2000000, one cent short, which needs 64-bit sums to see.
const BuyInCase kBuyInCases[] = {
    {"no limit", 10, true, 2000, 100000, 0, -90000, false, BuyInDecision::Raise},
    {"well inside the limit", 10, true, 2000, 100000, 50000, 0, false, BuyInDecision::Raise},
    {"the buy-in takes it exactly to the limit", 10, true, 2000, 100000, 50000, -30000, false,
     BuyInDecision::Raise},
    {"a cent past the limit", 10, true, 2000, 100000, 50000, -30001, false,
     BuyInDecision::PastLossLimit},
    {"a session in profit leaves more", 10, true, 2000, 100000, 50000, 5000, false,
     BuyInDecision::Raise},
    {"at minus the limit", 10, true, 0, 100000, 50000, -50000, false,
     BuyInDecision::LossLimitReached},
    {"reached, though a win lifted the total", 2, true, 100, 100000, 50000, 1000, true,
     BuyInDecision::LossLimitReached},
    {"x1 is left as it is", 1, true, 2000, 100000, 50000, -60000, true, BuyInDecision::Raise},
    {"x0 with room left", 0, true, 2000, 100000, 50000, -40000, false, BuyInDecision::Raise},
    {"x0 once reached", 0, true, 2000, 100000, 50000, -40000, true,
     BuyInDecision::LossLimitReached},
    {"the player's money comes first", 10, true, 2000, 1000, 50000, -60000, true,
     BuyInDecision::Unaffordable},
    {"a bad multiplier comes first", 0, false, 2000, 100000, 50000, -60000, true,
     BuyInDecision::NotWholeNumber},
    {"below 0 comes first", -2, true, 2000, 100000, 50000, -60000, true, BuyInDecision::BelowZero},
    // x100 of $21,474,836.47 is beyond 32 bits: saturated, it would fit under this limit.
    {"a scaled buy-in beyond 32 bits", 100, true, 2147483647, 2147483647,
     std::int64_t{2147483647} * 100 - 1, 0, false, BuyInDecision::PastLossLimit},
    {"the largest limit", 2, true, 1000000, 100000000, std::int64_t{2147483647} * 100,
     -std::int64_t{2147483647} * 100 + 1999999, false, BuyInDecision::PastLossLimit},
};

// Several rows break two rules at once to pin the order: an unreadable or negative multiplier and
// too little money are reported ahead of a reached limit. A factor of 1 changes nothing, so it
// passes even then, whereas x0 is still refused once the limit is reached.
TEST(LossLimit, TheBuyInRuleComesAfterTheOthers) {
  for (const BuyInCase& c : kBuyInCases) {
    SCOPED_TRACE(c.what);
    GameMultiplier multiplier;
    multiplier.factor = c.factor;
    multiplier.readable = c.readable;
    EXPECT_EQ(
        quillmore::DecideBuyIn(multiplier, c.buyIn, c.startMoney, c.limit, c.total, c.reached),
        c.decision);
  }
}

// One step of a session: a reading (the limit as read) or a payout (the total after it).
struct Step {
  // Selects the method under test: true calls LossLimit::Read, false calls Count. The difference
  // matters because a payout can reach the limit but not lift it.
  bool reading;
  std::int64_t limit;
  std::int64_t total;
  bool told;     // this step reaches the limit, and says so
  bool reached;  // after it
};

// The steps act on one LossLimit in order, so a later step's expectation depends on those before
// it.
struct SessionCase {
  const char* what;
  std::vector<Step> steps;
};

// Lifting compares a new limit with the one that was reached, not with the last one read. In the
// last session the limit is reached at 50000; readings of 20000 and then 40000 leave it reached
// although the second is a rise, and 50001 lifts it. The new limit must also leave room: 51000
// against a total of -51200 does not lift, while 60000 does.
const SessionCase kSessionCases[] = {
    {"never reached", {{true, 50000, 0, false, false}, {false, 50000, -49999, false, false}}},
    {"reached by a payout, a win does not lift it",
     {{true, 50000, 0, false, false},
      {false, 50000, -51200, true, true},
      {false, 50000, 2000, false, true},
      {true, 50000, 2000, false, true}}},
    {"reached exactly at minus the limit", {{false, 50000, -50000, true, true}}},
    {"no limit is never reached", {{false, 0, -900000, false, false}}},
    {"a reading that lowers the limit past the total",
     {{true, 50000, -30000, false, false}, {true, 20000, -30000, true, true}}},
    {"a reading of 0 lifts it",
     {{false, 50000, -51200, true, true},
      {true, 0, -51200, false, false},
      {true, 50000, -51200, true, true}}},
    {"a higher limit with the total above minus it lifts it",
     {{false, 50000, -51200, true, true}, {true, 60000, -51200, false, false}}},
    {"a higher limit the total is still past does not",
     {{false, 50000, -51200, true, true}, {true, 51000, -51200, false, true}}},
    {"a lower limit, then one still below the reached one, does not",
     {{false, 50000, -51200, true, true},
      {false, 50000, 100000, false, true},
      {true, 20000, 100000, false, true},
      {true, 40000, 100000, false, true},
      {true, 50001, 100000, false, false}}},
};

TEST(LossLimit, ReachedAtAPayoutOrAReadingAndLiftedOnlyByAReading) {
  for (const SessionCase& c : kSessionCases) {
    SCOPED_TRACE(c.what);
    // A new object for each session, so that no reached state carries over between cases.
    quillmore::LossLimit limit;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i + 1));
      const Step& step = c.steps[i];
      // Both calls return true just for the step that newly reaches the limit, which is the moment
      // to tell the player.
      const bool told =
          step.reading ? limit.Read(step.limit, step.total) : limit.Count(step.limit, step.total);
      EXPECT_EQ(told, step.told);
      // Checked apart from the return value, since the state stays true on later steps that return
      // false. After a lift by a reading of 0, a reading of 50000 with the total still at -51200
      // reaches it anew and is told again.
      EXPECT_EQ(limit.reached(), step.reached);
    }
  }
}

TEST(LossLimit, TextsWriteAmountsAsTheTallyDoes) {
  // The limit is written without a sign, the session total with one: -51200 cents becomes
  // -$512.00.
  EXPECT_EQ(quillmore::LimitReachedLogLine(50000, -51200),
            "session loss limit of $500.00 reached (this session -$512.00)");
  const quillmore::Texts english;
  // What each adds, after a sentence that was there before it.
  const auto added = [&](auto add) {
    // A sentence is put in first so that the tested text has to bring its own leading space; the
    // prefix is then cut off by its length.
    quillmore::ScreenText text;
    text.Add(english, quillmore::TextId::StakesAwaySentence,
             {{quillmore::Placeholder::Multiplier, "5"}});
    add(text);
    // Copied into a string because the view refers to the local text, which is gone once the
    // lambda returns.
    return std::string(text.view().substr(std::string_view("Stakes: x5.").size()));
  };
  // The total is positive on purpose: after a win the limit can still be reached, and the help
  // then shows the session as +$20.00.
  EXPECT_EQ(added([&](quillmore::ScreenText& t) {
              quillmore::AddLimitReachedHelp(t, english, 50000, 2000);
            }),
            " Your session loss limit of $500.00 is reached (this session +$20.00): Quillmore "
            "leaves the stakes alone until the game is restarted or the limit is raised.");
  // The amount left is 50000 - 48000 = 2000 cents, written as $20.00.
  EXPECT_EQ(added([&](quillmore::ScreenText& t) {
              quillmore::AddLimitTooClose(t, english, 50000, -48000);
            }),
            " Only $20.00 is left of your session loss limit of $500.00, so this game is played "
            "at its own stakes.");
  struct Case {
    std::int64_t limit, total;
    bool reached;
    std::string tally, announcement;
  };
  // What is left is limit plus total, so a profit adds to it: 50000 + 5000 gives $550.00. A
  // reached limit drops the amount. With a limit of 0 both texts are empty, even when the reached
  // flag is set.
  const Case cases[] = {
      {50000, 5000, false, " Loss limit: $550.00 left of $500.00.",
       " $550.00 left of your loss limit."},
      {50000, -35000, false, " Loss limit: $150.00 left of $500.00.",
       " $150.00 left of your loss limit."},
      {50000, -51200, true, " Loss limit of $500.00 reached.", " Loss limit reached."},
      {0, -51200, true, "", ""},
      {0, -35000, false, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(added([&](quillmore::ScreenText& t) {
                quillmore::AddLimitTally(t, english, c.limit, c.total, c.reached);
              }),
              c.tally);
    EXPECT_EQ(added([&](quillmore::ScreenText& t) {
                quillmore::AddLimitAnnouncement(t, english, c.limit, c.total, c.reached);
              }),
              c.announcement);
  }
}

}  // namespace
