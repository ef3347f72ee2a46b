/*
 * Keeps the character's handle in one global, 0 until the first refresh.
 */
#include "shell/player.h"

#include "host/natives.h"

namespace quillmore {

std::int32_t PlayerHandle = 0;

void RefreshPlayerHandle() {
  PlayerHandle = Invoke<std::int32_t>(natives::kPlayerCharacter);
}

}  // namespace quillmore
