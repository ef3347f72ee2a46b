/*
 * Draws and removes a progress line with frame count, speed and estimated time left. Update limits
 * itself by the clock, and the shared LineOnScreen flag tells Clear and other writers whether a
 * line has to be wiped first.
 */
#include "app/report/progress.h"

#include <atomic>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace sim::app {
namespace {

// "12,345,678"
std::string Grouped(std::int64_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // In 1234567 commas fall where 6 and 3 digits remain, giving 1,234,567. The last test keeps
    // -123456 from becoming -,123,456.
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::atomic<bool> LineOnScreen{false};

}  // namespace

bool Progress::OnScreen() {
  return LineOnScreen.load();
}

bool Progress::ErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(2) != 0;
#else
  return isatty(STDERR_FILENO) != 0;
#endif
}

void Progress::Update(int frame) {
  const Clock::time_point now = Clock::now();
  // Allows at most one redraw per half second.
  if (now < next_) return;
  next_ = now + std::chrono::milliseconds(500);
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const auto perSecond = static_cast<std::int64_t>(frame / seconds);
  // One write: standard error is unbuffered, and a reader must never see half a line.
  std::string line = std::string(kClearLine) + "quillmore-sim: frame " + Grouped(frame) + " of " +
                     Grouped(frames_) + " (" + std::to_string(100 * std::int64_t{frame} / frames_) +
                     "%), " + Grouped(perSecond) + " frames a second";
  // At a rate of 0 the estimate is left out, since it would divide by zero. 125 seconds left reads
  // "2 min 5 s".
  if (perSecond > 0) {
    const std::int64_t left = (frames_ - frame) / perSecond;
    line += ", about " + (left >= 60 ? Grouped(left / 60) + " min " : std::string()) +
            std::to_string(left % 60) + " s to go";
  }
  err_ << line;
  err_.flush();
  LineOnScreen.store(true);
}

void Progress::Clear() {
  // The exchange makes a repeated call write nothing.
  if (!LineOnScreen.exchange(false)) return;
  err_ << kClearLine;
  err_.flush();
}

}  // namespace sim::app
