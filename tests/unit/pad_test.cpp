/*
 * Feeds a pad a series of simulated slot states and checks what it reports after the last one.
 * Presses and releases come from the difference between one read and the next, so the order of the
 * Hold and Read calls is the real input of these tests. The game time is noted before each read,
 * because the pad decides from it whether a read is due at all. The simulated game counts how
 * often each slot is asked, which shows when the pad looks for a new slot.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "base/pad.h"
#include "base/xinput_library.h"
#include "host/xinput.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::Pad;
using quillmore::PadBit;
using testing_support::PluginTest;
namespace xinput = quillmore::xinput;

constexpr int kUp = 0;  // DpadUp's bit
constexpr int kR3 = 7;  // RightThumb's bit
constexpr int kA = 12;  // A's bit
constexpr int kRT = quillmore::kRightTriggerBit;
// Zero cannot mean "no held button", since bit 0 is DpadUp.
constexpr int kNoHeld = -1;

class PadTest : public PluginTest {
 protected:
  // A pass at game time `now`, as the pass reads the pad.
  void Read(std::int32_t now = 0) {
    pad.NoteGameTime(now);
    // A call that is not due leaves the pad as it was, which the slot test relies on at 5500 and
    // 5999.
    if (pad.readDue()) pad.Read(quillmore::LoadXInput());
  }
  // Slot 0 holds these buttons at the next read.
  void Hold(std::uint16_t buttons, std::uint8_t rightTrigger = 0) {
    // Replaces the whole slot, so buttons left out here count as let go and the slot is connected
    // again.
    game.pads[0] = {true, buttons, 0, rightTrigger};
    Read();
  }
  Pad pad;
};

// Bits({kR3, kUp}) is 1 << 7 | 1 << 0 = 0x81. The cast is there because the OR is done in unsigned
// int.
constexpr std::uint16_t Bits(std::initializer_list<int> buttons) {
  std::uint16_t bits = 0;
  for (const int b : buttons) bits = static_cast<std::uint16_t>(bits | (1u << b));
  return bits;
}

struct Completion {
  int held;
  int pressed;
};

// A binding completes when its pressed button is let go, not when it goes down. With R3, then
// R3+Up, then R3, the third read releases Up while R3 is still held, so the chord completes and
// plain Up does not.
TEST_F(PadTest, APressCompletesOnlyTheBindingItsButtonsMake) {
  const struct {
    const char* what;
    std::vector<std::uint16_t> reads;   // after a first read of nothing
    std::vector<Completion> completed;  // at the last read
    std::vector<Completion> notCompleted;
  } cases[] = {
      {"DpadUp alone", {Bits({kUp}), 0}, {{kNoHeld, kUp}}, {{kR3, kUp}}},
      {"RightThumb+DpadUp",
       {Bits({kR3}), Bits({kR3, kUp}), Bits({kR3})},
       {{kR3, kUp}},
       {{kNoHeld, kUp}}},
      {"both at one read, DpadUp let go first", {Bits({kR3, kUp}), Bits({kR3})}, {{kR3, kUp}}, {}},
      {"RightThumb let go first",
       {Bits({kR3}), Bits({kR3, kUp}), Bits({kUp}), 0},
       {},
       {{kR3, kUp}, {kNoHeld, kUp}}},
      {"RightThumb taken after DpadUp",
       {Bits({kUp}), Bits({kR3, kUp}), Bits({kR3})},
       {},
       {{kR3, kUp}, {kNoHeld, kUp}}},
      {"A held for a moment during DpadUp",
       {Bits({kUp}), Bits({kUp, kA}), Bits({kUp}), 0},
       {},
       {{kNoHeld, kUp}}},
      {"the chord's held button alone", {Bits({kR3}), 0}, {{kNoHeld, kR3}}, {{kR3, kUp}}},
  };
  for (const auto& c : cases) {
    pad = Pad();
    // Without this empty first read, buttons in the first entry would count as held from the start
    // and could not complete anything.
    Hold(0);
    for (const std::uint16_t buttons : c.reads) Hold(buttons);
    for (const Completion& done : c.completed) {
      EXPECT_TRUE(pad.Completes(done.held, done.pressed)) << c.what;
    }
    for (const Completion& not_done : c.notCompleted) {
      EXPECT_FALSE(pad.Completes(not_done.held, not_done.pressed)) << c.what;
    }
  }
}

TEST_F(PadTest, AButtonHeldAtTheFirstReadOrAtADisconnectEndsNoPress) {
  Hold(Bits({kUp}));
  EXPECT_EQ(pad.held(), PadBit(kUp));
  Hold(0);
  EXPECT_EQ(pad.released(), 0u);
  EXPECT_FALSE(pad.Completes(kNoHeld, kUp));

  Hold(Bits({kUp}));
  // This press is genuine, since the read before had nothing held. The disconnect that follows
  // must drop it without reporting a release.
  EXPECT_EQ(pad.pressed(), PadBit(kUp));
  game.pads[0].connected = false;
  Read();
  EXPECT_FALSE(pad.InUse());
  EXPECT_EQ(pad.held(), 0u);
  game.pads[0] = {true, 0, 0, 0};
  Read(1000);  // back at the next look, with the button let go while it was away
  EXPECT_TRUE(pad.InUse());
  EXPECT_EQ(pad.released(), 0u);
}

TEST_F(PadTest, ATriggerIsHeldFromHalfWayDown) {
  Hold(0, 0);
  Hold(0, 127);
  EXPECT_EQ(pad.held(), 0u);
  Hold(0, 128);
  EXPECT_EQ(pad.held(), PadBit(kRT));
  // Full travel and back to 127 ends the press, so a trigger works in a binding like a button.
  Hold(0, 255);
  Hold(0, 127);
  EXPECT_TRUE(pad.Completes(kNoHeld, kRT));
}

TEST_F(PadTest, TheFirstConnectedSlotIsReadAloneAndEmptySlotsOnceASecond) {
  const std::array<std::int32_t, 4> none{};
  const std::array<std::int32_t, 4> all{1, 1, 1, 1};
  Read(5000);
  EXPECT_EQ(game.framePadReads, all) << "the first read looks at every slot";
  // The counts add up over reads, so they are cleared by hand before each step that expects exact
  // numbers.
  game.framePadReads = {};
  Read(5500);
  EXPECT_EQ(game.framePadReads, none) << "not again within a second of game time";
  game.pads[2].connected = true;
  game.pads[3].connected = true;
  Read(5999);
  EXPECT_EQ(game.framePadReads, none);
  // The last look was at 5000, so 5999 is one millisecond early and 6000 is due. The look stops at
  // slot 2, leaving slot 3 unasked.
  Read(6000);
  EXPECT_EQ(game.framePadReads, (std::array<std::int32_t, 4>{1, 1, 1, 0}));
  EXPECT_EQ(pad.slot(), 2);
  for (const std::int32_t now : {6001, 7000, 9000}) {
    game.framePadReads = {};
    Read(now);
    EXPECT_EQ(game.framePadReads, (std::array<std::int32_t, 4>{0, 0, 1, 0}));
  }
  // Slot 2 goes; slot 3 is found at the next look, a second after the last.
  game.pads[2].connected = false;
  // This read finds slot 2 gone but does not search in the same call. At 9200 the last look is
  // 3200 ms old, so the search runs at once.
  Read(9100);
  EXPECT_FALSE(pad.InUse());
  Read(9200);
  EXPECT_EQ(pad.slot(), 3) << "the last look was at 6000";
  // A timer that went back (a new session) counts as time gone by.
  pad = Pad{};
  game.pads[3].connected = false;
  game.framePadReads = {};
  Read(100);
  Read(50);
  EXPECT_EQ(game.framePadReads, (std::array<std::int32_t, 4>{2, 2, 2, 2}));
}

TEST_F(PadTest, NoXInputReadsNothing) {
  game.pads[0].connected = true;
  pad.NoteGameTime(0);
  // Called directly, because the Read helper would pass the loaded library instead of null.
  pad.Read(nullptr);
  EXPECT_FALSE(pad.InUse());
  EXPECT_EQ(game.framePadReads, (std::array<std::int32_t, 4>{}));
}

}  // namespace
