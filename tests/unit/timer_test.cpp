/*
 * Sets the simulated game timer by hand and checks that GameStopwatch reports the time since its
 * construction or last Restart.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "base/game_timer.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::GameStopwatch;
using testing_support::PluginTest;

TEST_F(PluginTest, StopwatchMeasuresGameTimeAcrossTheTimersOverflow) {
  constexpr std::int32_t kMax = 2147483647;
  constexpr std::int32_t kMin = -kMax - 1;
  // From kMax - 10 to kMin + 20 is 10 ms up to kMax, 1 across the wrap and 20 beyond: 31. A timer
  // gone back reads negative.
  const struct {
    std::int32_t start;
    std::int32_t now;
    std::int32_t elapsed;
  } cases[] = {
      {100000, 100033, 33}, {100000, 100000, 0}, {kMax - 10, kMin + 20, 31},
      {kMax, kMin, 1},      {-5, 5, 10},         {-1, -2, -1},
  };
  for (const auto& c : cases) {
    game.gameTimer = c.start;
    const GameStopwatch stopwatch;
    game.gameTimer = c.now;
    EXPECT_EQ(stopwatch.ElapsedMs(), c.elapsed) << c.start << " -> " << c.now;
    EXPECT_EQ(stopwatch.ElapsedMs(), c.elapsed) << "read again without the timer moving";
  }
}

TEST_F(PluginTest, StopwatchCountsFromItsRestart) {
  game.gameTimer = 1000;
  GameStopwatch stopwatch;
  game.gameTimer = 4000;
  // Without the restart the reading would be 3250, counted from 1000.
  stopwatch.Restart();
  game.gameTimer = 4250;
  EXPECT_EQ(stopwatch.ElapsedMs(), 250);
}

}  // namespace
