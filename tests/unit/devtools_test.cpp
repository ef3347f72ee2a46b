/*
 * Runs the debug tools against the simulated game and checks which native calls, feed messages,
 * help texts and log lines a pass leaves behind. The DevToolsTest cases turn the tools on first,
 * then set the game's state or press a key, run a frame and read that frame's record; where a
 * further frame follows, it shows whether the effect repeats or was used up. Messages and log
 * lines pile up over a whole test, so a mark taken before the frame separates the new ones. Native
 * arguments are compared as raw 64-bit slots, so floats and signed handles are converted first.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "base/keys.h"
#include "devtools/propset.h"
#include "host/natives.h"
#include "support/plugin_fixture.h"

namespace {

using testing_support::PluginTest;
namespace natives = quillmore::natives;

// A float argument fills the low 32 bits of its slot with its bit pattern and leaves the high half
// zero: 12.5f is 0x41480000. Comparing patterns makes the check exact.
std::uint64_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

// The cast to unsigned comes before the widening, so the high half stays zero. Widened directly,
// -3 would become 0xFFFFFFFFFFFFFFFD and not match the slot 0xFFFFFFFD.
std::uint64_t Slot(std::int32_t value) {
  return static_cast<std::uint32_t>(value);
}

class DevToolsTest : public PluginTest {
 protected:
  // Keeps the calls in order and is empty when the frame made none, so one comparison checks their
  // number, order and arguments together.
  std::vector<std::vector<std::uint64_t>> FrameArgs(std::uint64_t hash) const {
    std::vector<std::vector<std::uint64_t>> args;
    for (const sim::CallRecord& call : FrameCalls(hash)) args.push_back(call.args);
    return args;
  }
  bool ZActed() const {
    return !FrameCalls(natives::kEntityDirection).empty() ||
           !FrameCalls(natives::kDeletePropset).empty();
  }
};

TEST_F(DevToolsTest, RobbedPedEventsBecomeMessagesInQueueOrder) {
  ASSERT_NO_FATAL_FAILURE(StartWithToolsOn());
  const std::uint32_t robbed = sim::NameHash("EVENT_PLAYER_ROBBED_PED");
  const std::uint32_t other = sim::NameHash("EVENT_PLAYER_COLLECTED_AMBIENT_PICKUP");

  std::size_t mark = Messages().size();
  // The unrelated event in the middle makes a queue position differ from a count of robberies: the
  // second robbery must be asked for at 2, not 1. The smallest 32-bit value is written as a
  // subtraction because 2147483648 by itself does not fit an int.
  game.events = {{robbed, {12, 0, -7}}, {other, {1, 2, 3}}, {robbed, {-2147483647 - 1, 42, 5}}};
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(MessagesSince(mark), (std::vector<std::string>{"player robbed ped 12 0 -7",
                                                           "player robbed ped -2147483648 42 5"}));
  const std::vector<sim::CallRecord> data = FrameCalls(natives::kEventData);
  ASSERT_EQ(data.size(), 2u);
  for (std::size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(data[i].args[0], 0u);
    EXPECT_EQ(data[i].args[1], i * 2) << "the robbed-ped events sit at 0 and 2";
    EXPECT_EQ(data[i].args[3], 3u);
  }

  mark = Messages().size();
  // The same data as a robbery under another event's name: the event must be passed over before
  // its data is even read.
  game.events = {{other, {12, 0, -7}}};
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(MessagesSince(mark), std::vector<std::string>{});
  EXPECT_TRUE(FrameCalls(natives::kEventData).empty());
}

// The help text needs a target and empty hands, while Z needs only that nothing is targeted. An
// armed player with a target therefore gets neither: no text, and the press is dropped.
TEST_F(DevToolsTest, TargetedEntityShowsItsFlagAndBlocksZ) {
  ASSERT_NO_FATAL_FAILURE(StartWithToolsOn());
  const std::uint32_t unarmed = sim::NameHash("WEAPON_UNARMED");
  const std::uint32_t revolver = sim::NameHash("WEAPON_REVOLVER_CATTLEMAN");
  const struct {
    const char* name;
    std::uint32_t weapon;
    std::int32_t target;
    std::vector<std::string> help;
    bool zActs;
  } cases[] = {
      {"unarmed, target seated", unarmed, 0x2A, {"1"}, false},
      {"unarmed, target not seated", unarmed, 0x2B, {"0"}, false},
      {"unarmed, flag shown as it comes", unarmed, 0x2C, {"-3"}, false},
      {"armed, targeting", revolver, 0x2A, {}, false},
      {"armed, no target", revolver, 0, {}, true},
      {"unarmed, no target", unarmed, 0, {}, true},
  };
  game.seatedFlag = {{0x2A, 1}, {0x2B, 0}, {0x2C, -3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game.heldWeapon = c.weapon;
    game.targetedEntity = c.target;
    sim.PressKey(quillmore::kKeyZ);
    ASSERT_TRUE(sim.RunFrame());
    EXPECT_EQ(FrameHelpTexts(), c.help);
    EXPECT_EQ(ZActed(), c.zActs);
    // Shown again on every pass the target lasts; the discarded Z does not come back.
    ASSERT_TRUE(sim.RunFrame());
    EXPECT_EQ(FrameHelpTexts(), c.help);
    EXPECT_FALSE(ZActed());
  }
}

TEST_F(DevToolsTest, F1LogsThePositionWithTheGroundHeight) {
  ASSERT_NO_FATAL_FAILURE(StartWithToolsOn());
  const std::size_t mark = LogLines().size();
  sim.PressKey(quillmore::kKeyF1);
  ASSERT_TRUE(sim.RunFrame());
  // The height logged is the ground's 99.5, not the 100.0 that the query below is given.
  EXPECT_EQ(LogLinesSince(mark), std::vector<std::string>{"12.5,-6.25,99.5"});
  const std::vector<sim::CallRecord> height = FrameCalls(natives::kGroundHeight);
  ASSERT_EQ(height.size(), 1u);
  EXPECT_EQ(height[0].args[0], Bits(12.5f));
  EXPECT_EQ(height[0].args[1], Bits(-6.25f));
  EXPECT_EQ(height[0].args[2], Bits(100.0f));
  EXPECT_EQ(height[0].args[4], 0u);

  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(LogLines().size(), mark + 1) << "the press was consumed";
}

TEST_F(DevToolsTest, F1AndZOnOnePassLogThePositionFirst) {
  ASSERT_NO_FATAL_FAILURE(StartWithToolsOn());
  game.heading = 10.0f;
  const std::size_t mark = LogLines().size();
  sim.PressKey(quillmore::kKeyZ);
  sim.PressKey(quillmore::kKeyF1);
  ASSERT_TRUE(sim.RunFrame());
  // Z was pressed first, yet F1's line leads: the order within a pass is fixed and does not follow
  // the order of the presses.
  EXPECT_EQ(LogLinesSince(mark),
            (std::vector<std::string>{"12.5,-6.25,99.5", "12.5,-1.25,100", "100.000000"}));
}

TEST_F(DevToolsTest, NMakesTheFixedCallOncePerPress) {
  ASSERT_NO_FATAL_FAILURE(StartWithToolsOn());
  sim.PressKey(quillmore::kKeyN);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(FrameArgs(natives::kFixedNCall), (std::vector<std::vector<std::uint64_t>>{{22, 0, 0}}));
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_TRUE(FrameCalls(natives::kFixedNCall).empty());
  // The game's counter spans both frames, so it confirms that the one press led to one call in
  // all.
  EXPECT_EQ(game.fixedNCalls, 1);
}

TEST_F(DevToolsTest, SwitchIsHeldOnEveryPassAndTheOffToggleDropsItForTheCharacter) {
  ASSERT_NO_FATAL_FAILURE(StartWithToolsOn());
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(sim.RunFrame());
    // The switch is set again on each pass, the character first and the tied entity second. This
    // repetition is what lets a character who changes later receive it without the tools being
    // turned on again.
    EXPECT_EQ(FrameArgs(natives::kEntitySwitch),
              (std::vector<std::vector<std::uint64_t>>{{Slot(game.playerCharacter), 1},
                                                       {Slot(game.tiedEntity), 1}}));
  }

  // A new character (with a negative handle) and no tied entity: both still get the switch.
  game.playerCharacter = -3;
  game.tiedEntity = 0;
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(FrameArgs(natives::kEntitySwitch),
            (std::vector<std::vector<std::uint64_t>>{{0xFFFFFFFDu, 1}, {0, 1}}));

  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  // The pass that turns the tools off still makes its two switch-on calls first, then switches the
  // character off. That order matters: the other way round, -3 would end the pass at 1.
  EXPECT_EQ(FrameArgs(natives::kEntitySwitch),
            (std::vector<std::vector<std::uint64_t>>{{0xFFFFFFFDu, 1}, {0, 1}, {0xFFFFFFFDu, 0}}));
  EXPECT_EQ(game.entitySwitch.at(-3), 0);
  EXPECT_EQ(game.entitySwitch.at(0), 1) << "the tied entity keeps its switch";
  EXPECT_EQ(game.toolsOffCalls, 1);

  ASSERT_TRUE(sim.RunFrame());
  EXPECT_TRUE(FrameCalls(natives::kEntitySwitch).empty());
}

// The digits are significant ones, not decimals, so 1234.5678 gives 1234.57. The choice of
// exponent form follows the rounding: 123456.7 stays plain as 123457, but 999999.5 rounds up to
// seven digits and becomes 1e+06. Small values change form below 0.0001, and a negative zero keeps
// its sign.
TEST_F(PluginTest, FormatPositionWritesSixSignificantDigits) {
  const struct {
    quillmore::Vector3 position;
    const char* text;
  } cases[] = {
      {{12.5f, -6.25f, 100.0f}, "12.5,-6.25,100"},
      {{0.0f, -0.0f, 1.0f}, "0,-0,1"},
      {{3.14159265f, -2.718281828f, 1234.5678f}, "3.14159,-2.71828,1234.57"},
      {{123456.7f, 999999.5f, 100000.0f}, "123457,1e+06,100000"},
      {{1234567.0f, -1000000.0f, 0.5f}, "1.23457e+06,-1e+06,0.5"},
      {{0.0001f, 0.00001f, -0.000123456f}, "0.0001,1e-05,-0.000123456"},
  };
  for (const auto& c : cases) EXPECT_EQ(quillmore::FormatPosition(c.position), c.text);
}

}  // namespace

namespace {

// F2 is a binding like the others: held Ctrl, Shift or Alt, which it does not name, stop it.
TEST_F(PluginTest, TheToolsKeyDoesNotFireWithAModifierItDoesNotName) {
  Start("DevTools=1\n");
  for (const std::uint32_t modifier : {17u, 16u, 18u, 162u, 161u}) {
    SCOPED_TRACE(modifier);
    sim.SendKey(modifier, false);
    sim.PressKey(quillmore::kKeyF2);
    // The modifier is up again before the frame runs, so it has to be judged as it was when F2
    // went down, not as it is when the pass handles the key.
    sim.SendKey(modifier, true);
    ASSERT_TRUE(sim.RunFrame());
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  // Exactly one message shows both that the blocked presses were not saved for later and that no
  // released modifier still counts as held.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Debug tools ON"});
}

}  // namespace
