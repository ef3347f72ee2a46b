// A million frames of random play with a fixed seed: games of all four minigames start and end,
// money moves between and during them, some players hold nearly the largest balance, the game's
// money notification comes in time, late or never, the developer tools are on for half of the
// run, and keys are pressed throughout. The one checker (check/checker.h) judges every frame:
// every payout exact, every game back in Idle, nothing kept per pass; and the process must not
// grow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>

#include "check/checker.h"
#include "check/plugin_state.h"
#include "core/log_follower.h"
#include "devtools/devtools.h"
#include "stakes/tracker.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::StakesState;
using testing_support::PluginTest;

constexpr std::uint64_t kFrames = 1'000'000;
constexpr std::uint64_t kMemorySampleFrame = 100'000;
// The tools' first use warms up buffers of their own; it comes before the memory sample, so that
// growth after the sample means a leak.
constexpr std::uint64_t kToolsOnFrame = 50'000;
constexpr std::uint64_t kToolsOffFrame = 550'000;
constexpr std::int64_t kMultiplier = 3;
constexpr std::int64_t kAllowedGrowth = 1 << 20;
// A notification within this many frames of the end is in time (the limit is 5000 ms, about
// 151 frames of 33 ms); one after kLateFrames is certainly too late.
constexpr int kInTimeFrames = 100;
constexpr int kLateFrames = 200;
// Longer than the propset load wait of 2000 ms, for a Z press to be over.
constexpr int kPropsetWaitFrames = 70;
constexpr int kSettleFrames = 400;
// Some games start this close to the largest balance, so that the multiplied gain must stop
// there.
constexpr std::int32_t kLargestBalance = std::numeric_limits<std::int32_t>::max();
constexpr int kNearLargestHeadroom = 500'000;
constexpr double kNearLargestChance = 0.05;
constexpr int kNearLargestBuyIn = 200'000;

constexpr std::uint32_t kF1 = 112;
constexpr std::uint32_t kF2 = 113;
constexpr std::uint32_t kN = 78;
constexpr std::uint32_t kZ = 90;

const char* const kMinigames[] = {"MINIGAMEPOKER", "MinigameBlackjack", "MinigameDominoes",
                                  "MinigameFiveFingerFillet"};

std::int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0;
  std::int64_t resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

enum class Notification { InTime, Late, Missing };

// What the soak chose; what the games came to is the checker's tally.
struct Choices {
  int games = 0;
  int nearLargest = 0;
  int late = 0;
  int missing = 0;
  std::uint64_t toolsOnFrames = 0;
};

class Soak : public PluginTest {
 protected:
  StakesState TrackerState() const { return PluginSession().tracker.state(); }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::int64_t Between64(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  // One frame, judged by the checker; false when the script stalled or a rule broke.
  bool Frame() {
    const check::PassStart pass = check::PassStart::Of(sim);
    if (!sim.RunFrame()) return false;
    broken_ = checker_.AfterFrame(pass, sim, log_.NewLines(), check::ReadPluginState());
    if (!broken_.empty()) return false;
    if (PluginSession().devTools.IsOn()) ++chosen_.toolsOnFrames;
    if (game.frame == kMemorySampleFrame) residentAtSample_ = ResidentBytes();
    return true;
  }

  bool Frames(int count) {
    for (int i = 0; i < count; ++i) {
      if (!Frame()) return false;
    }
    return true;
  }

  // Any key but F2, which belongs to the tools' switch, Z, whose propset placement may hold
  // the script for frames, and PageUp and PageDown, which change the multiplier between games:
  // harmless to a game in progress.
  void PressHarmlessKey() {
    constexpr std::uint32_t kPageUp = 0x21;
    constexpr std::uint32_t kPageDown = 0x22;
    std::uint32_t key = 0;
    do {
      key = static_cast<std::uint32_t>(Between(0, 300));
    } while (key == kF2 || key == kZ || key == kPageUp || key == kPageDown);
    sim.PressKey(key);
  }

  // Frames between games. The player's money changes; with the tools on the developer keys
  // are pressed and the world offers events and targets.
  bool Gap() {
    if (game.frame >= kToolsOnFrame && game.frame < kToolsOffFrame) {
      if (!PluginSession().devTools.IsOn()) sim.PressKey(kF2);
    } else if (PluginSession().devTools.IsOn()) {
      sim.PressKey(kF2);
    }
    // A player who lost everything earns some money before the next game; one who came near
    // the largest balance spends most of it.
    if (game.money < 1000) game.money += Between(1000, 20000);
    if (nearLargest_) game.money = Between(100'000, 1'000'000);
    nearLargest_ = false;
    int frames = Between(2, 40);
    if (PluginSession().devTools.IsOn()) {
      if (Chance(0.2)) sim.PressKey(kF1);
      if (Chance(0.2)) sim.PressKey(kN);
      if (Chance(0.1)) {
        const int loadFrames[] = {0, 0, 3, -1};
        game.propsetLoadFrames = loadFrames[Between(0, 3)];
        sim.PressKey(kZ);
        frames += kPropsetWaitFrames;
      }
      game.targetedEntity = Chance(0.2) ? 0x2001 : 0;
      if (Chance(0.2)) {
        game.events.push_back({sim::NameHash("EVENT_PLAYER_ROBBED_PED"), {12, 0, -7}});
      }
    }
    for (int i = 0; i < frames; ++i) {
      if (Chance(0.3)) {
        // Poor players now and then, so that losses can exceed what they hold.
        game.money = Chance(0.2) ? Between(1000, 20000)
                                 : Purse(std::max<std::int64_t>(
                                       1000, std::int64_t{game.money} + Between(-20000, 20000)));
      }
      if (Chance(0.05)) PressHarmlessKey();
      if (!Frame()) return false;
    }
    game.targetedEntity = 0;
    if (Chance(kNearLargestChance)) {
      nearLargest_ = true;
      game.money = kLargestBalance - Between(0, kNearLargestHeadroom);
    }
    return Frame();  // the last idle pass before the game reads the balance without a change
  }

  // The checker says when a tracker is stuck; this only waits for the end of the game.
  bool SettleInIdle() {
    for (int i = 0; i < kSettleFrames && TrackerState() != StakesState::Idle; ++i) {
      if (!Frame()) return false;
    }
    return true;
  }

  // One game from the gap before it until the tracker is back in Idle.
  bool PlayGame() {
    if (!Gap()) return false;
    ++chosen_.games;
    const std::int32_t before = game.money;
    if (nearLargest_) ++chosen_.nearLargest;
    game.runningMinigame = sim::NameHash(kMinigames[Between(0, 3)]);
    if (!Frames(1 + Between(0, 8))) return false;

    if (Chance(0.05)) {
      // The player leaves before paying anything; what the money does next is no buy-in.
      game.runningMinigame = 0;
      if (!Frames(Between(1, 5))) return false;
      game.money += Between(1, 500);
      return SettleInIdle();
    }

    const std::int32_t affordable = before / static_cast<std::int32_t>(kMultiplier);
    const std::int32_t buyIn = nearLargest_   ? Between(1, kNearLargestBuyIn)
                               : Chance(0.15) ? Between(affordable + 1, before)
                                              : Between(1, std::max(1, affordable));
    game.money -= buyIn;
    for (int hand = Between(0, 12); hand > 0; --hand) {
      if (Chance(0.1)) PressHarmlessKey();
      if (!Frames(Between(1, 10))) return false;
      game.money =
          Purse(std::int64_t{game.money} + Between(-game.money / 3, std::max(1, game.money / 4)));
    }
    if (!Frames(Between(1, 10))) return false;
    // The pot, or nothing.
    game.money =
        Purse(std::int64_t{game.money} + (Chance(0.5) ? Between64(0, 3 * std::int64_t{buyIn}) : 0));
    game.runningMinigame = 0;

    const int roll = Between(0, 9);
    const Notification notification =
        roll < 7 ? Notification::InTime : (roll < 9 ? Notification::Late : Notification::Missing);
    if (notification == Notification::InTime) {
      if (!Frames(Between(0, kInTimeFrames))) return false;
      game.moneyNotificationShowing = true;
    } else if (notification == Notification::Late) {
      ++chosen_.late;
      if (!Frames(Between(kLateFrames, kLateFrames + 60))) return false;
      game.moneyNotificationShowing = true;
    } else {
      ++chosen_.missing;
    }
    if (!SettleInIdle()) return false;
    // The game takes its notification down by itself when the plug-in does not.
    if (!Frames(Between(1, 5))) return false;
    game.moneyNotificationShowing = false;
    return true;
  }

  // The game's purse holds 0 to the largest balance.
  static std::int32_t Purse(std::int64_t cents) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, 0, kLargestBalance));
  }

  std::mt19937_64 random_{20240611};
  check::Checker checker_;
  sim::LogFollower log_{"Quillmore.log"};
  std::string broken_;  // the rule a frame broke
  std::int64_t residentAtSample_ = 0;
  bool nearLargest_ = false;  // this game starts near the largest balance
  Choices chosen_;
};

TEST_F(Soak, MillionFramesKeepTheLedgerExactAndTheMemoryFlat) {
  game.keepHistory = false;
  game.money = 500000;
  Start("DevTools=1\nMultiplier=3\nShowHelpMessages=1\n");
  while (game.frame < kFrames) {
    ASSERT_TRUE(PlayGame()) << (broken_.empty() ? "the plug-in stopped yielding at frame " +
                                                      std::to_string(game.frame)
                                                : broken_);
  }
  const std::int64_t growth = ResidentBytes() - residentAtSample_;
  const check::Tally& tally = checker_.tally();

  std::printf(
      "%llu frames, %d games: %d paid (%d losses capped, %d gains capped), %d near the largest "
      "balance, %d skipped, %d with a late and %d without a notification (%d timed out), %d left "
      "before the buy-in; tools on for %llu frames; resident memory grew by %lld bytes after "
      "frame %llu\n",
      static_cast<unsigned long long>(game.frame), chosen_.games, tally.paid, tally.cappedLosses,
      tally.cappedGains, chosen_.nearLargest, tally.skipped, chosen_.late, chosen_.missing,
      tally.timedOut, tally.leftBeforeBuyIn, static_cast<unsigned long long>(chosen_.toolsOnFrames),
      static_cast<long long>(growth), static_cast<unsigned long long>(kMemorySampleFrame));
  EXPECT_LT(growth, kAllowedGrowth);
  // Every road was taken, and the tools were on for half of the run.
  EXPECT_EQ(tally.games, chosen_.games);
  EXPECT_GT(tally.paid, 0);
  EXPECT_GT(tally.cappedLosses, 0);
  EXPECT_GT(tally.cappedGains, 0);
  EXPECT_GT(tally.skipped, 0);
  EXPECT_GT(tally.timedOut, 0);
  EXPECT_GT(chosen_.late, 0);
  EXPECT_GT(chosen_.missing, 0);
  EXPECT_GT(tally.leftBeforeBuyIn, 0);
  EXPECT_NEAR(static_cast<double>(chosen_.toolsOnFrames), kFrames / 2.0, kFrames * 0.02);
}

}  // namespace
