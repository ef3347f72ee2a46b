#include "base/player.h"

#include "host/natives.h"

namespace quillmore {
namespace {

std::int32_t Handle = 0;

}  // namespace

std::int32_t PlayerHandle() {
  return Handle;
}

void RefreshPlayerHandle() {
  Handle = Invoke<std::int32_t>(natives::kPlayerCharacter);
}

}  // namespace quillmore
