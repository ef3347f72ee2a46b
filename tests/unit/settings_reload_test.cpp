// Quillmore.ini read again while the game runs: when, what is logged and shown, and what a new
// Enabled or DevTools does.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/setting_table.h"
#include "devtools/devtools.h"
#include "host/natives.h"
#include "support/stakes_game.h"

namespace {

using quillmore::StakesState;
using testing_support::StakesTest;
using Lines = std::vector<std::string>;
namespace natives = quillmore::natives;

// The log of a reload that finds its file, in order. Tests append what a particular file adds
// after "settings file loaded", such as an unknown name.
const Lines kReloaded = {"settings file changed - reloading",
                         "loading settings file: Quillmore.ini", "settings file loaded"};
const std::string kReloadedMessage = "Quillmore settings reloaded";

class SettingsReloadTest : public StakesTest {
 protected:
  // Counts over the whole log since the start of the test, not since a mark. A file that has
  // vanished counts too, since the line it looks for is logged in that case as well.
  std::size_t Reloads() const {
    const Lines lines = LogLines();
    return static_cast<std::size_t>(
        std::count(lines.begin(), lines.end(), "settings file changed - reloading"));
  }
  // Plays a game of `minigame` through to its payout: a buy-in of 100, a win of 100.
  void PlayWonGame(std::uint64_t minigame = testing_support::Poker()) {
    // A fatal ASSERT leaves only the function it stands in, so this helper stops here on failure
    // and its callers wrap it in ASSERT_NO_FATAL_FAILURE again to stop as well.
    ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 100, 10100, minigame));
    ShowGameNotification();
  }
  // With Multiplier=2, a poker game bought into for 100 and going on.
  void StartAGameInProgress() {
    Start("Multiplier=2\n");
    ASSERT_NO_FATAL_FAILURE(SitDown(10000));
    // The drop from 10000 to 9900 is the buy-in of 100; the frame after it lets the tracker see it
    // and move to InProgress.
    game.money = 9900;
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_EQ(State(), StakesState::InProgress);
  }
};

TEST_F(SettingsReloadTest, AnEditBetweenGamesAppliesToTheNextGame) {
  Start("Multiplier=2\n");
  ASSERT_NO_FATAL_FAILURE(PlayWonGame());
  // The plug-in adds the win times one less than the Multiplier: 100 * (2 - 1) = 100 here, and 100
  // * (3 - 1) = 200 after the edit.
  EXPECT_EQ(game.moneyHistory.back().cents, 100);

  EditIni("Multiplier=3\n");
  // The mark is the log's length before the step under test, so LogLinesSince returns only what
  // that step wrote.
  const std::size_t mark = LogLines().size();
  ASSERT_TRUE(PassGameTime(1000));
  EXPECT_EQ(LogLinesSince(mark), kReloaded);
  EXPECT_EQ(Messages(), Lines{kReloadedMessage});

  ASSERT_NO_FATAL_FAILURE(PlayWonGame());
  EXPECT_EQ(game.moneyHistory.back().cents, 200);
  EXPECT_EQ(Reloads(), 1u) << "an unchanged file is not read again";
}

// The buy-in check and the payout of one game use the same settings.
TEST_F(SettingsReloadTest, AnEditDuringAGameWaitsUntilItIsOver) {
  ASSERT_NO_FATAL_FAILURE(StartAGameInProgress());
  EditIni("Multiplier=5\n");
  // Three seconds would be time for several looks at the file if no game were running.
  ASSERT_TRUE(PassGameTime(3000));
  EXPECT_EQ(Reloads(), 0u);

  // Back at 10100 with no minigame running, the game is over and won by 100. With the old
  // Multiplier that adds 100 * (2 - 1) = 100; the edited 5 would add 400.
  game.money = 10100;
  game.runningMinigame = 0;
  ASSERT_TRUE(sim.RunFrames(2));
  ShowGameNotification();
  EXPECT_EQ(game.moneyHistory.back().cents, 100) << "paid with the Multiplier of its buy-in";
  EXPECT_EQ(Reloads(), 0u) << "the payout pass does not look at the file";
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Reloads(), 1u) << "the first idle pass does, its second being long gone";
  EXPECT_EQ(PluginSession().settings.SettingInt(quillmore::Setting::Multiplier), 5);
}

// A stakes key that steps reads the player's edit first, within the second the look would wait;
// one the tracker refuses reads nothing, and neither does a pass without a key.
TEST_F(SettingsReloadTest, AStakesKeyReadsAnEditFirstAndARefusedOneReadsNothing) {
  constexpr std::uint32_t kPageUp = 0x21;
  ASSERT_NO_FATAL_FAILURE(StartAGameInProgress());
  EditIni("Multiplier=5\n");
  sim.PressKey(kPageUp);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Reloads(), 0u) << "a refused press reads nothing";

  // Ends the game and lets the pending look read Multiplier=5, so that the rest starts from Idle
  // with exactly one reload counted and a fresh second before the next look.
  game.money = 10100;
  game.runningMinigame = 0;
  ASSERT_TRUE(sim.RunFrames(2));
  ShowGameNotification();
  ASSERT_TRUE(PassGameTime(1000));
  ASSERT_EQ(State(), StakesState::Idle);
  ASSERT_EQ(Reloads(), 1u) << "the look after the game";

  // The comments and CR LF ends are there to show that the key's save replaces only the number.
  EditIni("; mine\r\nMultiplier=20 ; x20\r\nDevTools=0\r\n");
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Reloads(), 1u) << "a pass without a key waits for the look";
  const std::size_t mark = LogLinesSince(0).size();
  sim.PressKey(kPageUp);
  ASSERT_TRUE(sim.RunFrame());
  // The reload lines must come before the key's line. The step to 50 starts from the edited 20,
  // not from the 5 still in memory when the key was pressed.
  Lines expected = kReloaded;
  expected.push_back("Multiplier set to 50 from the keyboard");
  EXPECT_EQ(LogLinesSince(mark), expected);
  EXPECT_EQ(Messages(), (Lines{kReloadedMessage, kReloadedMessage}));
  // Opened as binary so that the CR LF ends are compared as they are stored.
  std::ifstream in(folder / "Quillmore.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "; mine\r\nMultiplier=50 ; x20\r\nDevTools=0\r\n");
}

TEST_F(SettingsReloadTest, TheFileIsLookedAtOncePerSecondOfGameTime) {
  Start("Multiplier=2\n");
  EditIni("Multiplier=3\n");  // the same size: only its last-write time tells
  // At 100 ms a frame, nine frames make 900 ms and the tenth completes the second.
  game.frameMs = 100;
  ASSERT_TRUE(sim.RunFrames(9));  // 900 ms since start-up's reading
  EXPECT_EQ(Reloads(), 0u);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Reloads(), 1u);

  // The second now runs from the last look, so again nine frames are too few and the tenth reads
  // the file.
  EditIni("Multiplier=4\n");
  ASSERT_TRUE(sim.RunFrames(9));
  EXPECT_EQ(Reloads(), 1u) << "looked 900 ms ago";
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(Reloads(), 2u);
  EXPECT_EQ(PluginSession().settings.SettingInt(quillmore::Setting::Multiplier), 4);
}

TEST_F(SettingsReloadTest, AFileThatDisappearsOrAppearsIsAChange) {
  Start("Multiplier=2\n");
  // With the file gone the earlier 2 must not linger: the values are rebuilt from the defaults,
  // which gives 10.
  RemoveIni();
  std::size_t mark = LogLines().size();
  ASSERT_TRUE(PassGameTime(1000));
  EXPECT_EQ(LogLinesSince(mark),
            (Lines{"settings file changed - reloading",
                   "Unable to load from data file, please make sure it exists."}));
  EXPECT_EQ(PluginSession().settings.SettingInt(quillmore::Setting::Multiplier), 10)
      << "back to the default";

  // The file loads, but its lower-case name sets nothing, so one line about it follows the usual
  // three.
  EditIni("multiplier=4\n");
  mark = LogLines().size();
  ASSERT_TRUE(PassGameTime(1000));
  Lines expected = kReloaded;
  expected.push_back(
      "unknown setting \"multiplier\" is ignored; names are case-sensitive, with no spaces around "
      "the '='");
  EXPECT_EQ(LogLinesSince(mark), expected);
  EXPECT_EQ(Messages(),
            (Lines{"Quillmore.ini is gone, so the built-in settings apply.", kReloadedMessage}));
  // Five more seconds without a change add nothing: one reload for the file that went, one for the
  // file that came.
  ASSERT_TRUE(PassGameTime(5000));
  EXPECT_EQ(Reloads(), 2u);
}

TEST_F(SettingsReloadTest, EnabledOffPausesTheStakesAndARunningGameIsLeftAloneOnResuming) {
  Start();
  EditIni("Enabled=0\n");
  ASSERT_TRUE(PassGameTime(1000));
  ASSERT_EQ(Reloads(), 1u);
  EXPECT_TRUE(sim.ScriptRunning()) << "the script keeps looking at the file";

  const std::size_t mark = LogLines().size();
  // A game starts and its balance drops while the stakes are paused. The tracker must stay Idle
  // and log nothing.
  game.runningMinigame = testing_support::Poker();
  game.money = 9000;
  ASSERT_TRUE(sim.RunFrames(5));
  EXPECT_EQ(State(), StakesState::Idle);
  EXPECT_EQ(LogLinesSince(mark), Lines{});

  EditIni("Enabled=1\n");
  // On resuming, the minigame is already running and no balance from before it was recorded, so
  // its buy-in cannot be worked out and the game is Skipped.
  ASSERT_TRUE(PassGameTime(1000));
  EXPECT_EQ(LogLines().back(),
            "minigame is starting (1) but the player balance before it is unknown. leaving this "
            "game alone...");
  EXPECT_EQ(State(), StakesState::Skipped);

  // One frame without a minigame ends the skipped game. The single entry in moneyHistory
  // afterwards belongs to the next game alone.
  game.runningMinigame = 0;
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_NO_FATAL_FAILURE(PlayWonGame());
  EXPECT_EQ(game.moneyHistory.size(), 1u) << "the next game is raised again";
}

TEST_F(SettingsReloadTest, EnabledThatDoesNotReadAfterAReloadIsNamedOnceAndPauses) {
  Start();
  EditIni("Enabled=maybe\n");
  // Several looks fit into three seconds, yet the complaint may appear once only: it belongs to
  // the reload, not to each look or pass.
  ASSERT_TRUE(PassGameTime(3000));
  const Lines lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "bad value for Enabled: \"maybe\" (a whole number or true/false is "
                       "expected)"),
            1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Something wrong happened"), 0);
  EXPECT_EQ(Messages(), (Lines{kReloadedMessage}));
  game.runningMinigame = testing_support::Poker();
  ASSERT_TRUE(sim.RunFrames(3));
  EXPECT_EQ(State(), StakesState::Idle);
}

// Saved from Notepad as "Unicode" while the game runs: read as UTF-16, and said once.
TEST_F(SettingsReloadTest, AFileSavedAsUtf16IsReadAsSuch) {
  Start();
  // The length is given because the text holds NUL bytes: 2 for the mark and 14 characters of 2
  // bytes make 30. The literal is split before "2" because "\0" followed by 2 would be read as the
  // single octal escape \02.
  EditIni(
      std::string("\xFF\xFE"
                  "M\0u\0l\0t\0i\0p\0l\0i\0e\0r\0=\0"
                  "2\0\r\0\n\0",
                  30));
  const std::size_t mark = LogLines().size();
  ASSERT_TRUE(PassGameTime(3000));
  EXPECT_EQ(
      LogLinesSince(mark),
      (Lines{"settings file changed - reloading", "loading settings file: Quillmore.ini",
             "Quillmore.ini is saved as UTF-16; it is read as such", "settings file loaded"}));
  EXPECT_EQ(PluginSession().settings.SettingInt(quillmore::Setting::Multiplier), 2);
}

TEST_F(SettingsReloadTest, DevToolsOffSwitchesTheToolsOffAsF2Does) {
  StartWithToolsOn();
  EditIni("DevTools=0\n");
  ASSERT_TRUE(PassGameTime(1000));
  // The order shows that the reload is announced first and the tools are switched off after it.
  EXPECT_EQ(Messages(), (Lines{"Debug tools ON", kReloadedMessage, "Debug tools OFF"}));
  EXPECT_FALSE(PluginSession().devTools.IsOn());
  EXPECT_EQ(game.entitySwitch[game.playerCharacter], 0);
  EXPECT_EQ(game.toolsOffCalls, 1);

  // DevTools=1 in the file does not undo the switch-off; the file can take the tools away during
  // play but not bring them back.
  EditIni("DevTools=1\nMultiplier=3\n");
  ASSERT_TRUE(PassGameTime(1000));
  EXPECT_FALSE(PluginSession().devTools.IsOn()) << "a reload never switches them on";
}

}  // namespace
