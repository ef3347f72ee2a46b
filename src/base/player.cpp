#include "base/player.h"

#include "host/natives.h"

namespace quillmore {
namespace player_detail {

std::int32_t Handle = 0;

}  // namespace player_detail

}  // namespace quillmore
