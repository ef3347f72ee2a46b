// The colours of the money notice: a gain in the game's cash colour, a loss in red. The payout
// shows its notice in them and the checker holds each notice to them.
#pragma once

#include <cstdint>

namespace quillmore {

inline constexpr std::uint32_t kGainColour = 0x067FA8F3;
// Hashed by the game's name hash.
inline constexpr const char* kLossColourName = "COLOR_RED";

}  // namespace quillmore
