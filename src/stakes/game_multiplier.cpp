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

Setting MultiplierSettingFor(MinigameId minigame) {
  const std::optional<Setting> own = OwnSetting(minigame);
  return own && ValueOf(*own).present ? *own : Setting::Multiplier;
}

bool AnyOwnMultiplier() {
  for (const MinigameId minigame : {MinigameId::Poker, MinigameId::Blackjack, MinigameId::Dominoes,
                                    MinigameId::FiveFingerFillet}) {
    if (MultiplierSettingFor(minigame) != Setting::Multiplier) return true;
  }
  return false;
}

GameMultiplier MultiplierFor(MinigameId minigame) {
  const Setting setting = MultiplierSettingFor(minigame);
  return Held(setting, setting != Setting::Multiplier);
}

}  // namespace quillmore
