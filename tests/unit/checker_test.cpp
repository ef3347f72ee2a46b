// The one checker (check/checker.h) against a real game of the plug-in: a sound game breaks no
// rule, and each rule breaks, with its own name, when what the checker is shown of one frame is
// changed the way a fault would change it.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "check/checker.h"
#include "check/plugin_state.h"
#include "core/log_follower.h"
#include "host/natives.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::StakesState;

// Multiplier=3, $100.00 at the start: poker from frame 3, a $5.00 buy-in before frame 5, a
// $10.00 pot before frame 8, the end before frame 10, the game's notification before frame 13,
// which pays (3 - 1) x $5.00: the player got $15.00 in all, and the history's row (KeepHistory is
// on by default) reads "...,Poker,3,5.00,5.00,10.00,15.00,115.00".
constexpr int kBuyInFrame = 5;
constexpr int kPotFrame = 8;
constexpr int kResultFrame = 11;
constexpr int kPayoutFrame = 13;
constexpr int kFrames = 20;

struct Shown {
  std::optional<check::PluginState>& plugin;
  sim::Game& game;
  std::vector<std::string>& log;
  std::vector<std::string>& history;  // rows of Quillmore-history.csv, with their times
};

// The frame's log line or history row that starts with or holds `piece`; fails the test when
// there is none, so that a row cannot pass by changing nothing.
std::string& Line(std::vector<std::string>& lines, const std::string& piece) {
  for (std::string& line : lines) {
    if (line.find(piece) != std::string::npos) return line;
  }
  ADD_FAILURE() << "no line with \"" << piece << "\"";
  static std::string none;
  return none;
}

sim::ScreenItem Item(sim::ScreenKind kind) {
  sim::ScreenItem item;
  item.kind = kind;
  item.text = "a text";
  return item;
}

void Replace(std::string& line, const std::string& from, const std::string& to) {
  const std::size_t at = line.find(from);
  ASSERT_NE(at, std::string::npos) << line;
  line.replace(at, from.size(), to);
}

struct Fault {
  const char* what;
  int from;  // the first frame changed; every later one too when `onward`
  bool onward;
  std::function<void(Shown&)> change;
  const char* rule;  // the rule that must break, in the checker's words
};

// ctest names each row by this.
void PrintTo(const Fault& row, std::ostream* out) {
  *out << row.what;
}

class CheckerTest : public testing_support::PluginTest {
 protected:
  // Plays the game; returns the first broken rule, or empty.
  // heldSecond: the same game again, with Quillmore-history.csv held by another program.
  std::string Play(const Fault* fault, bool heldSecond = false) {
    WriteIni("Multiplier=3\n");
    game.money = 10000;
    LoadPlugin();
    check::Checker checker;
    sim::LogFollower log(folder / "Quillmore.log");
    sim::LogFollower history(folder / "Quillmore-history.csv",
                             [](std::string_view line) { return std::string(line); });
    for (int frame = 1; frame <= (heldSecond ? 2 : 1) * kFrames; ++frame) {
      const int inGame = (frame - 1) % kFrames + 1;
      if (frame == kFrames + 1) {
        std::filesystem::remove(folder / "Quillmore-history.csv");
        std::filesystem::create_directory(folder / "Quillmore-history.csv");
      }
      if (inGame == 3) game.runningMinigame = sim::NameHash("MINIGAMEPOKER");
      if (inGame == kBuyInFrame) game.money -= 500;
      if (inGame == kPotFrame) game.money += 1000;
      if (inGame == 10) game.runningMinigame = 0;
      if (inGame == kPayoutFrame) game.moneyNotificationShowing = true;
      const check::PassStart pass = check::PassStart::Of(sim);
      if (!sim.RunFrame()) return "stalled";
      std::optional<check::PluginState> plugin = check::ReadPluginState();
      std::vector<std::string> lines = log.NewLines();
      std::vector<std::string> rows = history.NewLines();
      if (fault && (frame == fault->from || (fault->onward && frame > fault->from))) {
        Shown shown{plugin, game, lines, rows};
        fault->change(shown);
      }
      rowLines += rows.size();
      std::string broken = checker.AfterFrame(pass, sim, lines, plugin, true, &rows);
      if (!broken.empty()) return broken;
    }
    tally = checker.tally();
    return {};
  }

  check::Tally tally;
  std::size_t rowLines = 0;  // the header and the rows
};

TEST_F(CheckerTest, ASoundGameBreaksNoRule) {
  EXPECT_EQ(Play(nullptr), "");
  EXPECT_EQ(tally.games, 1);
  EXPECT_EQ(tally.paid, 1);
  EXPECT_EQ(rowLines, 2u);  // the row rule saw a row to judge
  EXPECT_EQ(game.money, 10500 + 1000);
}

// All time counts what the file holds: a second game, not written, leaves it as the first left
// it, and a tally that counts it all the same (as 1.2.0 did) breaks the rule.
TEST_F(CheckerTest, AllTimeLeavesOutAGameWhoseRowWasNotWritten) {
  EXPECT_EQ(Play(nullptr, true), "");
  EXPECT_EQ(tally.paid, 2);
}

TEST_F(CheckerTest, AllTimeThatCountsAGameNotWrittenBreaksTheRule) {
  const Fault countedAnyway{
      "all time counts a game not kept", kFrames + kPayoutFrame, false,
      [](Shown& s) {
        std::string& line = Line(s.log, "tally: ");
        ASSERT_EQ(line, "tally: this session +$30.00 in 2 games, all time +$15.00 in 1 game");
        Replace(line, "all time +$15.00 in 1 game", "all time +$30.00 in 2 games");
      },
      "the tally and the history tell the game"};
  const std::string broken = Play(&countedAnyway, true);
  EXPECT_NE(broken.find("the tally's all time went from 1500 cents in 1 games to 3000 cents in 2"),
            std::string::npos)
      << broken;
}

class CheckerFaults : public CheckerTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(CheckerFaults, EachBreaksItsRule) {
  const std::string broken = Play(&GetParam());
  std::erase(game.faults, std::string("nested native call"));  // put there by a row, not the game
  EXPECT_NE(broken.find(std::string("rule \"") + GetParam().rule + "\""), std::string::npos)
      << GetParam().what << ": " << broken;
}

// A DISABLE_CONTROL_ACTION call the plug-in did not make, of the named action.
void Disable(sim::Game& game, const char* action) {
  sim::CallRecord call;
  call.frame = game.frame;
  call.hash = 0xFE99B66D079CF6BC;
  call.args = {0, sim::NameHash(action), 0};
  game.frameCalls.push_back(call);
}

// From frame 2 on the pad on slot 0 holds RightThumb, the default chords' held button: the
// plug-in looks for a pad again only a second later, so every disable call is the row's own.
void HoldRightThumb(sim::Game& game) {
  game.pads[0] = {true, 0x0080};
}

const Fault kFaults[] = {
    {"a control action disabled while no button is held", 2, false,
     [](Shown& s) { Disable(s.game, "INPUT_MINIGAME_INCREASE_BET"); },
     "the game's controls are disabled only while a chord's held button is held"},
    {"a D-pad action disabled twice in a pass", 2, true,
     [](Shown& s) {
       HoldRightThumb(s.game);
       if (s.game.frame < 3) return;
       Disable(s.game, "INPUT_FRONTEND_UP");
       Disable(s.game, "INPUT_FRONTEND_UP");
     },
     "the game's controls are disabled only while a chord's held button is held"},
    {"an action that is on no D-pad direction disabled", 2, true,
     [](Shown& s) {
       HoldRightThumb(s.game);
       if (s.game.frame >= 3) Disable(s.game, "INPUT_ATTACK");
     },
     "the game's controls are disabled only while a chord's held button is held"},
    {"a fault the game caught", 2, false,
     [](Shown& s) { s.game.faults.push_back("nested native call"); }, "no fault"},
    {"a pass of 201 native calls", 2, false, [](Shown& s) { s.game.frameCalls.resize(201); },
     "bounded work"},
    {"a pass of 13 log lines", 2, false, [](Shown& s) { s.log.resize(13, "a line"); },
     "bounded work"},
    {"a pass of 5 feed messages", 2, false,
     [](Shown& s) { s.game.frameScreen.resize(5, Item(sim::ScreenKind::Message)); },
     "bounded work"},
    {"a pass of 5 help texts", 2, false,
     [](Shown& s) { s.game.frameScreen.resize(5, Item(sim::ScreenKind::HelpText)); },
     "bounded work"},
    {"a pass of 2 timed helps", 2, false,
     [](Shown& s) { s.game.frameScreen.resize(2, Item(sim::ScreenKind::TimedHelp)); },
     "bounded work"},
    {"a timed help of 500 bytes", 2, false,
     [](Shown& s) {
       s.game.frameScreen.push_back(Item(sim::ScreenKind::TimedHelp));
       s.game.frameScreen.back().text.assign(500, 'a');
     },
     "a timed help fits the game"},
    {"a timed help cut inside a character", 2, false,
     [](Shown& s) {
       s.game.frameScreen.push_back(Item(sim::ScreenKind::TimedHelp));
       s.game.frameScreen.back().text = "caf\xC3\xA9 \xE2\x82";
     },
     "a timed help fits the game"},
    {"a payout shown in two notices", kPayoutFrame, false,
     [](Shown& s) { s.game.frameScreen.push_back(s.game.frameScreen.back()); }, "bounded work"},
    {"a heap that grew past its bound", 2, false, [](Shown& s) { s.plugin->heapBytes = 65 * 1024; },
     "bounded work"},
    {"a tracker the log does not tell", kBuyInFrame, false,
     [](Shown& s) { s.plugin->state = StakesState::AwaitingBuyIn; },
     "the log tells the tracker's state"},
    {"a start measured from another balance", 3, false, [](Shown& s) { s.plugin->startMoney += 1; },
     "the game is measured from the money"},
    {"a buy-in measured wrong", kBuyInFrame, false, [](Shown& s) { s.plugin->buyIn += 1; },
     "the game is measured from the money"},
    {"a result measured wrong", kResultFrame, false, [](Shown& s) { s.plugin->delta += 1; },
     "the game is measured from the money"},
    {"a factor the settings do not give", kBuyInFrame, false,
     [](Shown& s) { s.plugin->factor = 7; }, "the multiplier comes from the settings as read"},
    {"a game raised whose multiplier is no whole number", kBuyInFrame, false,
     [](Shown& s) { s.plugin->multiplier.reset(); },
     "the multiplier comes from the settings as read"},
    {"a game raised below 0", kBuyInFrame, false,
     [](Shown& s) { s.plugin->multiplier = s.plugin->factor = -2; },
     "the multiplier comes from the settings as read"},
    {"a game raised beyond the purse", kBuyInFrame, false,
     [](Shown& s) { s.plugin->multiplier = s.plugin->factor = 100; },
     "the multiplier comes from the settings as read"},
    {"a game raised past the session loss limit", kBuyInFrame, false,
     [](Shown& s) { s.plugin->lossLimit = 1000; }, "no game is raised past the session loss limit"},
    {"money moved during the game", kPotFrame, false,
     [](Shown& s) {
       s.game.frameMoney.push_back({s.game.frame, 100, 0});
     },
     "one payout per game"},
    {"a payout made twice", kPayoutFrame, false,
     [](Shown& s) { s.game.frameMoney.push_back(s.game.frameMoney.back()); },
     "one payout per game"},
    {"a payout in two calls that did not need two", kPayoutFrame, false,
     [](Shown& s) {
       s.game.frameMoney.back().cents -= 1;
       s.game.frameMoney.push_back({s.game.frame, 1, 0});
     },
     "one payout per game"},
    {"a payout one cent off", kPayoutFrame, false,
     [](Shown& s) { s.game.frameMoney.back().cents += 1; },
     "the payout moves (multiplier - 1) x the result"},
    {"a gain past the largest balance", kPayoutFrame, false,
     [](Shown& s) { s.game.frameMoney.back().cents = INT32_MAX; }, "the balance never wraps"},
    {"a notice of another amount", kPayoutFrame, false,
     [](Shown& s) {
       for (sim::ScreenItem& item : s.game.frameScreen) item.amount += 1;
     },
     "the notice shows what the player got"},
    {"a gain shown in the loss colour", kPayoutFrame, false,
     [](Shown& s) {
       for (sim::ScreenItem& item : s.game.frameScreen) item.colour = sim::NameHash("COLOR_RED");
     },
     "the notice shows what the player got"},
    {"twice the money in the tally", kPayoutFrame, false,
     [](Shown& s) { Replace(Line(s.log, "tally: "), "session +$15.00", "session +$30.00"); },
     "the tally and the history tell the game"},
    {"a payout the tally does not count", kPayoutFrame, false,
     [](Shown& s) {
       const std::string tally = Line(s.log, "tally: ");
       std::erase(s.log, tally);
     },
     "the tally and the history tell the game"},
    {"a tally line with no payout", 2, false,
     [](Shown& s) { s.log.push_back("tally: this session +$1.00 in 1 game"); },
     "the tally and the history tell the game"},
    {"twice the money in the history row", kPayoutFrame, false,
     [](Shown& s) { Replace(Line(s.history, ",Poker,"), ",10.00,15.00,", ",20.00,30.00,"); },
     "the tally and the history tell the game"},
    {"a history row of another minigame", kPayoutFrame, false,
     [](Shown& s) { Replace(Line(s.history, ",Poker,"), ",Poker,", ",Dominoes,"); },
     "the tally and the history tell the game"},
    {"a history row of another balance", kPayoutFrame, false,
     [](Shown& s) { Replace(Line(s.history, ",Poker,"), ",115.00", ",114.99"); },
     "the tally and the history tell the game"},
    {"a history row with no payout", 2, false,
     [](Shown& s) {
       s.history.push_back("2026-12-16 21:04:11,Poker,3,5.00,5.00,10.00,15.00,115.00");
     },
     "the tally and the history tell the game"},
    {"a kept game the tally leaves out of all time", kPayoutFrame, false,
     [](Shown& s) {
       std::string& tally = Line(s.log, "tally: ");
       tally.erase(tally.find(", all time"));
     },
     "the tally and the history tell the game"},
    {"a game not kept with no reason in the log", kPayoutFrame, false,
     [](Shown& s) { s.history.clear(); }, "the tally and the history tell the game"},
    {"a game kept that the log says could not be", kPayoutFrame, false,
     [](Shown& s) { s.log.push_back("cannot write Quillmore-history.csv: access is denied"); },
     "the tally and the history tell the game"},
    // Without the tracker's word (as under Wine), a payout that never comes leaves the state the
    // log tells in AwaitingNotification.
    {"a tracker stuck after the notification", kPayoutFrame, true,
     [](Shown& s) {
       s.plugin.reset();
       s.log.clear();
       s.game.frameCalls.clear();
       s.game.frameMoney.clear();
       s.game.frameScreen.clear();
       s.history.clear();
     },
     "the tracker is never stuck"},
};

INSTANTIATE_TEST_SUITE_P(Rules, CheckerFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& row) {
                           std::string name;
                           for (const char* c = row.param.what; *c != '\0'; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace
