/*
 * Checks the two ways of asking about the keyboard that RecordKeyEvent feeds. IsKeyJustPressed
 * compares a key's last release with the current tick count and answers for 100 ms; TakeKeyPresses
 * and TakeKeyReleases hand over completed presses whatever their age and empty the store. The
 * tests set game.tickCount before an event and again before a query, because the time comes from
 * there and not from an argument. Key records outlive a table row, so the loops overwrite or drain
 * what the row before left. The last test drives both ways through whole frames of the script
 * loop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/keys.h"
#include "host/natives.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::IsKeyJustPressed;
using quillmore::RecordKeyEvent;
using testing_support::PluginTest;
namespace natives = quillmore::natives;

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

// Rows run in order on the same key records. "key only held down" follows an unconsumed release of
// key 90 at the same tick 50000, so its false answer also shows that a key-down event replaces an
// earlier release: at age 10 the old release would still have counted.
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
    // The sum wraps as unsigned arithmetic: 0xFFFFFFF0 + 32 gives tick 16, and the query must
    // still find an age of 32 ms. A signed or widened difference would get this wrong.
    game.tickCount = c.eventTime + c.ageMs;
    EXPECT_EQ(IsKeyJustPressed(c.key, c.consume), c.first);
    // Asked at the same tick as the first query, so a changed answer can come only from consuming,
    // not from age.
    EXPECT_EQ(IsKeyJustPressed(c.key, c.consume), c.second);
  }
}

TEST_F(PluginTest, UntouchedKeyIsNotPressed) {
  // At tick 0 a record whose time is still zero would look 0 ms old, so age alone must not make an
  // untouched key count as pressed.
  game.tickCount = 0;
  EXPECT_FALSE(IsKeyJustPressed(0, true));
  EXPECT_FALSE(IsKeyJustPressed(quillmore::kKeyN, true));
}

TEST_F(PluginTest, FalseAnswerLeavesTheRecordAndAConsumedKeyWaitsForItsNextEvent) {
  game.tickCount = 1000;
  RecordKeyEvent(quillmore::kKeyZ, 1, 0, 0, 0, 1, 1);

  // 1100 - 1000 is exactly 100 ms, the first age that no longer counts. The query asks to consume,
  // yet must leave the record in place.
  game.tickCount = 1100;
  EXPECT_FALSE(IsKeyJustPressed(quillmore::kKeyZ, true));
  game.tickCount = 1050;  // the record was not cleared by the false answer
  EXPECT_TRUE(IsKeyJustPressed(quillmore::kKeyZ, true));
  EXPECT_FALSE(IsKeyJustPressed(quillmore::kKeyZ, false));

  // The tick count is still 1050 here, so it is the new release, not the passing of time, that
  // makes the consumed key answer again.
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

// Completed presses and the modifiers held when their key went down.
constexpr std::uint32_t kCtrl = 17, kLeftCtrl = 162, kRightCtrl = 163, kLeftShift = 160;
constexpr std::uint32_t kPageUp = 0x21;
// TakeKeyPresses files a press under a set of these bits, with 0 for a key that went down alone.
constexpr std::uint32_t kCtrlBit = quillmore::kModifierCtrl;
constexpr std::uint32_t kShiftBit = quillmore::kModifierShift;
constexpr std::uint32_t kAltBit = quillmore::kModifierAlt;

// The motion becomes the last two arguments of RecordKeyEvent: Down sends 0 and 0, Repeat 1 and 0,
// Up 1 and 1. The first of the two tells a repeat from a first press.
enum Motion { Down, Repeat, Up };
struct Event {
  std::uint32_t key;
  Motion motion;
  std::uint32_t atMs;  // on the tick count, from the case's start
  bool withAlt = false;
};
struct PressCase {
  const char* name;
  std::vector<Event> events;
  // Must be in rising order without duplicates, because the test collects the sets by counting up.
  // Empty means that no press was completed, and then no release is expected either.
  std::vector<std::uint32_t> pressedWith;  // the modifier sets PageUp's take holds
};

// The modifiers are fixed when PageUp first goes down, and a held modifier needs a sign of life
// within 1500 ms. With a repeat at 1400, Ctrl has been silent for 1400 ms when PageUp goes down at
// 2800, so it counts; without a repeat, a key-down at 1500 finds it released.
const PressCase kPressCases[] = {
    {"plain press", {{kPageUp, Down, 0}, {kPageUp, Up, 50}}, {0}},
    {"Ctrl up before the key: the key went down with Ctrl",
     {{kCtrl, Down, 0}, {kPageUp, Down, 10}, {kCtrl, Up, 20}, {kPageUp, Up, 30}},
     {kCtrlBit}},
    {"Ctrl down after the key: the key went down alone",
     {{kPageUp, Down, 0}, {kCtrl, Down, 10}, {kPageUp, Up, 20}, {kCtrl, Up, 30}},
     {0}},
    {"a repeat does not move the moment the key went down",
     {{kPageUp, Down, 0}, {kCtrl, Down, 10}, {kPageUp, Repeat, 600}, {kPageUp, Up, 700}},
     {0}},
    {"right Ctrl and left Shift",
     {{kRightCtrl, Down, 0}, {kLeftShift, Down, 5}, {kPageUp, Down, 10}, {kPageUp, Up, 20}},
     {kCtrlBit | kShiftBit}},
    {"Ctrl held while any of its keys' last event was a press",
     {{kLeftCtrl, Down, 0}, {kCtrl, Up, 5}, {kPageUp, Down, 10}, {kPageUp, Up, 20}},
     {kCtrlBit}},
    {"a silent Ctrl counts 1499 ms",
     {{kCtrl, Down, 0}, {kPageUp, Down, 1499}, {kPageUp, Up, 1600}},
     {kCtrlBit}},
    {"a Ctrl silent for 1500 ms counts as released",
     {{kCtrl, Down, 0}, {kPageUp, Down, 1500}, {kPageUp, Up, 1600}},
     {0}},
    {"a repeating Ctrl stays held",
     {{kCtrl, Down, 0}, {kCtrl, Repeat, 1400}, {kPageUp, Down, 2800}, {kPageUp, Up, 2900}},
     {kCtrlBit}},
    {"Alt by the key-down event's flag",
     {{kPageUp, Down, 0, true}, {kPageUp, Up, 10, false}},
     {kAltBit}},
    {"Alt on the release only", {{kPageUp, Down, 0, false}, {kPageUp, Up, 10, true}}, {0}},
    {"a release without a press completes nothing", {{kPageUp, Up, 0}}, {}},
    {"two presses before a take, with different modifiers",
     {{kPageUp, Down, 0},
      {kPageUp, Up, 10},
      {kCtrl, Down, 20},
      {kPageUp, Down, 30},
      {kPageUp, Up, 40},
      {kPageUp, Down, 50},
      {kPageUp, Up, 60}},
     {0, kCtrlBit}},
    {"a press whose release was lost starts again at the next first press",
     {{kCtrl, Down, 0},
      {kPageUp, Down, 10},
      {kCtrl, Up, 20},
      {kPageUp, Down, 5000},
      {kPageUp, Up, 5010}},
     {0}},
};

TEST_F(PluginTest, APressCountsWithTheModifiersHeldWhenItsKeyWentDown) {
  // Across the tick count's wrap, 49.7 days after Windows started.
  for (const std::uint32_t start : {50000u, 0xFFFFFF00u}) {
    for (const PressCase& c : kPressCases) {
      SCOPED_TRACE(std::string(c.name) + " from tick " + std::to_string(start));
      // Several cases end with Ctrl still down, which would leak into the next one. Releasing the
      // keys clears that, and the two takes below drop any press these releases complete.
      for (const std::uint32_t key : {kCtrl, kLeftCtrl, kRightCtrl, kLeftShift, kPageUp}) {
        RecordKeyEvent(key, 1, 0, 0, 0, 1, 1);
      }
      quillmore::TakeKeyPresses();
      quillmore::TakeKeyReleases();
      for (const Event& e : c.events) {
        // From 0xFFFFFF00 the count wraps 256 ms into the case, so a key-down at 1499 lands on
        // tick 1243 while Ctrl's press is stamped before the wrap.
        game.tickCount = start + e.atMs;
        RecordKeyEvent(e.key, 1, 0, 0, e.withAlt ? 1 : 0, e.motion != Down ? 1 : 0,
                       e.motion == Up ? 1 : 0);
      }
      // A release without a press must not be reported here, as the case with a lone PageUp
      // release expects false.
      EXPECT_EQ(quillmore::TakeKeyReleases(), !c.pressedWith.empty());
      const quillmore::KeyPresses presses = quillmore::TakeKeyPresses();
      std::vector<std::uint32_t> pressedWith;
      // Tries the eight combinations of three bits, so a press filed under an unexpected set fails
      // the comparison as well as a missing one.
      for (std::uint32_t modifiers = 0; modifiers < 8; ++modifiers) {
        if (presses.Has(kPageUp, modifiers)) pressedWith.push_back(modifiers);
      }
      EXPECT_EQ(pressedWith, c.pressedWith);
      // Looks for a set the first take held, or for 0 when there was none, since the first take
      // must have emptied the store.
      EXPECT_FALSE(quillmore::TakeKeyPresses().Has(
          kPageUp, c.pressedWith.empty() ? 0 : c.pressedWith.front()))
          << "taken once";
    }
  }
}

// Through the script loop: F2 pressed, then one frame of the given length. The binding sees
// the press however long the frame took; the developer tools' own keys keep their 100 ms.
class F2TimingTest : public PluginTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(F2TimingTest, LoopSeesACompletedPressHoweverLongTheFrameTook) {
  Start("DevTools=1\n");
  // Set after Start, so it is the frames run below that take this long.
  game.frameMs = GetParam();
  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Messages().size(), 1u);
  sim.PressKey(quillmore::kKeyF1);
  ASSERT_TRUE(sim.RunFrame());
  // F1 goes through the age check, so a 99 ms frame gives one ground height call and a 100 ms
  // frame none, while F2's message above came in both.
  EXPECT_EQ(FrameCalls(natives::kGroundHeight).size(), GetParam() < 100 ? 1u : 0u)
      << "F1 logs the position only within 100 ms";
}

// 99 and 100 lie on the two sides of the age limit; 60000 stands for a very long frame.
INSTANTIATE_TEST_SUITE_P(AgeAtThePass, F2TimingTest, ::testing::Values(99, 100, 150, 60000),
                         [](const auto& tested) { return std::to_string(tested.param) + "ms"; });

}  // namespace
