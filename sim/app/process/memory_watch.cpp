/*
 * Samples the process's private memory twice and judges the growth in between. AddMemoryOptions
 * fills a MemoryLimit from the command line and MemoryArguments turns one back into arguments. A
 * MemoryWatch takes its baseline in AfterFrame and its second sample in Finish, both through
 * PrivateMemoryBytes. A baseline frame of 0 switches the check off.
 */
#include "app/process/memory_watch.h"

#include <CLI/CLI.hpp>

#ifdef _WIN32
#include <windows.h>
// psapi.h needs the types that windows.h declares
#include <psapi.h>
#else
#include <fstream>
#endif

namespace sim::app {

void AddMemoryOptions(CLI::App& app, MemoryLimit& limit) {
  app.add_option("--memory-baseline", limit.baselineFrame,
                 "Sample the process's private memory after FRAME and again at the end, and fail "
                 "when it grew by more than --memory-limit")
      ->option_text("FRAME")
      ->check(CLI::PositiveNumber);
  app.add_option("--memory-limit", limit.limitKiB,
                 "KiB that private memory may grow after --memory-baseline (default " +
                     std::to_string(limit.limitKiB) + ")")
      ->option_text("KIB")
      ->check(CLI::NonNegativeNumber);
}

std::vector<std::string> MemoryArguments(const MemoryLimit& limit) {
  if (limit.baselineFrame == 0) return {};
  return {"--memory-baseline", std::to_string(limit.baselineFrame), "--memory-limit",
          std::to_string(limit.limitKiB)};
}

std::optional<std::int64_t> PrivateMemoryBytes() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(counters.PagefileUsage);
#else
  std::ifstream status("/proc/self/status");
  std::string field;
  std::int64_t kib = 0;
  std::int64_t total = 0;
  bool found = false;
  // Reads word by word, so other fields and the units are simply passed over. With 2000 for
  // RssAnon and 48 for VmSwap the total is 2048 KiB, or 2097152 bytes.
  while (status >> field) {
    if (field == "RssAnon:" || field == "VmSwap:") {
      if (!(status >> kib)) return std::nullopt;
      total += kib * 1024;
      found = true;
    }
  }
  if (!found) return std::nullopt;
  return total;
#endif
}

void MemoryWatch::AfterFrame(int frame) {
  // If this frame is never reached, baseline_ stays empty and Finish reports a failure.
  if (frame == limit_.baselineFrame) baseline_ = PrivateMemoryBytes();
}

bool MemoryWatch::Finish(int lastFrame, std::ostream& out, std::ostream& err) const {
  if (limit_.baselineFrame == 0) return true;
  const std::optional<std::int64_t> end = PrivateMemoryBytes();
  if (!baseline_ || !end) {
    err << "quillmore-sim: private memory was not measured at frame " << limit_.baselineFrame
        << " and at the end (frame " << lastFrame << ")\n";
    return false;
  }
  // Division drops the remainder, so a growth of 1023 bytes counts as 0 KiB.
  const std::int64_t growthKiB = (*end - *baseline_) / 1024;
  out << "private memory: " << *baseline_ / 1024 << " KiB after frame " << limit_.baselineFrame
      << ", " << *end / 1024 << " KiB after frame " << lastFrame << " ("
      << (growthKiB >= 0 ? "+" : "") << growthKiB << " KiB, limit " << limit_.limitKiB << " KiB)\n";
  // The limit itself still passes: with 1024 a growth of 1024 KiB is accepted and 1025 fails.
  // Shrinking passes as well.
  if (growthKiB <= limit_.limitKiB) return true;
  err << "quillmore-sim: private memory grew by " << growthKiB << " KiB between frame "
      << limit_.baselineFrame << " and frame " << lastFrame << ", more than " << limit_.limitKiB
      << " KiB\n";
  return false;
}

}  // namespace sim::app
