// The controller in the pass: button bindings beside the keys, and the game's D-pad actions
// kept from a chord's press.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "host/name_hash.h"
#include "host/natives.h"
#include "support/stakes_game.h"

namespace {

using testing_support::PluginTest;
using testing_support::StakesTest;
using Lines = std::vector<std::string>;
using Hashes = std::vector<std::uint32_t>;

// XInput's wButtons bits, written out.
constexpr std::uint16_t kUp = 0x0001, kDown = 0x0002, kLeft = 0x0004, kRight = 0x0008, kR3 = 0x0080,
                        kA = 0x1000;
constexpr std::uint32_t kPageUp = 0x21;

// The game's actions on each D-pad direction, by the hashes the game gives them.
const Hashes kUpActions = {0xC7CB8D5F, 0x911CB09E, 0x6319DB71};
// The order inside these lists matters, because the tests compare them with the frame's disabled
// actions as sequences.
const Hashes kDownActions = {0xD3EBF425, 0x4403F97F, 0x05CA7C52};
const Hashes kLeftActions = {0xC5F53156, 0xAD7FCC5B, 0xA65EBAB4};
const Hashes kRightActions = {0x83608AC0, 0x65F9EC5B, 0xDEB34313};

Hashes Joined(std::initializer_list<Hashes> parts) {
  Hashes all;
  for (const Hashes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class PadPassTest : public StakesTest {
 protected:
  // Starts with a pad on slot 0 holding nothing, read at the first pass.
  void StartWithPad(const std::string& ini) {
    // Connected before Start, so that the pad is already there when the first pass reads it.
    game.pads[0].connected = true;
    Start(ini);
  }
  // True when the frame just played drew this text.
  bool DrawnThisFrame(const std::string& text) const {
    for (const sim::ScreenItem& item : game.frameScreen) {
      if (item.text == text) return true;
    }
    return false;
  }
  // The pad holds `buttons` at the next frame; the log lines the frame wrote.
  Lines Hold(std::uint16_t buttons, std::uint8_t leftTrigger = 0) {
    // The pad keeps this state until the next Hold. The trigger defaults to 0, so a call without
    // it also lets the trigger go.
    game.pads[0].buttons = buttons;
    game.pads[0].leftTrigger = leftTrigger;
    return Frame();
  }
  // Plays four frames: the held buttons, those plus the pressed one, the held ones again, then
  // nothing. The pressed button is let go first, which is what completes a chord. The log lines of
  // all four frames are returned together, so a line written too early or twice shows up. With
  // held as 0 it is a plain press of one button.
  Lines Chord(std::uint16_t held, std::uint16_t pressed) {
    Lines lines = Hold(held);
    for (const std::string& line : Hold(static_cast<std::uint16_t>(held | pressed)))
      lines.push_back(line);
    for (const std::string& line : Hold(held)) lines.push_back(line);
    for (const std::string& line : Hold(0)) lines.push_back(line);
    return lines;
  }
};

TEST_F(PadPassTest, TheDefaultChordsRaiseAndLowerTheStakesAndTheirPressedButtonsAloneDoNot) {
  StartWithPad("");
  // The stakes start at x10, so one step up gives 20 and the next chord steps back to 10.
  EXPECT_EQ(Chord(kR3, kUp), Lines{"Multiplier set to 20 from the controller"});
  EXPECT_EQ(Chord(kR3, kDown), Lines{"Multiplier set to 10 from the controller"});
  EXPECT_EQ(Chord(0, kUp), Lines{});
  EXPECT_EQ(Chord(0, kDown), Lines{});
  // RightThumb let go before DpadUp: no chord.
  Hold(kR3);
  Hold(kR3 | kUp);
  Hold(kUp);
  EXPECT_EQ(Hold(0), Lines{});
}

TEST_F(PadPassTest, AKeyAndAButtonOfOneActionInOnePassActOnce) {
  StartWithPad("");
  Hold(kR3);
  Hold(kR3 | kUp);
  sim.PressKey(kPageUp);
  // Letting Up go completes the chord in the same pass that sees PageUp. One line means a single
  // step from 10 to 20, and it is credited to the keyboard.
  EXPECT_EQ(Hold(kR3), Lines{"Multiplier set to 20 from the keyboard"});
}

struct OneButtonCase {
  const char* ini;
  std::uint16_t press;
  std::uint8_t leftTrigger;  // held with the press
  Lines logged;
};

// Lets gtest print a failing parameter as its ini text and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const OneButtonCase& c) {
  return out << c.ini;
}

class OneButtonTest : public PadPassTest, public ::testing::WithParamInterface<OneButtonCase> {};

TEST_P(OneButtonTest, FiresWhenLetGoAfterAPressAlone) {
  const OneButtonCase& c = GetParam();
  StartWithPad(c.ini);
  // The press and the release are separate frames, since the binding fires on the release; the
  // lines of both are joined because the table does not say which frame wrote them.
  Lines lines = Hold(c.press, c.leftTrigger);
  for (const std::string& line : Hold(0)) lines.push_back(line);
  EXPECT_EQ(lines, c.logged);
  // With another button held during the press: nothing.
  Hold(kR3);
  // R3 goes down before the press and up after it, so the bound button is never down alone and
  // must stay silent.
  Hold(kR3 | c.press, c.leftTrigger);
  Hold(kR3);
  EXPECT_EQ(Hold(0), Lines{});
}

// A trigger counts as a button by how far it is pulled: 200 is a press, 127 is not.
INSTANTIATE_TEST_SUITE_P(
    Bindings, OneButtonTest,
    ::testing::Values(
        OneButtonCase{"StakesUpButton=A\n", kA, 0, {"Multiplier set to 20 from the controller"}},
        OneButtonCase{"StakesUpButton=None\n", kUp, 0, {}},
        OneButtonCase{"StakesUpButton=LT\n", 0, 200, {"Multiplier set to 20 from the controller"}},
        OneButtonCase{"StakesUpButton=LT\n", 0, 127, {}}));

TEST_F(PadPassTest, NoneSwitchesTheChordOff) {
  StartWithPad("StakesUpButton=None\n");
  EXPECT_EQ(Chord(kR3, kUp), Lines{});
  // The other chord still works and steps down from the starting x10 to x5.
  EXPECT_EQ(Chord(kR3, kDown), Lines{"Multiplier set to 5 from the controller"});
}

TEST_F(PadPassTest, TheTallyButtonShowsWhatTheTallyKeyShows) {
  StartWithPad("");
  const std::size_t before = game.screenHistory.size();
  Chord(kR3, kRight);
  const std::size_t byButton = game.screenHistory.size() - before;
  EXPECT_GT(byButton, 0u);
  sim.PressKey(0x23);  // End
  // Two frames match the two that Chord plays from the moment Right is let go, so key and button
  // draw the same number of items.
  ASSERT_TRUE(sim.RunFrames(2));
  EXPECT_EQ(game.screenHistory.size() - before, 2 * byButton);
  // Compares the last item drawn by the key with the first one drawn by the button.
  EXPECT_EQ(game.screenHistory.back().text, game.screenHistory[before].text);
}

struct DisableCase {
  const char* ini;
  std::uint16_t held;
  std::uint8_t leftTrigger;
  Hashes disabled;
};

std::ostream& operator<<(std::ostream& out, const DisableCase& c) {
  // The trigger is turned into an int because a stream would print an 8-bit value as a character.
  return out << c.ini << " held " << c.held << " LT " << int{c.leftTrigger};
}

class DisableTest : public PadPassTest, public ::testing::WithParamInterface<DisableCase> {};

TEST_P(DisableTest, TheGamesDpadActionsOnlyWhileAChordsHeldButtonIsHeld) {
  const DisableCase& c = GetParam();
  StartWithPad(c.ini);
  EXPECT_EQ(game.frameDisabledActions, Hashes{});
  Hold(c.held, c.leftTrigger);
  EXPECT_EQ(game.frameDisabledActions, c.disabled);
  // The same state once more: the actions have to be disabled anew in each frame, not just when
  // the button goes down.
  Hold(c.held, c.leftTrigger);
  EXPECT_EQ(game.frameDisabledActions, c.disabled) << "on every pass";
  Hold(0);
  EXPECT_EQ(game.frameDisabledActions, Hashes{});
}

// With the default bindings R3 blocks Up, Down and Right but not Left, which no chord uses. Up
// without R3 blocks nothing, so the game keeps its D-pad. Two chords on R3+Up list the actions
// once, R3+A has no D-pad press to keep back, and a developer tools chord counts only with
// DevTools=1.
INSTANTIATE_TEST_SUITE_P(
    Bindings, DisableTest,
    ::testing::Values(
        DisableCase{"", 0, 0, {}}, DisableCase{"", kUp, 0, {}},
        DisableCase{"", kR3, 0, Joined({kUpActions, kDownActions, kRightActions})},
        DisableCase{"", kR3 | kUp, 0, Joined({kUpActions, kDownActions, kRightActions})},
        DisableCase{"StakesDownButton=None\nTallyButton=R3+Up\n", kR3, 0, kUpActions},
        DisableCase{"StakesUpButton=R3+A\nStakesDownButton=A\nTallyButton=None\n", kR3, 0, {}},
        DisableCase{"StakesUpButton=bad\nStakesDownButton=None\nTallyButton=None\n", kR3, 0, {}},
        DisableCase{"DevToolsButton=LT+DpadLeft\n", 0, 255, {}},
        DisableCase{"DevTools=1\nDevToolsButton=LT+DpadLeft\n", 0, 255, kLeftActions}));

TEST_F(PadPassTest, TheAnnouncementNamesTheButtonsAfterAnInputOnThePad) {
  StartWithPad("AnnounceStakes=1\nStakesDownButton=None\n");
  Chord(kR3, kLeft);  // nothing bound, but the player's latest input
  // A fatal check inside SitDown returns from SitDown alone; this wrapper stops the test as well.
  ASSERT_NO_FATAL_FAILURE(SitDown(100000));
  ASSERT_TRUE(sim.RunFrame());  // timed help shows from the pass after
  // With StakesDownButton=None the sentence leaves out how to lower the stakes.
  EXPECT_TRUE(DrawnThisFrame("Poker stakes: x10. RightThumb+DpadUp raises them."));
}

TEST_F(PadPassTest, TheAnnouncementNamesTheKeysAfterAKey) {
  StartWithPad("AnnounceStakes=1\n");
  Chord(kR3, kLeft);
  // Comes after the pad's chord, so the keyboard is the latest input and the text names keys.
  sim.PressKey('Q');
  ASSERT_NO_FATAL_FAILURE(SitDown(100000));
  ASSERT_TRUE(sim.RunFrame());  // timed help shows from the pass after
  EXPECT_TRUE(DrawnThisFrame("Poker stakes: x10. PageUp raises them, PageDown lowers them."));
}

TEST_F(PluginTest, EachDisabledActionsHashIsTheGamesHashOfItsName) {
  Start();
  for (const auto& direction : quillmore::natives::kDpadControlActions) {
    for (const quillmore::natives::ControlAction& action : direction) {
      // The table holds both a name and a ready hash; a mistyped hash would make the mod disable
      // some other action or none.
      EXPECT_EQ(quillmore::GetNameHash(action.name), action.hash) << action.name;
    }
  }
}

}  // namespace
