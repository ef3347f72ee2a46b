#pragma once

#include <cstdint>

#include "host/natives.h"

namespace quillmore {

// The game timer in milliseconds; script context only.
inline std::int32_t ReadGameTimer() {
  return Invoke<std::int32_t>(natives::kGameTimer);
}

// The game time from one reading of the timer to a later one. The subtraction wraps, so a
// measure that spans the timer's overflow still gives the right small difference; a timer that
// jumped backwards (a new session) gives a large one rather than a negative.
constexpr std::uint32_t GameTimeBetween(std::int32_t from, std::int32_t to) {
  return static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from);
}

// Durations on the game timer.
class GameStopwatch {
 public:
  GameStopwatch() : start_(ReadGameTimer()) {}
  void Restart() { start_ = ReadGameTimer(); }
  std::int32_t ElapsedMs() const {
    return static_cast<std::int32_t>(GameTimeBetween(start_, ReadGameTimer()));
  }

 private:
  std::int32_t start_;
};

}  // namespace quillmore
