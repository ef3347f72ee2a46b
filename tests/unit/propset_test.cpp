/*
 * Presses Z with the developer tools on and follows a propset through placing, waiting and
 * removal. A press with nothing placed requests the propset, waits for it over as many frames as
 * it needs up to a limit in game time, then creates it and releases the request. A press while one
 * stands deletes it instead. The wait happens inside a single pass, so the tests run further
 * frames to let that pass finish before they look at the log and the instances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "base/keys.h"
#include "host/natives.h"
#include "support/plugin_fixture.h"

namespace {

using testing_support::PluginTest;
namespace natives = quillmore::natives;

constexpr const char* kPropset = "pg_mp_possecamp_tent_bounty06x";

// Native arguments are recorded as 64-bit slots. A float sits there as its raw 32 bits with zeros
// above, not as a converted number.
std::uint64_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

class PropsetTest : public PluginTest {
 protected:
  // The calls of the last frame from the first one with the hash on.
  std::vector<std::uint64_t> HashesFrom(std::uint64_t hash) const {
    // Kept in a local so that both iterators belong to the same vector. If the hash was not called
    // the result is empty, which fails a comparison with a non-empty list.
    const std::vector<std::uint64_t> hashes = FrameHashes();
    return {std::find(hashes.begin(), hashes.end(), hash), hashes.end()};
  }
};

TEST_F(PropsetTest, ZPlacesRemovesAndPlacesAgain) {
  ASSERT_NO_FATAL_FAILURE(StartWithToolsOn());
  // 300 + 90 = 390 goes past a full turn, which shows where the heading is wrapped: the placement
  // preparation gets 30, while the instance and the log keep 390.
  game.heading = 300.0f;
  game.direction = {0.0f, -1.0f, 0.5f};
  const std::size_t mark = LogLines().size();

  sim.PressKey(quillmore::kKeyZ);
  ASSERT_TRUE(sim.RunFrame());
  // Already available: requested, tested, placed and released within the pass, no wait.
  EXPECT_EQ(HashesFrom(natives::kEntityDirection),
            (std::vector<std::uint64_t>{
                natives::kEntityDirection, natives::kEntityPosition, natives::kPreparePlacement,
                natives::kEntityHeading, natives::kNameHash, natives::kRequestPropset,
                natives::kGameTimer, natives::kIsPropsetLoaded, natives::kIsPropsetLoaded,
                natives::kCreatePropset, natives::kReleasePropset}));
  const std::vector<sim::CallRecord> prepare = FrameCalls(natives::kPreparePlacement);
  ASSERT_EQ(prepare.size(), 1u);
  EXPECT_EQ(prepare[0].args, (std::vector<std::uint64_t>{Bits(12.5f), Bits(-11.25f), Bits(102.5f),
                                                         Bits(30.0f), 0x7FFFFFFF}));
  ASSERT_EQ(game.instances.size(), 1u);
  // A copy, because the next press erases this instance from the map and its handle is still
  // needed afterwards.
  const sim::PropsetInstance first = game.instances.begin()->second;
  EXPECT_EQ(first.propset, sim::NameHash(kPropset));
  EXPECT_EQ(first.position.x, 12.5f);
  EXPECT_EQ(first.position.y, -11.25f);
  EXPECT_EQ(first.position.z, 102.5f);
  EXPECT_EQ(first.heading, 390.0f) << "turned 90 and not wrapped";

  sim.PressKey(quillmore::kKeyZ);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_TRUE(game.instances.empty());
  ASSERT_EQ(FrameCalls(natives::kDeletePropset).size(), 1u);
  // The handle is cast to 32 bits unsigned first, so a negative one would widen with zeros rather
  // than with sign bits.
  EXPECT_EQ(FrameCalls(natives::kDeletePropset)[0].args,
            (std::vector<std::uint64_t>{static_cast<std::uint32_t>(first.handle), 1, 1}));
  // A removal never gets as far as working out a position.
  EXPECT_TRUE(FrameCalls(natives::kEntityDirection).empty());

  sim.PressKey(quillmore::kKeyZ);
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(game.instances.size(), 1u);
  EXPECT_NE(game.instances.begin()->first, first.handle);

  // Two placements give two pairs of lines; the removal between them logs nothing.
  EXPECT_EQ(LogLinesSince(mark), (std::vector<std::string>{"12.5,-11.25,102.5", "390.000000",
                                                           "12.5,-11.25,102.5", "390.000000"}));
}

TEST_F(PropsetTest, PropsetHashWithItsTopBitSetIsLoggedAsANegativeNumber) {
  ASSERT_NO_FATAL_FAILURE(StartWithToolsOn());
  // Read as a signed 32-bit number this is 0xF8A432EB - 2^32 = -123456789, the form the log line
  // uses.
  game.nameHashOverrides[kPropset] = 0xF8A432EBu;
  game.propsetLoadFrames = -1;
  const std::size_t mark = LogLines().size();
  sim.PressKey(quillmore::kKeyZ);
  ASSERT_TRUE(sim.RunFrame());
  game.frameMs = 2001;  // the wait gives up on the next frame
  ASSERT_TRUE(sim.RunFrame());
  // Position and heading are logged even though nothing was placed.
  EXPECT_EQ(LogLinesSince(mark), (std::vector<std::string>{"failed to load propset: -123456789",
                                                           "12.5,-1.25,100", "90.000000"}));
  EXPECT_TRUE(game.instances.empty());
}

struct WaitCase {
  const char* name;
  bool alreadyLoaded;
  std::int32_t loadFrames;  // negative: never
  std::int32_t frameMs;     // game time per frame while the pass waits
  std::int32_t timerAtPress;
  int framesWaited;  // frames that end inside the pass before it goes on
  bool placed;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << c.name;
}

// Inherits the fixture and adds the parameter, so each row starts from a fresh simulated game.
class PropsetWaitTest : public PropsetTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(PropsetWaitTest, PlacementWaitsFrameByFrameForAtMostTwoThousandMilliseconds) {
  const WaitCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartWithToolsOn());
  if (c.alreadyLoaded) game.propsetsLoaded.insert(sim::NameHash(kPropset));
  game.propsetLoadFrames = c.loadFrames;
  // The frame that handles the press first adds frameMs to the timer, so starting one frame short
  // makes the pass read exactly timerAtPress.
  game.gameTimer = c.timerAtPress - game.frameMs;
  const std::size_t mark = LogLines().size();

  sim.PressKey(quillmore::kKeyZ);
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(game.gameTimer, c.timerAtPress);
  // Changed only after the press frame, so the step under test applies to the waiting frames and
  // not to the start time.
  game.frameMs = c.frameMs;
  // The log must still be untouched before each of these frames; the last one lets the pass
  // finish. With framesWaited 0 the pass was already over in the press frame.
  for (int frame = 0; frame < c.framesWaited; ++frame) {
    ASSERT_EQ(LogLines().size(), mark) << "the pass is still waiting after " << frame << " frames";
    ASSERT_TRUE(sim.RunFrame());
    EXPECT_TRUE(FrameCalls(natives::kPlayerCharacter).empty()) << "no new pass while waiting";
  }

  std::vector<std::string> expected = {"12.5,-1.25,100", "90.000000"};
  if (!c.placed) {
    expected.insert(expected.begin(),
                    "failed to load propset: " + std::to_string(sim::NameHash(kPropset)));
  }
  EXPECT_EQ(LogLinesSince(mark), expected);
  EXPECT_EQ(game.instances.size(), c.placed ? 1u : 0u);
  // Looks at the last frame run, the one in which the wait ended. The release belongs to a
  // successful placement and is not called after a timeout.
  EXPECT_EQ(FrameCalls(natives::kReleasePropset).size(), c.placed ? 1u : 0u);
}

// The wait ends at the first reading more than 2000 ms after the press: with 1000 ms frames, 2000
// still waits and 3000 gives up, so three frames. In the overflow row the timer starts 1000 below
// the 32-bit maximum and passes it on the 26th frame of 40 ms, yet the count stays 51 as in
// Never40ms.
INSTANTIATE_TEST_SUITE_P(
    Loads, PropsetWaitTest,
    ::testing::Values(WaitCase{"AlreadyLoaded", true, -1, 33, 100000, 0, true},
                      WaitCase{"AvailableOnRequest", false, 0, 33, 100000, 0, true},
                      WaitCase{"AfterThreeFrames", false, 3, 33, 100000, 3, true},
                      // 61 * 33 = 2013 is the first reading past 2000.
                      WaitCase{"Never33ms", false, -1, 33, 100000, 61, false},
                      // 50 * 40 = 2000 exactly still waits a frame more.
                      WaitCase{"Never40ms", false, -1, 40, 100000, 51, false},
                      WaitCase{"Never1000ms", false, -1, 1000, 100000, 3, false},
                      WaitCase{"Never2001ms", false, -1, 2001, 100000, 1, false},
                      WaitCase{"NeverAcrossTimerOverflow", false, -1, 40, 2147483647 - 1000, 51,
                               false}),
    [](const ::testing::TestParamInfo<WaitCase>& tested) { return tested.param.name; });

}  // namespace
