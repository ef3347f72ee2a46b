// A player edits Quillmore.ini seconds apart; simulated frames take microseconds, and file
// systems keep last-write times coarsely (Windows' C library to the second). A tool or test that
// edits the file gives it a last-write time at least a second after the one it had, or the
// plug-in, which sees an edit by last-write time and size, would miss an edit of the same size.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace sim {

// The last-write time for a file written now that had `before` (nothing: it had none).
inline std::filesystem::file_time_type EditTime(
    std::optional<std::filesystem::file_time_type> before,
    std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now()) {
  if (before && now < *before + std::chrono::seconds(1)) return *before + std::chrono::seconds(1);
  return now;
}

}  // namespace sim
