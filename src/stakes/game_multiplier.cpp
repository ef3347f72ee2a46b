/*
 * Decides which multiplier setting applies to a minigame and reads its value. A minigame's own
 * setting wins when present; Multiplier covers the rest, including an id without a row. The other
 * queries go through that one choice, so they agree.
 */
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

GameMultiplier Held(const Settings& settings, Setting setting, bool own) {
  return {settings.SettingInt(setting), setting, own, !settings.IsUnreadable(setting)};
}

}  // namespace

Setting MultiplierSettingFor(const Settings& settings, MinigameId minigame) {
  const std::optional<Setting> own = OwnSetting(minigame);
  // Presence alone decides here; whether the value reads is passed on separately, in the result.
  return own && settings.ValueOf(*own).present ? *own : Setting::Multiplier;
}

bool AnyOwnMultiplier(const Settings& settings) {
  for (const MinigameRow& row : kMinigames) {
    if (MultiplierSettingFor(settings, row.id) != Setting::Multiplier) return true;
  }
  return false;
}

GameMultiplier MultiplierFor(const Settings& settings, MinigameId minigame) {
  const Setting setting = MultiplierSettingFor(settings, minigame);
  return Held(settings, setting, setting != Setting::Multiplier);
}

}  // namespace quillmore
