#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/keys.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::IsKeyJustPressed;
using quillmore::RecordKeyEvent;
using testing_support::PluginTest;

struct KeyCase {
  const char* name;
  std::uint32_t key;
  bool isUp;
  std::uint32_t eventTime;
  std::uint32_t ageMs;  // tick count at the query minus eventTime, wrapping
  bool consume;
  bool first;   // first query
  bool second;  // second query, same tick count
};

const KeyCase kKeyCases[] = {
    {"release just now", 90, true, 50000, 0, false, true, true},
    {"release 99 ms old", 90, true, 50000, 99, false, true, true},
    {"release 100 ms old", 90, true, 50000, 100, false, false, false},
    {"release 101 ms old", 90, true, 50000, 101, false, false, false},
    {"key only held down", 90, false, 50000, 10, true, false, false},
    {"consumed by the first query", 90, true, 50000, 10, true, true, false},
    {"highest key code", 254, true, 50000, 10, true, true, false},
    {"key code 255 ignored", 255, true, 50000, 10, false, false, false},
    {"key code far out of range", 100000, true, 50000, 10, false, false, false},
    // The tick count wraps every 49.7 days: a release in its last 100 ms counts both before
    // and after the wrap, and stops counting 100 ms after it came.
    {"tick count wrapped since the event", 90, true, 0xFFFFFFF0u, 32, false, true, true},
    {"event before the wrap, tick count not yet wrapped", 90, true, 0xFFFFFFF0u, 5, false, true,
     true},
    {"event at the last tick before the wrap", 90, true, 0xFFFFFFFFu, 0, false, true, true},
    {"event before the wrap, 100 ms old after it", 90, true, 0xFFFFFFF0u, 100, false, false, false},
};

TEST_F(PluginTest, KeyJustPressedWithinHundredMillisecondsOfARelease) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    game.tickCount = c.eventTime;
    RecordKeyEvent(c.key, 1, 0, 0, 0, c.isUp ? 1 : 0, c.isUp ? 1 : 0);
    game.tickCount = c.eventTime + c.ageMs;
    EXPECT_EQ(IsKeyJustPressed(c.key, c.consume), c.first);
    EXPECT_EQ(IsKeyJustPressed(c.key, c.consume), c.second);
  }
}

TEST_F(PluginTest, UntouchedKeyIsNotPressed) {
  game.tickCount = 0;
  EXPECT_FALSE(IsKeyJustPressed(0, true));
  EXPECT_FALSE(IsKeyJustPressed(quillmore::kKeyN, true));
}

TEST_F(PluginTest, FalseAnswerLeavesTheRecordAndAConsumedKeyWaitsForItsNextEvent) {
  game.tickCount = 1000;
  RecordKeyEvent(quillmore::kKeyZ, 1, 0, 0, 0, 1, 1);

  game.tickCount = 1100;
  EXPECT_FALSE(IsKeyJustPressed(quillmore::kKeyZ, true));
  game.tickCount = 1050;  // the record was not cleared by the false answer
  EXPECT_TRUE(IsKeyJustPressed(quillmore::kKeyZ, true));
  EXPECT_FALSE(IsKeyJustPressed(quillmore::kKeyZ, false));

  RecordKeyEvent(quillmore::kKeyZ, 1, 0, 0, 0, 1, 1);
  EXPECT_TRUE(IsKeyJustPressed(quillmore::kKeyZ, false));
}

TEST_F(PluginTest, EventsOfOneKeyLeaveTheOthersAlone) {
  game.tickCount = 1000;
  RecordKeyEvent(quillmore::kKeyF1, 1, 0, 0, 0, 1, 1);
  RecordKeyEvent(quillmore::kKeyN, 1, 0, 0, 0, 0, 0);
  EXPECT_TRUE(IsKeyJustPressed(quillmore::kKeyF1, true));
  EXPECT_FALSE(IsKeyJustPressed(quillmore::kKeyF2, false));
  EXPECT_FALSE(IsKeyJustPressed(quillmore::kKeyN, false));
}

// The same timing seen through the script loop: F2 pressed, then one frame of the given length.
class F2TimingTest : public PluginTest,
                     public ::testing::WithParamInterface<std::pair<std::int32_t, bool>> {};

TEST_P(F2TimingTest, LoopSeesAReleaseOnlyWhileItIsUnderHundredMillisecondsOld) {
  Start("DevTools=1\n");
  game.frameMs = GetParam().first;
  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Messages().size(), GetParam().second ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(AgeAtThePass, F2TimingTest,
                         ::testing::Values(std::pair{99, true}, std::pair{100, false}),
                         [](const auto& tested) {
                           return std::to_string(tested.param.first) + "ms";
                         });

}  // namespace
