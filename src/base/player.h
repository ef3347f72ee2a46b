#pragma once

#include <cstdint>

namespace quillmore {

// The player's character as last read from the game. Script context only.
std::int32_t PlayerHandle();

// Start-up and the top of every pass of the loop call it, so every later step of the pass
// sees the current handle; nothing else writes the handle.
void RefreshPlayerHandle();

}  // namespace quillmore
