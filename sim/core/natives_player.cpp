// The player, the clocks, money, names, minigames and the controls.
#include <iterator>
#include <limits>

#include "core/natives.h"

namespace sim {
namespace {

// The kind of the game's money notification, written out here rather than taken from the
// plug-in, as the hashes are: a plug-in that names another kind faults.
constexpr std::uint32_t kMoneyNotificationKind = 7;

// Clamps to the 32-bit range: 2147483600 + 100 gives 2147483647 instead of wrapping. Callers must
// widen an operand before they add, or the overflow would happen before this test.
std::int32_t SaturatedSum(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// cents carries the sign of the change, so taking 250 is recorded as -250. It is the amount asked
// for, even where the balance was clamped. frameMoney gets each change, moneyHistory only while
// keepHistory is set.
void RecordMoney(Game& game, std::int32_t cents, std::uint32_t reason) {
  MoneyChange change{game.frame, cents, reason};
  game.frameMoney.push_back(change);
  if (game.keepHistory) game.moneyHistory.push_back(change);
}

// The order of entries does not matter, as FindNative looks them up by hash, but a hash must be
// unique across the tables of all areas.
const NativeInfo kNatives[] = {
    {0x096275889B8E0EE0, "player character",
     [](NativeCall& c) {
       c.ExpectArgs(0);
       c.ReturnInt(c.game.playerCharacter);
     }},
    {0x4F67E8ECA7D3F667, "game timer",
     [](NativeCall& c) {
       c.ExpectArgs(0);
       c.ReturnInt(c.game.gameTimer);
     }},
    {0xFD340785ADF8CFB7, "name hash",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       const std::string_view text = c.TextView(0);
       const auto forced = c.game.nameHashOverrides.find(text);
       // An entry in nameHashOverrides takes the place of the computed hash for its text.
       c.ReturnUInt(forced != c.game.nameHashOverrides.end() ? forced->second : NameHash(text));
     }},
    {0xDDCEB0F26C89C00F, "running minigame",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       // Raw compares the whole 64-bit slot, so a 4 with anything in its upper half faults here as
       // well.
       if (c.Raw(0) != 4) c.Fault("expected the query 4");
       c.Return64(c.game.runningMinigame);
     }},
    {0xC17F69E1418CD11F, "is money notification showing",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       if (c.UInt(0) != kMoneyNotificationKind) c.Fault("expected the money notification's kind");
       c.ReturnBool(c.game.moneyNotificationShowing);
     }},
    {0xDD1232B332CBB9E7, "remove money notification",
     [](NativeCall& c) {
       c.ExpectArgs(3);
       if (c.UInt(0) != kMoneyNotificationKind || c.UInt(1) != 1 || c.UInt(2) != 1) {
         c.Fault("expected the money notification's kind, 1, 1");
       }
       // Done even after a fault above, so one wrong argument does not leave the notification
       // showing.
       c.game.moneyNotificationShowing = false;
     }},
    {0xDB917DA5C6835FCC, "game language",
     [](NativeCall& c) {
       c.ExpectArgs(0);
       c.ReturnInt(c.game.language);
     }},
    {0x0C02DABFA3B98176, "player money",
     [](NativeCall& c) {
       c.ExpectArgs(0);
       c.ReturnInt(c.game.money);
     }},
    {0xBC3422DC91667621, "add money",
     [](NativeCall& c) {
       c.ExpectArgs(2);
       const std::int32_t cents = c.Int(0);
       // Reported but still applied: adding -50 lowers the balance by 50 and is recorded. Removing
       // a negative amount, by contrast, changes nothing.
       if (cents < 0) c.Fault("negative amount added");
       c.game.money = SaturatedSum(std::int64_t{c.game.money} + cents);
       RecordMoney(c.game, cents, c.UInt(1));
     }},
    {0x466BC8769CF26A7A, "remove money",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       const std::int32_t cents = c.Int(0);
       if (cents < 0) return c.Fault("negative amount taken");
       // The removal still goes through: taking 250 from 100 leaves -150.
       if (cents > c.game.money) c.Fault("took more money than the player has");
       c.game.money = SaturatedSum(std::int64_t{c.game.money} - cents);
       // Negative amounts have returned above, so negating cents cannot overflow. The call passes
       // no reason, hence the 0.
       RecordMoney(c.game, -cents, 0);
     }},
    {0xFE99B66D079CF6BC, "disable control action",
     [](NativeCall& c) {
       c.ExpectArgs(3);
       if (c.Raw(0) != 0) c.Fault("expected control 0");
       if (c.Raw(2) != 0) c.Fault("expected false: the action is disabled, not its effects too");
       // An action disabled twice in a frame is listed twice.
       c.game.frameDisabledActions.push_back(c.UInt(1));
     }},
};

}  // namespace

NativeTable PlayerNatives() {
  return {std::begin(kNatives), std::end(kNatives)};
}

}  // namespace sim
