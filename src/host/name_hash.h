// The game's 32-bit hash of a name. The plug-in never hashes a name itself: the game's hash is
// the only one its natives accept.
#pragma once

#include <cstdint>

#include "host/natives.h"

namespace quillmore {

// One native call, so never while another call is being assembled: callers take the hash
// first, then begin the call that uses it.
inline std::uint32_t GetNameHash(const char* text) {
  return Invoke<std::uint32_t>(natives::kNameHash, text);
}

}  // namespace quillmore
