// The typed native call, seen from the game's side: the raw 64-bit slots it receives and the
// garbage-topped result slots it answers with.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/name_hash.h"
#include "host/natives.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::Invoke;
using testing_support::PluginTest;
namespace natives = quillmore::natives;

class NativeTest : public PluginTest {
 protected:
  // The one call made since the last TakeCall.
  sim::CallRecord TakeCall() {
    // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function that
    // returns a value. The test therefore goes on after a failure, and the next line must cope
    // with an empty list.
    EXPECT_EQ(game.frameCalls.size(), 1u);
    sim::CallRecord call = game.frameCalls.empty() ? sim::CallRecord{} : game.frameCalls.back();
    // Emptied so that the count of one holds again for the next call.
    game.frameCalls.clear();
    return call;
  }
};

TEST_F(NativeTest, ThirtyTwoBitIntegersAreZeroExtended) {
  // The upper half must be zero even for negative values: -7 is 0xFFFFFFF9 in the slot, where sign
  // extension would fill the top with ones. The smallest value is written as a subtraction because
  // 2147483648 does not fit an int.
  const struct {
    std::int32_t value;
    std::uint64_t slot;
  } cases[] = {
      {-1, 0x00000000FFFFFFFFull},         {-7, 0x00000000FFFFFFF9ull},
      {-2147483647 - 1, 0x80000000ull},    {0, 0},
      {2147483647, 0x000000007FFFFFFFull},
  };
  for (const auto& c : cases) {
    Invoke(natives::kEntitySwitch, c.value, true);
    // Compares the full argument list, so this also checks that true travels as 1.
    EXPECT_EQ(TakeCall().args, (std::vector<std::uint64_t>{c.slot, 1})) << c.value;
  }
}

TEST_F(NativeTest, FloatsTravelAsTheirBitPatternInTheLowHalf) {
  // Neither converted to an integer nor widened to double. Negative zero keeps its sign bit and so
  // differs from the slot for 0.0.
  const struct {
    float value;
    std::uint64_t slot;
  } cases[] = {
      {0.7f, 0x3F333333}, {-1.5f, 0xBFC00000}, {390.0f, 0x43C30000}, {-0.0f, 0x80000000}, {0.0f, 0},
  };
  for (const auto& c : cases) {
    Invoke(natives::kTextScale, c.value, 1.0f);
    EXPECT_EQ(TakeCall().args, (std::vector<std::uint64_t>{c.slot, 0x3F800000})) << c.value;
  }
}

TEST_F(NativeTest, TextsTravelAsAddressesAndSixtyFourBitValuesWhole) {
  // A named array, so that its address can be compared with the slot below.
  const char text[] = "LITERAL_STRING";
  const auto composed = Invoke<quillmore::GameString>(natives::kComposeText, 10, text, "abc");
  const sim::CallRecord compose = TakeCall();
  EXPECT_EQ(compose.args[1], reinterpret_cast<std::uintptr_t>(text));
  EXPECT_EQ(compose.texts.at(2), "abc");
  EXPECT_EQ(composed.value, compose.result[0]);

  // The composed text goes back to the game as the same 64-bit value; losing the upper half would
  // break the address.
  Invoke(natives::kFeedText, composed);
  EXPECT_EQ(TakeCall().args, std::vector<std::uint64_t>{composed.value});
}

TEST_F(NativeTest, ResultsAreReadInTheFormTheCallerNames) {
  game.playerCharacter = -7;
  EXPECT_EQ(Invoke<std::int32_t>(natives::kPlayerCharacter), -7);
  // The game left garbage above the 32-bit answer; reading the whole slot would differ.
  EXPECT_NE(TakeCall().result[0] >> 32, 0u);

  game.heading = -123.5f;
  EXPECT_EQ(Invoke<float>(natives::kEntityHeading, game.playerCharacter), -123.5f);
  TakeCall();

  // The answer is false although the raw slot is not zero, so a bool must not be read by testing
  // the whole slot.
  EXPECT_FALSE(Invoke<bool>(natives::kIsPropsetLoaded, 5u));
  EXPECT_NE(TakeCall().result[0], 0u);

  // The expected hash is taken from the lower-case spelling, so letter case must not matter.
  EXPECT_EQ(Invoke<std::uint32_t>(natives::kNameHash, "MINIGAMEPOKER"),
            sim::NameHash("minigamepoker"));
  TakeCall();

  // Cut to 32 bits, this would read as 1.
  game.runningMinigame = 0xFFFFFFFF00000001ull;
  EXPECT_EQ(Invoke<std::uint64_t>(natives::kRunningMinigame, std::uint64_t{4}),
            0xFFFFFFFF00000001ull);
  TakeCall();

  game.position = {1.5f, -2.25f, 1e6f};
  const auto position = Invoke<quillmore::Vector3>(natives::kEntityPosition, -7, 1, 0);
  EXPECT_EQ(position.x, 1.5f);
  EXPECT_EQ(position.y, -2.25f);
  EXPECT_EQ(position.z, 1e6f);
  TakeCall();
}

TEST_F(NativeTest, AHashArgumentIsObtainedBeforeTheCallThatUsesIt) {
  Invoke(natives::kEntitySwitch, quillmore::GetNameHash("abc"), 1);
  // Fatal, since the lines below index both calls.
  ASSERT_EQ(game.frameCalls.size(), 2u);
  EXPECT_EQ(game.frameCalls[0].hash, natives::kNameHash);
  EXPECT_EQ(game.frameCalls[1].hash, natives::kEntitySwitch);
  EXPECT_EQ(game.frameCalls[1].args[0], sim::NameHash("abc"));
  // A nested call would have been reported as a fault, which TearDown checks.
}

}  // namespace
