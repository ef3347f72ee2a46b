/*
 * Reads the game timer afresh through a native call each time.
 */
#include "base/game_timer.h"

#include "host/natives.h"

namespace quillmore {

std::int32_t ReadGameTimer() {
  return Invoke<std::int32_t>(natives::kGameTimer);
}

}  // namespace quillmore
