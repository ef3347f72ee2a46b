// The one checker (check/checker.h) against a real game of the plug-in: a sound game breaks no
// rule, and each rule breaks, with its own name, when what the checker is shown of one frame is
// changed the way a fault would change it.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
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
// which pays (3 - 1) x $5.00.
constexpr int kBuyInFrame = 5;
constexpr int kPotFrame = 8;
constexpr int kResultFrame = 11;
constexpr int kPayoutFrame = 13;
constexpr int kFrames = 20;

struct Shown {
  std::optional<check::PluginState>& plugin;
  sim::Game& game;
  std::vector<std::string>& log;
};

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
  std::string Play(const Fault* fault) {
    WriteIni("Multiplier=3\n");
    game.money = 10000;
    LoadPlugin();
    check::Checker checker;
    sim::LogFollower log(folder / "Quillmore.log");
    for (int frame = 1; frame <= kFrames; ++frame) {
      if (frame == 3) game.runningMinigame = sim::NameHash("MINIGAMEPOKER");
      if (frame == kBuyInFrame) game.money -= 500;
      if (frame == kPotFrame) game.money += 1000;
      if (frame == 10) game.runningMinigame = 0;
      if (frame == kPayoutFrame) game.moneyNotificationShowing = true;
      const check::PassStart pass = check::PassStart::Of(sim);
      if (!sim.RunFrame()) return "stalled";
      std::optional<check::PluginState> plugin = check::ReadPluginState();
      std::vector<std::string> lines = log.NewLines();
      if (fault && (frame == fault->from || (fault->onward && frame > fault->from))) {
        Shown shown{plugin, game, lines};
        fault->change(shown);
      }
      std::string broken = checker.AfterFrame(pass, sim, lines, plugin);
      if (!broken.empty()) return broken;
    }
    tally = checker.tally();
    return {};
  }

  check::Tally tally;
};

TEST_F(CheckerTest, ASoundGameBreaksNoRule) {
  EXPECT_EQ(Play(nullptr), "");
  EXPECT_EQ(tally.games, 1);
  EXPECT_EQ(tally.paid, 1);
  EXPECT_EQ(game.money, 10500 + 1000);
}

class CheckerFaults : public CheckerTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(CheckerFaults, EachBreaksItsRule) {
  const std::string broken = Play(&GetParam());
  std::erase(game.faults, std::string("nested native call"));  // put there by a row, not the game
  EXPECT_NE(broken.find(std::string("rule \"") + GetParam().rule + "\""), std::string::npos)
      << GetParam().what << ": " << broken;
}

const Fault kFaults[] = {
    {"a fault the game caught", 2, false,
     [](Shown& s) { s.game.faults.push_back("nested native call"); }, "no fault"},
    {"a pass of 201 native calls", 2, false, [](Shown& s) { s.game.frameCalls.resize(201); },
     "bounded work"},
    {"a pass of 13 log lines", 2, false, [](Shown& s) { s.log.resize(13, "a line"); },
     "bounded work"},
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
    // Without the tracker's word (as under Wine), a payout that never comes leaves the state the
    // log tells in AwaitingNotification.
    {"a tracker stuck after the notification", kPayoutFrame, true,
     [](Shown& s) {
       s.plugin.reset();
       s.log.clear();
       s.game.frameCalls.clear();
       s.game.frameMoney.clear();
       s.game.frameScreen.clear();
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
