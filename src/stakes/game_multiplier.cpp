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

GameMultiplier Held(const Settings& settings, Setting setting, bool own) {
  return {settings.SettingInt(setting), setting, own, !settings.IsUnreadable(setting)};
}

}  // namespace

Setting MultiplierSettingFor(const Settings& settings, MinigameId minigame) {
  const std::optional<Setting> own = OwnSetting(minigame);
  return own && settings.ValueOf(*own).present ? *own : Setting::Multiplier;
}

bool AnyOwnMultiplier(const Settings& settings) {
  for (const MinigameId minigame : {MinigameId::Poker, MinigameId::Blackjack, MinigameId::Dominoes,
                                    MinigameId::FiveFingerFillet}) {
    if (MultiplierSettingFor(settings, minigame) != Setting::Multiplier) return true;
  }
  return false;
}

GameMultiplier MultiplierFor(const Settings& settings, MinigameId minigame) {
  const Setting setting = MultiplierSettingFor(settings, minigame);
  return Held(settings, setting, setting != Setting::Multiplier);
}

}  // namespace quillmore
