#include "stakes/payout.h"

#include <algorithm>

#include "config/log.h"
#include "host/name_hash.h"
#include "host/natives.h"
#include "stakes/notice_colours.h"
#include "stakes/tracker_log_texts.h"

namespace quillmore {
namespace {

constexpr std::uint32_t kCashIcon = 0x6D31416E;
constexpr const char* kIconDictionary = "ITEMTYPE_TEXTURES";

std::uint64_t Slot32(std::int64_t value) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

}  // namespace

Settlement PayOutStakes(MoneyNotice& notice, Cents delta, std::int32_t factor) {
  Invoke(natives::kRemoveNotification, natives::kMoneyNotificationKind, 1, 1);
  WriteLogLine("notification detected - overriding with a custom one with the updated sum");
  const Cents multiplied = SaturatingMultiply(factor, delta);
  // Exactly the amount the notification implies: the player ends at the start plus what we
  // show. In 64 bits: x0 of a loss of 2^31 cents gives back 2^31, one more than a Cents holds.
  const std::int64_t extra = std::int64_t{multiplied} - delta;
  // Read even when nothing moves: the tally keeps the balance the game settled at.
  const Cents money = GetPlayerMoney();
  const std::int64_t moved = extra == 0 ? 0 : MovableAmount(extra, money);
  // When the move stops short, the notice shows what the player really got or lost.
  ShowMoneyNotification(
      notice, moved == extra ? multiplied : SaturatingSum(std::int64_t{delta} + moved), 1000);
  MovePlayerMoney(moved);
  WriteLogLine(log_texts::kPaidOut + MoneyText(moved));
  // MovableAmount keeps the sum within the balance the game can hold.
  return {moved, static_cast<Cents>(money + moved)};
}

void ShowMoneyNotification(MoneyNotice& notice, Cents amount, std::int32_t displayTimeMs) {
  std::uint32_t colour = kGainColour;
  std::int64_t shown = amount;
  if (amount < 0) {
    colour = GetNameHash(kLossColourName);
    shown = std::min<std::int64_t>(-shown, INT32_MAX);
  }
  notice.display = {Slot32(displayTimeMs), 0, 0, 0};
  const GameString text =
      Invoke<GameString>(natives::kComposeText, 2, "CASH_STRING", static_cast<std::int32_t>(shown));
  notice.content[0] = 0;
  notice.content[1] = text.value;
  notice.content[2] = reinterpret_cast<std::uintptr_t>(kIconDictionary);
  notice.content[3] = kCashIcon;
  notice.content[4] = 0;
  notice.content[5] = colour;
  notice.content[6] = 0;
  notice.content[8] = text.value;
  Invoke(natives::kShowCashNotification, notice.display.data(), notice.content.data(), 1);
}

std::int64_t MovableAmount(std::int64_t extra, Cents money) {
  const std::int64_t held = std::max(money, 0);
  if (extra < 0) return -std::min(-extra, held);
  // The game keeps the balance in 32 bits: a larger one would wrap negative.
  return std::min(extra, INT32_MAX - std::int64_t{money});
}

// The natives carry 32 bits: an amount beyond that moves in full calls and a last one for the
// rest, one after the other in the same pass.
void MovePlayerMoney(std::int64_t cents) {
  if (cents > 0) {
    const std::uint32_t reason = GetNameHash("ADD_REASON_DEFAULT");
    for (std::int64_t left = cents; left > 0; left -= kLargestMove) {
      Invoke(natives::kAddMoney, static_cast<Cents>(std::min(left, kLargestMove)), reason);
    }
  } else {
    for (std::int64_t left = -cents; left > 0; left -= kLargestMove) {
      Invoke(natives::kRemoveMoney, static_cast<Cents>(std::min(left, kLargestMove)));
    }
  }
}

}  // namespace quillmore
