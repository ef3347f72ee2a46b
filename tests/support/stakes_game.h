// Driving the simulated game through table minigames, and what the stakes tests look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/keys.h"
#include "stakes/tracker.h"
#include "support/plugin_fixture.h"

namespace testing_support {

// Natives by the hashes the game knows them by, written out here rather than taken from the
// plug-in, so that a wrong hash in the plug-in cannot agree with itself.
inline constexpr std::uint64_t kPlayerCharacterCall = 0x096275889B8E0EE0;
inline constexpr std::uint64_t kGameTimerCall = 0x4F67E8ECA7D3F667;
inline constexpr std::uint64_t kNameHashCall = 0xFD340785ADF8CFB7;
inline constexpr std::uint64_t kRunningMinigameCall = 0xDDCEB0F26C89C00F;
inline constexpr std::uint64_t kNotificationShowingCall = 0xC17F69E1418CD11F;
inline constexpr std::uint64_t kPlayerMoneyCall = 0x0C02DABFA3B98176;
inline constexpr std::uint64_t kRemoveNotificationCall = 0xDD1232B332CBB9E7;
inline constexpr std::uint64_t kComposeTextCall = 0xFA925AC00EB830B9;
inline constexpr std::uint64_t kShowCashNotificationCall = 0xB249EBCB30DD88E0;
inline constexpr std::uint64_t kAddMoneyCall = 0xBC3422DC91667621;
inline constexpr std::uint64_t kRemoveMoneyCall = 0x466BC8769CF26A7A;
inline constexpr std::uint64_t kTextColourCall = 0x16FA5CE47F184F1E;
inline constexpr std::uint64_t kTextScaleCall = 0xA1253A3C870B6843;
inline constexpr std::uint64_t kTextLayoutCall = 0xBE5261939FBECB8C;
inline constexpr std::uint64_t kDrawTextCall = 0x16794E044C9EFB58;

inline constexpr std::uint32_t kGainColour = 0x067FA8F3;
inline constexpr const char* kNotEnoughMoney =
    "You do not have enough money to raise the stakes right now, so the original amounts will "
    "remain in place.";

// What the running-minigame query answers while each minigame runs.
inline std::uint64_t Poker() {
  return sim::NameHash("MINIGAMEPOKER");
}
inline std::uint64_t Blackjack() {
  return sim::NameHash("MinigameBlackjack");
}
inline std::uint64_t Dominoes() {
  return sim::NameHash("MinigameDominoes");
}
inline std::uint64_t FiveFingerFillet() {
  return sim::NameHash("MinigameFiveFingerFillet");
}

class StakesTest : public PluginTest {
 protected:
  // Replaced with the session when the script starts again after a session reload, so looked
  // up each time.
  const quillmore::QuillmoreMainLoop& Tracker() const { return PluginSession().tracker; }
  quillmore::StakesState State() const { return Tracker().state(); }

  // One frame; the log lines written during it.
  std::vector<std::string> Frame() {
    const std::size_t before = LogLines().size();
    EXPECT_TRUE(sim.RunFrame());
    std::vector<std::string> lines = LogLines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    return lines;
  }

  // Needs DevTools=1 in the ini. The switch happens at the end of the pass, so the state
  // texts appear from the next frame on.
  void TurnDevToolsOn() {
    sim.PressKey(quillmore::kKeyF2);
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_EQ(Messages().back(), "Debug tools ON");
  }

  // The player holds `money` on an Idle frame, then sits down to `minigame`: the tracker
  // waits for the buy-in.
  void SitDown(std::int32_t money, std::uint64_t minigame = Poker()) {
    game.money = money;
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_EQ(State(), quillmore::StakesState::Idle);
    ASSERT_EQ(Tracker().startMoney(), money);
    game.runningMinigame = minigame;
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_EQ(State(), quillmore::StakesState::AwaitingBuyIn);
  }

  // From Idle with the player holding `start`, through the buy-in, to the frame after the
  // game ended with the player holding `end`: the tracker then waits for the notification.
  void FollowGameToNotification(std::int32_t start, std::int32_t buyIn, std::int32_t end,
                                std::uint64_t minigame = Poker()) {
    SitDown(start, minigame);
    game.money = start - buyIn;
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_EQ(State(), quillmore::StakesState::InProgress);
    game.money = end;
    game.runningMinigame = 0;
    ASSERT_TRUE(sim.RunFrames(2));
    ASSERT_EQ(State(), quillmore::StakesState::AwaitingNotification);
  }

  // The game shows its money notification and the tracker settles on that frame.
  void ShowGameNotification() {
    game.moneyNotificationShowing = true;
    ASSERT_TRUE(sim.RunFrame());
    ASSERT_EQ(State(), quillmore::StakesState::Idle);
  }

  std::vector<sim::ScreenItem> FrameScreen(sim::ScreenKind kind) const {
    std::vector<sim::ScreenItem> items;
    for (const sim::ScreenItem& item : game.frameScreen) {
      if (item.kind == kind) items.push_back(item);
    }
    return items;
  }
  std::vector<sim::ScreenItem> ScreenHistory(sim::ScreenKind kind) const {
    std::vector<sim::ScreenItem> items;
    for (const sim::ScreenItem& item : game.screenHistory) {
      if (item.kind == kind) items.push_back(item);
    }
    return items;
  }
};

}  // namespace testing_support
