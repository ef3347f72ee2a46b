// Which multiplier holds for a game: the setting of its own minigame when the file sets it,
// otherwise Multiplier.
#pragma once

#include <cstdint>

#include "config/settings.h"
#include "stakes/recognition.h"

namespace quillmore {

struct GameMultiplier {
  std::int32_t factor = 0;
  Setting setting = Setting::Multiplier;  // the setting in force
  bool own = false;                       // it is the minigame's own setting
  bool readable = true;                   // false: its value is no whole number (factor 0)
};

// The minigame's own setting when the file sets it, otherwise Multiplier.
Setting MultiplierSettingFor(const Settings& settings, MinigameId minigame);
// Whether any of the four minigames has its own multiplier.
bool AnyOwnMultiplier(const Settings& settings);

GameMultiplier MultiplierFor(const Settings& settings, MinigameId minigame);

}  // namespace quillmore
