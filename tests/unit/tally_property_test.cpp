// Random sequences of games, settled, timed out, skipped, left and across session reloads:
// after every game the session figures are the sum of the rows the session wrote, and the rows'
// `added` column is all the money the plug-in moved in the simulated game.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "stakes/tally.h"
#include "support/stakes_game.h"

namespace {

using testing_support::StakesTest;

struct Rows {
  std::int64_t games = 0;
  std::int64_t added = 0;
  std::int64_t total = 0;
};

// "-35.50" -> -3550, read here on its own rather than by the plug-in's reader.
std::int64_t Cents(const std::string& dollars) {
  std::string digits = dollars;
  digits.erase(digits.find('.'), 1);
  return std::stoll(digits);
}

class TallyProperty : public StakesTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  Rows WrittenRows() const {
    Rows rows;
    std::ifstream file(folder / "Quillmore-history.csv", std::ios::binary);
    for (std::string line; std::getline(file, line);) {
      EXPECT_EQ(line.back(), '\r') << line;
      if (line.rfind("time,", 0) == 0) continue;
      std::vector<std::string> columns;
      std::istringstream fields(line.substr(0, line.size() - 1));
      for (std::string field; std::getline(fields, field, ',');) columns.push_back(field);
      EXPECT_EQ(columns.size(), 8u) << line;
      if (columns.size() != 8) continue;
      ++rows.games;
      rows.added += Cents(columns[5]);
      rows.total += Cents(columns[6]);
    }
    return rows;
  }

  std::int64_t MovedByThePlugin() const {
    std::int64_t moved = 0;
    for (const sim::MoneyChange& change : game.moneyHistory) moved += change.cents;
    return moved;
  }

  std::int32_t Uniform(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
  }

  // One game from Idle back to Idle, ended in one of five ways.
  void PlayGame() {
    const std::uint64_t minigames[] = {testing_support::Poker(), testing_support::Blackjack(),
                                       testing_support::Dominoes(),
                                       testing_support::FiveFingerFillet()};
    const int ending = Uniform(0, 9);  // 0 times out, 1 leaves before the buy-in, 2 reloads
    if (ending == 2) {
      sim.ReloadSession();
      ASSERT_TRUE(sim.RunFrame());
    }
    game.money = Uniform(100, 2000000);
    ASSERT_TRUE(sim.RunFrame());
    game.runningMinigame = minigames[Uniform(0, 3)];
    ASSERT_TRUE(sim.RunFrame());
    if (ending != 1) {
      // Sometimes more than a multiplied buy-in can cover: the game is skipped.
      const std::int32_t buyIn = Uniform(1, game.money / Uniform(1, 12));
      game.money -= buyIn;
      ASSERT_TRUE(sim.RunFrame());
      game.money += Uniform(0, 3 * buyIn);
    }
    game.runningMinigame = 0;
    ASSERT_TRUE(sim.RunFrames(2));
    if (ending == 0) {
      ASSERT_TRUE(PassGameTime(5100));
    } else {
      game.moneyNotificationShowing = true;
      ASSERT_TRUE(sim.RunFrame());
      game.moneyNotificationShowing = false;
    }
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_EQ(State(), quillmore::StakesState::Idle);
  }

  std::mt19937 random_{GetParam()};
};

TEST_P(TallyProperty, SessionFiguresAreTheRowsWrittenAndAddedIsTheMoneyMoved) {
  const char* const inis[] = {"Multiplier=10\n", "Multiplier=0\n", "Multiplier=1\n",
                              "Multiplier=3\nPokerMultiplier=25\nDominoesMultiplier=0\n"};
  Start(inis[GetParam() % 4]);
  std::int64_t settled = 0;
  for (int played = 0; played < 40; ++played) {
    SCOPED_TRACE("game " + std::to_string(played + 1));
    ASSERT_NO_FATAL_FAILURE(PlayGame());
    const quillmore::TallyFigures session = Plugin().tally.SessionFigures();
    const Rows rows = WrittenRows();
    ASSERT_EQ(session.games, rows.games);
    ASSERT_EQ(session.cents, rows.total);
    ASSERT_EQ(rows.added, MovedByThePlugin());
    settled = session.games;
  }
  EXPECT_GT(settled, 10) << "too few games settled to show anything";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TallyProperty,
                         ::testing::Values(1u, 2u, 3u, 4u, 17u, 42u, 1234u, 987654u));

}  // namespace
