// Each minigame's name on screen is a text of its own, so a translation names it in the game's
// own words; the history file keeps the English display names of kMinigames.
#pragma once

#include "config/minigames.h"
#include "ui/texts.h"

namespace quillmore {

struct MinigameNameRow {
  MinigameId id;
  TextId name;
};
inline constexpr MinigameNameRow kMinigameNames[] = {
    {MinigameId::Poker, TextId::PokerName},
    {MinigameId::Blackjack, TextId::BlackjackName},
    {MinigameId::Dominoes, TextId::DominoesName},
    {MinigameId::FiveFingerFillet, TextId::FiveFingerFilletName},
};

constexpr bool EveryMinigameHasAName() {
  for (const MinigameRow& row : kMinigames) {
    bool found = false;
    for (const MinigameNameRow& name : kMinigameNames) found = found || name.id == row.id;
    if (!found) return false;
  }
  return true;
}
static_assert(EveryMinigameHasAName());

// The minigame's name in the texts in use; nullptr for None.
inline const char* MinigameScreenName(const Texts& texts, MinigameId id) {
  for (const MinigameNameRow& row : kMinigameNames) {
    if (row.id == id) return texts.Template(row.name);
  }
  return nullptr;
}

}  // namespace quillmore
