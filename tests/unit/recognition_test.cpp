// Which minigame runs: one query and one name hash per name, in a fixed order, compared as
// 64-bit values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/stakes_game.h"

namespace {

using quillmore::StakesState;
using namespace testing_support;

// A name's place in this list decides how many queries finding it takes: the search stops at a
// match, so Dominoes, third here, costs three.
const std::vector<std::string> kNamesInQueryOrder = {
    "MINIGAMEPOKER", "MinigameBlackjack", "MinigameDominoes", "MinigameFiveFingerFillet"};

// The calls of one recognition that asked about the first `names` names.
std::vector<std::uint64_t> Queries(std::size_t names) {
  // Each name costs a query followed by a hash, so Queries(2) is query, hash, query, hash.
  std::vector<std::uint64_t> calls;
  for (std::size_t i = 0; i < names; ++i) {
    calls.push_back(kRunningMinigameCall);
    calls.push_back(kNameHashCall);
  }
  return calls;
}

// The first list is taken by value and extended, so the caller's vector stays unchanged.
std::vector<std::uint64_t> Concat(std::vector<std::uint64_t> a,
                                  const std::vector<std::uint64_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class RecognitionTest : public StakesTest {
 protected:
  // Checks the texts that were hashed as well as the number of calls, which catches two names
  // swapped in order. It fits a frame with a single recognition; a frame that runs it twice hashes
  // the names twice and would not match. The count must not exceed the four names in the list.
  void ExpectQueriesAsked(std::size_t names) {
    const auto queries = FrameCalls(kRunningMinigameCall);
    for (const sim::CallRecord& query : queries) {
      EXPECT_EQ(query.args, std::vector<std::uint64_t>{4});
    }
    std::vector<std::string> hashed;
    for (const sim::CallRecord& hash : FrameCalls(kNameHashCall))
      hashed.push_back(hash.texts.at(0));
    EXPECT_EQ(hashed, std::vector<std::string>(
                          kNamesInQueryOrder.begin(),
                          kNamesInQueryOrder.begin() + static_cast<std::ptrdiff_t>(names)));
  }
};

TEST_F(RecognitionTest, NoMinigameAsksAboutAllFourNamesEveryFrame) {
  Start();
  game.money = 777;
  // Repeated frames show that a fruitless search is not remembered: the next frame asks again from
  // the first name.
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(sim.RunFrame());
    // The money is read after the search has come up empty, so its place at the end of the list is
    // part of what is checked.
    EXPECT_EQ(FrameHashes(), Concat(Concat({kPlayerCharacterCall, kGameTimerCall}, Queries(4)),
                                    {kPlayerMoneyCall}))
        << "the game timer tells whether the settings file is due for a look";
    ExpectQueriesAsked(4);
    EXPECT_EQ(State(), StakesState::Idle);
  }
}

struct Minigame {
  const char* name;
  // A function rather than a value, called in the test body to get the answer the simulated query
  // gives.
  std::uint64_t (*answer)();
  // The number in the log line, which does not follow the query order: Blackjack is asked second
  // but has id 3.
  int id;
  std::size_t queries;
};

void PrintTo(const Minigame& m, std::ostream* out) {
  *out << m.name;
}

class EachMinigame : public RecognitionTest, public ::testing::WithParamInterface<Minigame> {};

TEST_P(EachMinigame, IsFoundAfterItsQueriesAndLoggedWithItsId) {
  const Minigame& m = GetParam();
  Start();
  game.money = 10000;
  // One frame without a minigame comes first, so the next frame sees the game start from Idle.
  ASSERT_TRUE(sim.RunFrame());
  game.runningMinigame = m.answer();
  // Idle recognises twice: once to find the game, once for the id it logs.
  ASSERT_TRUE(sim.RunFrame());
  // For Dominoes this is 2 * 3 = 6 queries in the one frame.
  EXPECT_EQ(FrameCalls(kRunningMinigameCall).size(), 2 * m.queries);
  EXPECT_EQ(LogLines().back(),
            "minigame is starting (" + std::to_string(m.id) + "). player balance: $100.000000");
  // The balance falls by 100 cents, which the tracker takes as the buy-in and moves on to
  // InProgress.
  game.money = 9900;
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(State(), StakesState::InProgress);

  // A further frame, once the game is in progress, recognises it just once, so the exact call list
  // can be compared.
  ASSERT_TRUE(sim.RunFrame());
  // In a game with no pad in use, the timer read times the look at the empty pad slots.
  EXPECT_EQ(FrameHashes(),
            Concat({kPlayerCharacterCall, kGameTimerCall, kPlayerMoneyCall}, Queries(m.queries)));
  ExpectQueriesAsked(m.queries);
  EXPECT_EQ(State(), StakesState::InProgress);
}

INSTANTIATE_TEST_SUITE_P(Minigames, EachMinigame,
                         ::testing::Values(Minigame{"Poker", Poker, 1, 1},
                                           Minigame{"Blackjack", Blackjack, 3, 2},
                                           Minigame{"Dominoes", Dominoes, 4, 3},
                                           Minigame{"FiveFingerFillet", FiveFingerFillet, 2, 4}),
                         [](const ::testing::TestParamInfo<Minigame>& param) {
                           return std::string(param.param.name);
                         });

struct Answer {
  const char* name;
  std::uint64_t value;
  bool recognised;
};

void PrintTo(const Answer& a, std::ostream* out) {
  *out << a.name;
}

class QueryAnswer : public RecognitionTest, public ::testing::WithParamInterface<Answer> {};

// The query answers with 64 bits and a name hash has 32. An answer whose lower half matches must
// still be refused when any upper bit is set, which a comparison cut to 32 bits would miss.
TEST_P(QueryAnswer, MatchesOnlyAHashWidenedWithZeros) {
  const Answer& a = GetParam();
  Start();
  game.money = 10000;
  ASSERT_TRUE(sim.RunFrame());
  game.runningMinigame = a.value;
  ASSERT_TRUE(sim.RunFrame());
  if (a.recognised) {
    // No buy-in has been paid yet, so a recognised game stops at this state.
    EXPECT_EQ(State(), StakesState::AwaitingBuyIn);
  } else {
    EXPECT_EQ(State(), StakesState::Idle);
    // A refused answer does not end the search early: the remaining names are still asked about.
    ExpectQueriesAsked(4);
  }
}

// The blackjack hash has its top bit set, so a sign-extending comparison would accept the
// answer with all upper bits set.
INSTANTIATE_TEST_SUITE_P(
    Answers, QueryAnswer,
    ::testing::Values(Answer{"Blackjack", Blackjack(), true},
                      Answer{"BlackjackSignExtended", 0xFFFFFFFF00000000ull | Blackjack(), false},
                      Answer{"PokerWithBit32", (1ull << 32) | Poker(), false},
                      Answer{"FiveFingerFilletWithTopBit", (1ull << 63) | FiveFingerFillet(),
                             false},
                      Answer{"Unrelated", 0x12345678ull, false}),
    [](const ::testing::TestParamInfo<Answer>& param) { return std::string(param.param.name); });

// The sign-extended case depends on this. With the top bit clear, sign extension would give the
// same value as widening with zeros, and that case would no longer tell the two comparisons apart.
TEST(RecognitionHashes, BlackjackHashHasItsTopBitSet) {
  EXPECT_GE(Blackjack(), 0x80000000ull);
}

}  // namespace
