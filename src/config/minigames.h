// The table minigames whose stakes the plug-in raises, each in one row with all the plug-in
// knows of it. To add one: an id, its row here, and its multiplier setting (an enumerator of
// Setting and its row in config/setting_table.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "config/setting_table.h"

namespace quillmore {

// Fixed values: they appear in the log line that opens a game.
enum class MinigameId : std::int32_t {
  None = 0,
  Poker = 1,
  FiveFingerFillet = 2,
  Blackjack = 3,
  Dominoes = 4,
};

struct MinigameRow {
  MinigameId id;
  const char* runningName;  // what the game names it while it runs, hashed exactly as written
  const char* displayName;  // on screen and in the history file
  Setting multiplier;       // its own multiplier, which holds over Multiplier when set
};

// In the order recognition asks the game about them.
inline constexpr MinigameRow kMinigames[] = {
    {MinigameId::Poker, "MINIGAMEPOKER", "Poker", Setting::PokerMultiplier},
    {MinigameId::Blackjack, "MinigameBlackjack", "Blackjack", Setting::BlackjackMultiplier},
    {MinigameId::Dominoes, "MinigameDominoes", "Dominoes", Setting::DominoesMultiplier},
    {MinigameId::FiveFingerFillet, "MinigameFiveFingerFillet", "Five finger fillet",
     Setting::FiveFingerFilletMultiplier},
};
inline constexpr std::size_t kMinigameCount = std::size(kMinigames);

// The row of a minigame; nullptr for None.
constexpr const MinigameRow* FindMinigame(MinigameId id) {
  for (const MinigameRow& row : kMinigames) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// A minigame's own multiplier reads as Multiplier does, but has no default: unset, Multiplier
// holds.
constexpr bool OwnMultipliersReadAsMultipliers() {
  for (const MinigameRow& row : kMinigames) {
    const SettingRow& setting = kSettingRows[static_cast<std::size_t>(row.multiplier)];
    if (setting.kind != SettingKind::WholeNumber || setting.bad != BadValue::SkipsTheGame ||
        setting.defaultText != nullptr) {
      return false;
    }
  }
  return true;
}
static_assert(OwnMultipliersReadAsMultipliers());

}  // namespace quillmore
