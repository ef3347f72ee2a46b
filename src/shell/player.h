#pragma once

#include <cstdint>

namespace quillmore {

// The player's character; refreshed by start-up and at the top of every pass. Script context only.
extern std::int32_t PlayerHandle;

void RefreshPlayerHandle();

}  // namespace quillmore
