// How far a long run has come, on standard error while it runs: only when standard error is a
// terminal and the run has lasted two seconds, so that short runs, pipes and CI logs never see
// it. The line is rewritten in place and cleared before the timeline prints.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace sim::app {

class Progress {
 public:
  Progress(bool shown, int frames, std::ostream& err)
      : shown_(shown), frames_(frames), err_(err), start_(Clock::now()), next_(start_ + kDelay) {}
  ~Progress() { Clear(); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void AfterFrame(int frame) {
    // The clock is read every 256th frame: a frame can take well under a microsecond.
    if (shown_ && (frame & 0xFF) == 0) Update(frame);
  }
  // Takes the line away, for the timeline or the end.
  void Clear();

  // Whether standard error is a terminal.
  static bool ErrorIsTerminal();
  // Whether a progress line stands on it now, to be cleared before another line; safe in a
  // signal handler.
  static bool OnScreen();
  // What clears it.
  static constexpr const char* kClearLine = "\r\x1b[K";

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kDelay{2};

  void Update(int frame);

  bool shown_;
  int frames_;
  std::ostream& err_;
  Clock::time_point start_;
  Clock::time_point next_;
};

}  // namespace sim::app
