#include "stakes/game_multiplier.h"

#include <optional>

#include "config/minigames.h"

namespace quillmore {
namespace {

std::optional<Setting> OwnSetting(MinigameId minigame) {
  const MinigameRow* row = FindMinigame(minigame);
  if (row == nullptr) return std::nullopt;
  return row->multiplier;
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
  for (const MinigameRow& row : kMinigames) {
    if (MultiplierSettingFor(row.id) != Setting::Multiplier) return true;
  }
  return false;
}

GameMultiplier MultiplierFor(MinigameId minigame) {
  const Setting setting = MultiplierSettingFor(minigame);
  return Held(setting, setting != Setting::Multiplier);
}

}  // namespace quillmore
