#include "stakes/game_multiplier.h"

#include <optional>

namespace quillmore {
namespace {

std::optional<Setting> OwnSetting(MinigameId minigame) {
  switch (minigame) {
    case MinigameId::Poker:
      return Setting::PokerMultiplier;
    case MinigameId::Blackjack:
      return Setting::BlackjackMultiplier;
    case MinigameId::Dominoes:
      return Setting::DominoesMultiplier;
    case MinigameId::FiveFingerFillet:
      return Setting::FiveFingerFilletMultiplier;
    case MinigameId::None:
      break;
  }
  return std::nullopt;
}

GameMultiplier Held(Setting setting, bool own) {
  return {SettingInt(setting), setting, own, !IsUnreadable(setting)};
}

}  // namespace

GameMultiplier MultiplierFor(MinigameId minigame) {
  const std::optional<Setting> own = OwnSetting(minigame);
  if (own && ValueOf(*own).present) return Held(*own, true);
  return Held(Setting::Multiplier, false);
}

}  // namespace quillmore
