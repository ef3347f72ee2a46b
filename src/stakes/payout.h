// Settling a followed game: the game's money notification is replaced by ours for the
// multiplied result, and the difference is paid to or taken from the player.
#pragma once

#include <array>
#include <cstdint>

#include "host/natives.h"
#include "stakes/money.h"

namespace quillmore {

inline Cents GetPlayerMoney() {
  return Invoke<std::int32_t>(natives::kPlayerMoney);
}

// Our money notification as the game reads it, by address: rows of 8-byte slots, 32-bit
// fields in the low halves. The tracker holds one.
struct MoneyNotice {
  std::array<std::uint64_t, 4> display{};
  std::array<std::uint64_t, 9> content{};
};

struct Settlement {
  std::int64_t moved = 0;  // added, or taken when negative; may exceed what a Cents holds
  Cents balance = 0;       // the player's money after the move
};
// factor: the multiplier that held for the game at its buy-in.
Settlement PayOutStakes(MoneyNotice& notice, Cents delta, std::int32_t factor);
void ShowMoneyNotification(MoneyNotice& notice, Cents amount, std::int32_t displayTimeMs);
// What of `extra` can move: a loss stops at the player's money, a gain at the largest balance
// the game holds.
std::int64_t MovableAmount(std::int64_t extra, Cents money);
// The most one call of the money natives moves.
inline constexpr std::int64_t kLargestMove = INT32_MAX;
// Positive adds, negative takes, zero does nothing; the amount must be movable. More than
// kLargestMove moves in more than one call.
void MovePlayerMoney(std::int64_t cents);

}  // namespace quillmore
