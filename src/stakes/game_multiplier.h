// Which multiplier holds for a game: the setting of its own minigame when the file sets it,
// otherwise Multiplier.
#pragma once

#include <cstdint>

#include "config/setting_values.h"
#include "stakes/recognition.h"

namespace quillmore {

struct GameMultiplier {
  std::int32_t factor = 0;
  const char* setting = nullptr;  // the minigame's own setting, or nullptr when Multiplier holds
};

// The minigame's own setting when the file sets it, otherwise Multiplier.
Setting MultiplierSettingFor(MinigameId minigame);
// Whether any of the four minigames has its own multiplier.
bool AnyOwnMultiplier();

// Throws as reading the setting would (a value that is no whole number).
GameMultiplier MultiplierFor(MinigameId minigame);

}  // namespace quillmore
