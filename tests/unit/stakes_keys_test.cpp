// The stakes raised and lowered with a key: which multiplier, the steps, what the player sees,
// and Quillmore.ini saved with that one value changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/settings_save.h"
#include "stakes/stakes_keys.h"
#include "support/stakes_game.h"

namespace {

using quillmore::StakesState;
using testing_support::StakesTest;
using Lines = std::vector<std::string>;

// Windows virtual-key codes, handed to the simulated keyboard as they are. The three modifiers
// below are written in decimal.
constexpr std::uint32_t kPageUp = 0x21;
constexpr std::uint32_t kPageDown = 0x22;
constexpr std::uint32_t kCtrl = 17;
constexpr std::uint32_t kShift = 16;
constexpr std::uint32_t kAlt = 18;

// The cases pin the rungs 1, 2, 3, 4, 5, 10, 20, 50 and 100. A value between two rungs moves to
// the next rung in the asked direction, so 7 goes up to 10 and down to 5. Down stops at 1 and
// leaves 0 as it is; up leaves 150 alone, because a raise must not lower a value that is already
// above the top.
TEST(StakesSteps, UpAndDownTheLadder) {
  struct Case {
    std::int32_t value, up, down;
  };
  const Case cases[] = {{0, 1, 0},     {1, 2, 1},      {2, 3, 1},      {5, 10, 4},
                        {7, 10, 5},    {10, 20, 5},    {49, 50, 20},   {50, 100, 20},
                        {99, 100, 50}, {100, 100, 50}, {150, 150, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(quillmore::NextStakesStep(c.value, true), c.up);
    EXPECT_EQ(quillmore::NextStakesStep(c.value, false), c.down);
  }
}

struct RewriteCase {
  const char* name;
  std::string before;
  // Tells a missing file from an empty one, since both come with an empty text; the first two
  // cases expect the same single line for both.
  bool exists;
  std::string after;  // Multiplier set to 5
};

// Puts a zero byte after or before each character behind the byte-order mark, so x becomes 78 00
// little endian and 00 78 big endian. This works for ASCII alone, where the code unit has the
// value of the byte.
std::string Utf16(bool littleEndian, const std::string& ascii) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  // The braces make a string of the two listed characters; parentheses would be read as a count
  // and a fill character.
  for (const char c : ascii) bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
  return bytes;
}

// A line counts as setting the name only with exactly that name, one equals sign and a value after
// it. The last such line is replaced and earlier ones stay. With no such line one is added at the
// end, using the line end of the first line, or CR LF if the text has none to copy; an unfinished
// last line is ended first, as with Enabled=1.
const RewriteCase kRewriteCases[] = {
    {"missing file", "", false, "Multiplier=5\r\n"},
    {"empty file", "", true, "Multiplier=5\r\n"},
    {"comments, blank lines and CR LF kept",
     "; stakes\r\n\r\nMultiplier=10.0\r\n[x]\r\nDevTools=1\r\n", true,
     "; stakes\r\n\r\nMultiplier=5\r\n[x]\r\nDevTools=1\r\n"},
    {"the last line setting the name is the one read", "Multiplier=2\nMultiplier=3\nA=1\n", true,
     "Multiplier=2\nMultiplier=5\nA=1\n"},
    {"lines that do not set exactly that name are left",
     "Multiplier =7\nmultiplier=7\n;Multiplier=7\nMultiplier=7=8\nMultiplier=\nMultiplier=1\nX=1",
     true,
     "Multiplier =7\nmultiplier=7\n;Multiplier=7\nMultiplier=7=8\nMultiplier=\nMultiplier=5\nX=1"},
    {"a last line without its line end", "Multiplier=10", true, "Multiplier=5"},
    {"added with the first line's CR LF", "DevTools=1\r\nEnabled=1", true,
     "DevTools=1\r\nEnabled=1\r\nMultiplier=5\r\n"},
    {"added with LF", "DevTools=1\n", true, "DevTools=1\nMultiplier=5\n"},
    {"byte-order mark kept", "\xEF\xBB\xBFMultiplier=10\r\n", true, "\xEF\xBB\xBFMultiplier=5\r\n"},
    {"UTF-16 little endian", Utf16(true, "; x\r\nMultiplier=10\r\n"), true,
     Utf16(true, "; x\r\nMultiplier=5\r\n")},
    {"UTF-16 big endian, added", Utf16(false, "DevTools=1\r\n"), true,
     Utf16(false, "DevTools=1\r\nMultiplier=5\r\n")},
    {"other bytes pass through", "; caf\xC3\xA9\nMultiplier=1\n", true,
     "; caf\xC3\xA9\nMultiplier=5\n"},
};

TEST(SettingsSave, OneValueChangedEverythingElseKeptByteForByte) {
  for (const RewriteCase& c : kRewriteCases) {
    SCOPED_TRACE(c.name);
    // The expected text is a std::string with its own length, so the zero bytes of the UTF-16
    // cases are compared as well.
    EXPECT_EQ(quillmore::RewriteSetting(c.before, c.exists, "Multiplier", "5"), c.after);
  }
}

class StakesKeysTest : public StakesTest {
 protected:
  // The key is acted on in a frame, so one is run here. A failed ASSERT leaves this helper but not
  // the test, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void Press(std::uint32_t key) {
    sim.PressKey(key);
    ASSERT_TRUE(sim.RunFrame());
  }
  // The modifier goes down before the key and up after it, all before the frame runs. A binding
  // therefore has to go by what was held at the moment of the press, not by what is held when the
  // frame comes.
  void PressWith(std::uint32_t modifier, std::uint32_t key) {
    sim.SendKey(modifier, false);
    sim.PressKey(key);
    sim.SendKey(modifier, true);
    ASSERT_TRUE(sim.RunFrame());
  }
  // Read in binary so that CR LF and a byte-order mark arrive unchanged. A file that cannot be
  // opened gives an empty string.
  std::string IniText() const {
    std::ifstream in(folder / "Quillmore.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Timed help texts handed to the game on the next frame, with their display times.
  std::vector<std::pair<std::string, std::int32_t>> NextHelp() {
    // Runs a frame of its own, so call it directly after a press or the text is missed. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(sim.RunFrame());
    std::vector<std::pair<std::string, std::int32_t>> shown;
    // Collects whatever this frame showed; comparing the list with one entry thus also proves that
    // no second text was shown beside it.
    for (const sim::ScreenItem& item : FrameScreen(sim::ScreenKind::TimedHelp)) {
      shown.emplace_back(item.text, item.displayMs);
    }
    return shown;
  }
  using Help = std::vector<std::pair<std::string, std::int32_t>>;
};

TEST_F(StakesKeysTest, AwayFromATableMultiplierIsRaisedHeldAndSavedWithoutAReload) {
  Start("; my stakes\r\nMultiplier=10.0\r\nShowHelpMessages=1\r\n");
  // Log lines from here on belong to the key press; those of the start-up are left out of the
  // comparison.
  const std::size_t mark = LogLines().size();
  ASSERT_NO_FATAL_FAILURE(Press(kPageUp));
  EXPECT_EQ(LogLinesSince(mark), Lines{"Multiplier set to 20 from the keyboard"});
  EXPECT_EQ(NextHelp(), (Help{{"Stakes: x20", 3000}}));
  EXPECT_EQ(IniText(), "; my stakes\r\nMultiplier=20\r\nShowHelpMessages=1\r\n");
  // The save writes its text under this name and then replaces the settings file with it, so
  // nothing may remain after a success.
  EXPECT_FALSE(std::filesystem::exists(folder / "Quillmore.ini.new"));

  // Time enough for a changed settings file to be noticed. A reload of the plug-in's own save
  // would add log lines, and the count would no longer be 1.
  ASSERT_TRUE(PassGameTime(3000));
  EXPECT_EQ(LogLinesSince(mark).size(), 1u) << "the plug-in's own save is not read again";
  // The amounts are cents: balance before, buy-in, balance at the end. The game itself paid 100,
  // and at x20 the plug-in adds the other 19 times 100, which is 1900; the old x10 would give 900.
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(100000, 100, 100100));
  ShowGameNotification();
  EXPECT_EQ(game.moneyHistory.back().cents, 1900) << "the new value holds at once";
}

// Three presses follow one file. Poker has its own value, so 3 goes down to 2 there. Five finger
// fillet has none, so the general multiplier moves from its default 10 to 20. Away from a table it
// moves on to 50, and the text warns that Poker keeps its own.
TEST_F(StakesKeysTest, AtATableTheMinigamesOwnMultiplierWhenSetOtherwiseMultiplier) {
  Start("PokerMultiplier=3\n");
  ASSERT_NO_FATAL_FAILURE(SitDown(10000, testing_support::Poker()));
  ASSERT_NO_FATAL_FAILURE(Press(kPageDown));
  EXPECT_EQ(NextHelp(), (Help{{"Poker stakes: x2", 3000}}));
  game.runningMinigame = 0;
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_NO_FATAL_FAILURE(SitDown(10000, testing_support::FiveFingerFillet()));
  ASSERT_NO_FATAL_FAILURE(Press(kPageUp));
  EXPECT_EQ(NextHelp(), (Help{{"Five finger fillet stakes: x20", 3000}}));
  game.runningMinigame = 0;
  ASSERT_TRUE(sim.RunFrames(2));
  ASSERT_NO_FATAL_FAILURE(Press(kPageUp));
  EXPECT_EQ(NextHelp(), (Help{{"Stakes: x50 (tables with their own multiplier keep it)", 3000}}));
  // The existing line is changed in place, while the one that was missing is added below it.
  EXPECT_EQ(IniText(), "PokerMultiplier=2\nMultiplier=50\n");
}

TEST_F(StakesKeysTest, NothingChangesWhileAGameIsFollowedOrAtTheEndOfTheSteps) {
  Start("Multiplier=100\n");
  const std::size_t mark = LogLines().size();
  // At the top rung the press still shows the current value, but there is no change to log or
  // save.
  ASSERT_NO_FATAL_FAILURE(Press(kPageUp));
  EXPECT_EQ(NextHelp(), (Help{{"Stakes: x100", 3000}}));
  ASSERT_NO_FATAL_FAILURE(SitDown(100000));
  // The drop in money is the buy-in that starts the game. At x100 it needs $100.00, which the
  // player can cover, so the game is followed and not skipped.
  game.money -= 100;
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(State(), StakesState::InProgress);
  ASSERT_NO_FATAL_FAILURE(Press(kPageDown));
  EXPECT_EQ(NextHelp(), (Help{{"The stakes are set until this game is over.", 3000}}));
  // The factor of the running game must stay what it was when the game began, whatever key is
  // pressed meanwhile.
  EXPECT_EQ(Tracker().factor(), 100);
  EXPECT_EQ(IniText(), "Multiplier=100\n");
  for (const std::string& line : LogLinesSince(mark)) {
    EXPECT_EQ(line.find("from the keyboard"), std::string::npos) << line;
  }
}

TEST_F(StakesKeysTest, ABindingFiresOnlyWithExactlyItsModifiers) {
  // PageUp keeps its default meaning of raising, so the same key now serves both directions and
  // the modifiers alone decide between them.
  Start("Multiplier=5\nStakesDownKey=Ctrl+PageUp\n");
  ASSERT_NO_FATAL_FAILURE(PressWith(kShift, kPageUp));
  ASSERT_NO_FATAL_FAILURE(PressWith(kAlt, kPageUp));
  EXPECT_EQ(IniText(), "Multiplier=5\nStakesDownKey=Ctrl+PageUp\n");
  // Ctrl+PageUp takes 5 down to 4. If the plain PageUp binding fired as well, the value would be
  // back at 5.
  ASSERT_NO_FATAL_FAILURE(PressWith(kCtrl, kPageUp));
  EXPECT_EQ(IniText(), "Multiplier=4\nStakesDownKey=Ctrl+PageUp\n");
  ASSERT_NO_FATAL_FAILURE(Press(kPageUp));
  EXPECT_EQ(IniText(), "Multiplier=5\nStakesDownKey=Ctrl+PageUp\n");
  ASSERT_NO_FATAL_FAILURE(Press(kPageDown));
  EXPECT_EQ(IniText(), "Multiplier=5\nStakesDownKey=Ctrl+PageUp\n") << "PageDown is unbound";
}

TEST_F(StakesKeysTest, AFailedSaveKeepsTheFileAndTheNewValueHoldsUntilTheNextReading) {
  Start("Multiplier=10\n");
  // Makes the last step of the save fail, the replacing of the old file, after the new text has
  // been written.
  game.settingsFileHeld = true;
  const std::size_t mark = LogLines().size();
  ASSERT_NO_FATAL_FAILURE(Press(kPageDown));
  EXPECT_EQ(LogLinesSince(mark),
            (Lines{"Multiplier set to 5 from the keyboard",
                   "cannot save Quillmore.ini: replacing it failed (access is denied)"}));
  // The failure text stays for 5000 ms instead of the usual 3000.
  EXPECT_EQ(NextHelp(),
            (Help{{"Quillmore cannot save Quillmore.ini (is it read-only or open in another "
                   "program?). x5 holds until you quit the game or the file is changed.",
                   5000}}))
      << "in place of the key's own text";
  EXPECT_EQ(IniText(), "Multiplier=10\n");
  // The new file is removed again after the failed replacement.
  EXPECT_FALSE(std::filesystem::exists(folder / "Quillmore.ini.new"));
  // The game won 100 cents, so x5 adds 4 times 100, which is 400. The old 10 still in the file
  // would have added 900.
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(100000, 100, 100100));
  ShowGameNotification();
  EXPECT_EQ(game.moneyHistory.back().cents, 400);
}

// A save that breaks off half-way, before its new file is whole, leaves the old one as it was.
TEST_F(StakesKeysTest, ASaveInterruptedHalfWayLeavesTheOldFileWhole) {
  // The byte-order mark, the comment and the CR LF would each show a rewrite that was not byte for
  // byte.
  const std::string old = "\xEF\xBB\xBF; mine\r\nMultiplier=10\r\n";
  Start(old);
  // A directory under the new file's name cannot be opened for writing, so the save fails one step
  // earlier than with a held settings file.
  std::filesystem::create_directory(folder / "Quillmore.ini.new");
  ASSERT_NO_FATAL_FAILURE(Press(kPageUp));
  EXPECT_EQ(IniText(), old);
  EXPECT_EQ(LogLines().back(),
            "cannot save Quillmore.ini: writing Quillmore.ini.new failed (access is denied)");
}

TEST_F(StakesKeysTest, AMissingFileIsCreatedWithTheOneLine) {
  Start();
  ASSERT_NO_FATAL_FAILURE(Press(kPageUp));
  // The default of 10 is raised to 20; with no line to copy a line end from, CR LF is used.
  EXPECT_EQ(IniText(), "Multiplier=20\r\n");
}

TEST_F(StakesKeysTest, TheTableAnnouncementNamesTheKeysAsBound) {
  struct Case {
    const char* ini;
    const char* text;
  };
  // Each text replaces the whole file, so no setting carries over to the next case. Without its
  // own value Poker uses Multiplier or the default 10. An unbound key is not named, and stakes
  // that are not raised are explained by the setting at fault, with no word about keys.
  const Case cases[] = {
      {"AnnounceStakes=1\nPokerMultiplier=3\n",
       "Poker stakes: x3. PageUp raises them, PageDown lowers them."},
      {"AnnounceStakes=1\nStakesUpKey=Shift+U\n",
       "Poker stakes: x10. Shift+U raises them, PageDown lowers them."},
      {"AnnounceStakes=1\nStakesUpKey=None\nStakesDownKey=None\n", "Poker stakes: x10."},
      {"AnnounceStakes=1\nPokerMultiplier=-3\nSessionLossLimit=500\n",
       "Poker stakes: not raised (PokerMultiplier in Quillmore.ini is \"-3\")"},
      {"AnnounceStakes=1\nMultiplier=ten\n",
       "Poker stakes: not raised (Multiplier in Quillmore.ini is \"ten\")"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    EditIni(c.ini);
    // The edited file is read again only after some game time; sitting down at once would announce
    // the previous case's values.
    ASSERT_TRUE(PassGameTime(1000));
    ASSERT_NO_FATAL_FAILURE(SitDown(10000));
    EXPECT_EQ(NextHelp(), (Help{{c.text, 5000}}));
    // Leaving the table lets the next case sit down afresh, which is what triggers the
    // announcement.
    game.runningMinigame = 0;
    ASSERT_TRUE(sim.RunFrames(2));
  }
}

// When iniAfter equals ini, the press must neither save nor log anything.
struct RaisesNothingCase {
  const char* name;
  std::string ini;
  std::uint32_t key;
  std::string help;
  std::string iniAfter;  // the file after the press
};

// A multiplier that raises nothing (below 0, or no number) is quoted back as the player wrote
// it, cut at 40 characters; down leaves it, up starts the ladder at 1.
const RaisesNothingCase kRaisesNothingCases[] = {
    {"down from a word", "Multiplier=ten\n", kPageDown,
     "Stakes: not raised (Multiplier in Quillmore.ini is \"ten\")", "Multiplier=ten\n"},
    {"down from below 0", "Multiplier=-3\n", kPageDown,
     "Stakes: not raised (Multiplier in Quillmore.ini is \"-3\")", "Multiplier=-3\n"},
    {"up from below 0", "Multiplier=-3\n", kPageUp, "Stakes: x1", "Multiplier=1\n"},
    {"up from a word", "Multiplier=ten\n", kPageUp, "Stakes: x1", "Multiplier=1\n"},
    {"down from 0 is a value that reads", "Multiplier=0\n", kPageDown, "Stakes: x0",
     "Multiplier=0\n"},
    {"a long value cut at 40 whole characters",
     "Multiplier=" + std::string(38, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9\n", kPageDown,
     "Stakes: not raised (Multiplier in Quillmore.ini is \"" + std::string(38, 'x') +
         "\xC3\xA9\xC3\xA9\")",
     "Multiplier=" + std::string(38, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9\n"},
};

class KeysFromAValueThatRaisesNothing : public StakesKeysTest,
                                        public ::testing::WithParamInterface<RaisesNothingCase> {};

// In the long case the value has 38 letters and three two-byte characters, 41 characters in 44
// bytes. The quote keeps 40 characters, which is 42 bytes, so the cut counts characters and splits
// none. Zero is a number that reads, so it is shown as x0 and not quoted.
TEST_P(KeysFromAValueThatRaisesNothing, QuoteItOrStartAtOne) {
  const RaisesNothingCase& c = GetParam();
  Start(c.ini);
  const std::size_t mark = LogLines().size();
  ASSERT_NO_FATAL_FAILURE(Press(c.key));
  EXPECT_EQ(NextHelp(), (Help{{c.help, 3000}}));
  EXPECT_EQ(IniText(), c.iniAfter);
  EXPECT_EQ(LogLinesSince(mark).empty(), c.iniAfter == c.ini) << "a change is logged, no other";
}

INSTANTIATE_TEST_SUITE_P(Cases, KeysFromAValueThatRaisesNothing,
                         ::testing::ValuesIn(kRaisesNothingCases));

TEST_F(StakesKeysTest, WithEnabledReadAsOffTheStakesKeysChangeNothingAndTheTallyKeyShows) {
  Start("Multiplier=5\nKeepHistory=0\n");
  // Enabled is switched off by an edit while the script runs. With it off from the start the
  // script would return, and no key would be answered.
  EditIni("Multiplier=5\nKeepHistory=0\nEnabled=0\n");
  ASSERT_TRUE(PassGameTime(1000));
  const std::size_t mark = LogLines().size();
  ASSERT_NO_FATAL_FAILURE(Press(kPageUp));
  EXPECT_EQ(NextHelp(), (Help{{"Quillmore is off (Enabled in Quillmore.ini).", 3000}}));
  ASSERT_NO_FATAL_FAILURE(Press(kPageDown));
  EXPECT_EQ(NextHelp(), (Help{{"Quillmore is off (Enabled in Quillmore.ini).", 3000}}));
  EXPECT_EQ(IniText(), "Multiplier=5\nKeepHistory=0\nEnabled=0\n");
  EXPECT_EQ(LogLinesSince(mark), Lines{});
  // KeepHistory=0 keeps the all-time half out of this text.
  ASSERT_NO_FATAL_FAILURE(Press(0x23));  // End
  EXPECT_EQ(NextHelp(), (Help{{"This session: no games yet.", 8000}}));
}

// A game left at its own stakes is no game whose stakes are set: the keys change the multiplier
// of the next game at its table and say so.
TEST_F(StakesKeysTest, DuringASkippedGameTheKeysChangeTheTablesNextGame) {
  Start("Multiplier=10\nPokerMultiplier=10\nShowHelpMessages=0\n");
  ASSERT_NO_FATAL_FAILURE(SitDown(10000));
  game.money = 5000;  // ten times $50.00 is more than the player holds
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(State(), StakesState::Skipped);
  ASSERT_NO_FATAL_FAILURE(Press(kPageUp));
  // Help messages are switched off in the settings, yet the answer to a key is still shown.
  EXPECT_EQ(NextHelp(), (Help{{"Poker stakes: x20 from the next game", 3000}}));
  // The table's own value goes from 10 to 20, and the general one beside it keeps its 10.
  EXPECT_EQ(IniText(), "Multiplier=10\nPokerMultiplier=20\nShowHelpMessages=0\n");
  EXPECT_EQ(State(), StakesState::Skipped);
  // An empty list proves that the plug-in moved no money for the skipped game.
  EXPECT_TRUE(game.moneyHistory.empty());
}

}  // namespace
