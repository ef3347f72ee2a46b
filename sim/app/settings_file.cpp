#include "app/settings_file.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

#include "app/run_folder.h"

namespace sim::app {
namespace fs = std::filesystem;

// The plug-in sees an edit by the file's last-write time and size. Frames here take
// microseconds where a player's edit comes seconds apart, and file systems keep those times
// coarsely (Windows' C library to the second), so each write moves the time on by a second at
// least: otherwise an edit of the same size would go unseen.
std::optional<std::string> SettingsFile::Write(const std::string& text) {
  if (const auto reason = NotAFile(file_)) return FolderError("write", file_, *reason);
  std::optional<fs::file_time_type> previous = lastWritten_;
  std::error_code error;
  if (const fs::file_time_type before = fs::last_write_time(file_, error); !error) {
    if (!previous || before > *previous) previous = before;
  }
  {
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    if (!out) return FolderError("write", file_, std::strerror(errno));
    out << text;
    out.close();
    if (!out) return FolderError("write", file_, std::strerror(errno));
  }
  fs::file_time_type stamp = fs::file_time_type::clock::now();
  if (previous && stamp < *previous + std::chrono::seconds(1)) {
    stamp = *previous + std::chrono::seconds(1);
  }
  fs::last_write_time(file_, stamp, error);
  if (!error) lastWritten_ = fs::last_write_time(file_, error);  // as the file system keeps it
  if (error) return FolderError("set the last-write time of", file_, error.message());
  return std::nullopt;
}

std::optional<std::string> SettingsFile::Remove() {
  if (const auto reason = NotAFile(file_)) return FolderError("remove", file_, *reason);
  std::error_code error;
  fs::remove(file_, error);
  if (error) return FolderError("remove", file_, error.message());
  return std::nullopt;
}

std::optional<std::string> SettingsFile::Change(const std::optional<std::string>& text,
                                                bool remove) {
  if (text) return Write(*text);
  if (remove) return Remove();
  return std::nullopt;
}

}  // namespace sim::app
