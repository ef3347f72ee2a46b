/*
 * Runs the script loop frame by frame and checks the order of work inside a pass, mostly through
 * the F2 key. The tracker runs first under a guard that logs and shows a failure, then the
 * developer step, then the poll of F2. Because the poll comes last, switching the tools on takes
 * effect in the next pass, and switching them off still leaves one step in the current pass.
 * Messages and log lines pile up over a test, so the checks use either the full list or a mark
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/keys.h"
#include "devtools/devtools.h"
#include "host/natives.h"
#include "support/plugin_fixture.h"

namespace {

using testing_support::PluginTest;
namespace natives = quillmore::natives;

// The same sentence is expected in the log and on screen.
const std::string kFatal = "Fatal: simulated failure, check the logs for more info.";

class ScriptLoopTest : public PluginTest {
 protected:
  // Position of the first call with the hash in the last frame, or -1.
  std::ptrdiff_t FirstCall(std::uint64_t hash) const {
    // A call that did not happen gives -1, which lies before every real position. An order check
    // can therefore pass on a missing call, so the tests also check separately that the calls took
    // place.
    const std::vector<std::uint64_t> hashes = FrameHashes();
    const auto found = std::find(hashes.begin(), hashes.end(), hash);
    return found == hashes.end() ? -1 : found - hashes.begin();
  }
  // The event count query stands for the developer step: a frame without it is taken as a frame in
  // which the step did not run.
  bool DebugStepRan() const { return !FrameCalls(natives::kEventCount).empty(); }
};

TEST_F(ScriptLoopTest, F2TogglesTheToolsOncePerPressWhenDevToolsIsOn) {
  Start("DevTools=1\n");
  const std::int32_t player = game.playerCharacter;

  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Debug tools ON"});
  EXPECT_TRUE(PluginSession().devTools.IsOn());
  EXPECT_FALSE(DebugStepRan()) << "the step runs from the pass after the toggle";
  ASSERT_EQ(FrameCalls(natives::kEntitySwitch).size(), 1u);
  // The character's handle is widened with zeros to fill its slot; the 1 switches the entity
  // setting on, and the map holds 0 for it after the second press.
  EXPECT_EQ(FrameCalls(natives::kEntitySwitch)[0].args,
            (std::vector<std::uint64_t>{static_cast<std::uint32_t>(player), 1}));
  EXPECT_GT(FirstCall(natives::kEntitySwitch), FirstCall(natives::kFeedPost))
      << "the message comes first";

  // The same release is still under 100 ms old, but the poll consumed it.
  ASSERT_TRUE(sim.RunFrame());
  // The list covers the whole test, so a size of one means this frame added no message.
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(DebugStepRan());

  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Debug tools ON", "Debug tools OFF"}));
  EXPECT_FALSE(PluginSession().devTools.IsOn());
  EXPECT_TRUE(DebugStepRan()) << "the step runs once more before the poll switches it off";
  EXPECT_LT(FirstCall(natives::kEventCount), FirstCall(natives::kFeedText));
  EXPECT_EQ(game.entitySwitch.at(player), 0);
  ASSERT_EQ(FrameCalls(natives::kToolsOffCall).size(), 1u);
  EXPECT_EQ(FrameCalls(natives::kToolsOffCall)[0].args, std::vector<std::uint64_t>{5});
  EXPECT_GT(FirstCall(natives::kToolsOffCall), FirstCall(natives::kFeedPost));

  ASSERT_TRUE(sim.RunFrame());
  EXPECT_FALSE(DebugStepRan());
}

TEST_F(ScriptLoopTest, WithDevToolsOffF2IsNeitherActedOnNorConsumed) {
  Start("DevTools=0\n");
  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_FALSE(PluginSession().devTools.IsOn());
  EXPECT_TRUE(FrameCalls(natives::kEntitySwitch).empty());
  // The key still reads as just pressed after the frame, so the loop left it alone. With DevTools
  // on, the poll would have used it up.
  EXPECT_TRUE(quillmore::IsKeyJustPressed(quillmore::kKeyF2, true));
}

TEST_F(ScriptLoopTest, GuardedFailureIsReportedAndThePassGoesOn) {
  game.money = 10000;
  Start("DevTools=1\n");
  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());

  // The tracker's minigame query fails inside the guarded region.
  game.throwingNative = natives::kRunningMinigame;
  // Pressed in the same frame as the failure, so the toggle message shows that the poll was
  // reached after the guard caught the error.
  sim.PressKey(quillmore::kKeyF2);
  std::size_t mark = LogLines().size();
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(LogLinesSince(mark), (std::vector<std::string>{"Something wrong happened", kFatal}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Debug tools ON", kFatal, "Debug tools OFF"}));
  EXPECT_TRUE(DebugStepRan()) << "the developer step still runs after a failure";

  // The failure recurs on every pass that meets it; the loop keeps going.
  for (int pass = 0; pass < 2; ++pass) {
    // A new mark for each pass, so the two lines must appear again each time and not just once in
    // total.
    mark = LogLines().size();
    ASSERT_TRUE(sim.RunFrame());
    EXPECT_EQ(LogLinesSince(mark), (std::vector<std::string>{"Something wrong happened", kFatal}));
    EXPECT_EQ(Messages().back(), kFatal);
  }
  // Three messages up to the first failure and one more from each of the two passes make five.
  EXPECT_EQ(Messages().size(), 5u);
  EXPECT_TRUE(sim.ScriptRunning());
}

// A DevTools value that does not read is named once per reading of the file, shows nothing on
// screen and counts as off until the next reading; words read as flags.
TEST_F(ScriptLoopTest, BadDevToolsIsNamedOncePerReadingAndCountsAsOff) {
  const std::string named =
      "bad value for DevTools: \"maybe\" (a whole number or true/false is expected)";
  Start("DevTools=maybe\n");
  std::vector<std::string> lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), named), 1);
  // The bad value is handled where it is read and does not reach the guard as a failure.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Something wrong happened"), 0);

  std::size_t mark = LogLines().size();
  sim.PressKey(quillmore::kKeyF2);
  // Several passes look at the setting here, and none of them names the bad value again.
  ASSERT_TRUE(sim.RunFrames(3));
  EXPECT_EQ(LogLinesSince(mark), std::vector<std::string>{});
  EXPECT_EQ(Messages(), std::vector<std::string>{}) << "F2 finds the tools' setting off";
  EXPECT_FALSE(PluginSession().devTools.IsOn());

  // DevTools keeps its bad value while the file changes around it, so the second report comes from
  // the new reading and not from a new value.
  EditIni("DevTools=maybe\nMultiplier=3\n");
  mark = LogLines().size();
  ASSERT_TRUE(PassGameTime(2000));
  lines = LogLinesSince(mark);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), named), 1) << "named again at the reading";
  // The reload notice is the whole list, so the bad value was reported in the log alone.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Quillmore settings reloaded"});

  EditIni("DevTools=Yes\n");
  ASSERT_TRUE(PassGameTime(2000));
  // The earlier press found the setting off; this new one meets the reloaded value.
  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_TRUE(PluginSession().devTools.IsOn()) << "a word turns it on";
  EXPECT_TRUE(sim.ScriptRunning());
}

}  // namespace
