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

// The game timer read at most once in a pass, by the first step that needs it: the steps
// that follow it on a cadence (the settings file's look, the search for a pad) share the read.
class PassTimer {
 public:
  // Whether a step of this pass has read it: one that only follows a cadence and has no call to
  // spare waits for such a pass.
  bool WasRead() const { return read_; }
  std::int32_t Now() {
    if (!read_) {
      now_ = ReadGameTimer();
      read_ = true;
    }
    return now_;
  }

 private:
  bool read_ = false;
  std::int32_t now_ = 0;
};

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
