// Settling a followed game: the game's money notification is replaced by ours for Multiplier x
// the result, and the difference is paid to or taken from the player.
#pragma once

#include <cstdint>

#include "stakes/money.h"

namespace quillmore {

Cents GetPlayerMoney();
void PayOutStakes(Cents delta);
void ShowMoneyNotification(Cents amount, std::int32_t displayTimeMs);
// Positive adds, negative takes (never more than the player has), zero does nothing.
void AddPlayerMoney(Cents cents);

}  // namespace quillmore
