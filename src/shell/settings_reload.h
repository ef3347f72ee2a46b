// Players change their settings while they play: Quillmore.ini is looked at once per second of
// game time between games and read again when it changed.
#pragma once

#include <cstdint>

#include "base/game_timer.h"

namespace quillmore {

namespace settings_reload_detail {
inline constexpr std::uint32_t kLookIntervalMs = 1000;
// The game time of the last look; here so that the passes between looks cost no call.
extern std::int32_t LastLook;
void Look(std::int32_t now);
}  // namespace settings_reload_detail

// Start-up's reading of the file counts as the first look.
void StartSettingsWatch();

// Called on the passes that begin with no game followed, so a game's buy-in check and its
// payout always use the same settings.
inline void WatchSettingsFile() {
  const std::int32_t now = ReadGameTimer();
  // A timer that jumps backwards (a new session) counts as time gone by, not as weeks to wait.
  if (GameTimeBetween(settings_reload_detail::LastLook, now) <
      settings_reload_detail::kLookIntervalMs) {
    return;
  }
  settings_reload_detail::Look(now);
}

}  // namespace quillmore
