#include "stakes/game_multiplier.h"

#include <optional>

#include "config/setting_values.h"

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

}  // namespace

GameMultiplier MultiplierFor(MinigameId minigame) {
  const std::optional<Setting> own = OwnSetting(minigame);
  if (own && ValueOf(*own).present) return {SettingInt(*own), SettingName(*own)};
  return {SettingInt(Setting::Multiplier), nullptr};
}

}  // namespace quillmore
