#pragma once

#include <cstdint>

#include "host/natives.h"

namespace quillmore {

// The game timer in milliseconds; script context only.
inline std::int32_t ReadGameTimer() {
  return Invoke<std::int32_t>(natives::kGameTimer);
}

// Durations on the game timer. The subtraction wraps, so a measure that spans the timer's
// overflow still gives the right small difference.
class GameStopwatch {
 public:
  GameStopwatch() : start_(ReadGameTimer()) {}
  void Restart() { start_ = ReadGameTimer(); }
  std::int32_t ElapsedMs() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadGameTimer()) -
                                     static_cast<std::uint32_t>(start_));
  }

 private:
  std::int32_t start_;
};

}  // namespace quillmore
