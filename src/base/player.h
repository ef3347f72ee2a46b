#pragma once

#include <cstdint>

#include "host/natives.h"

namespace quillmore {

namespace player_detail {
// Written by RefreshPlayerHandle alone; here so that the pass reads and writes it in place.
extern std::int32_t Handle;
}  // namespace player_detail

// The player's character as last read from the game. Script context only.
inline std::int32_t PlayerHandle() {
  return player_detail::Handle;
}

// Start-up and the top of every pass of the loop call it, so every later step of the pass
// sees the current handle; nothing else writes the handle.
inline void RefreshPlayerHandle() {
  player_detail::Handle = Invoke<std::int32_t>(natives::kPlayerCharacter);
}

}  // namespace quillmore
