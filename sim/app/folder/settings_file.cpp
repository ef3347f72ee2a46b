/*
 * Writes, removes, holds and reads one settings file while a run goes on. Change picks between
 * Write and Remove, and both refuse when something other than a file has the name. Write also
 * controls the last-write time and remembers it in lastWritten_, which Remove leaves alone, so
 * that a file written again after a removal still builds on the earlier time. Hold keeps a Windows
 * handle open until it is released or the object is destroyed.
 */
#include "app/folder/settings_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <iterator>

#ifdef _WIN32
#include <windows.h>
#endif

#include "app/folder/run_folder.h"
#include "core/edit_time.h"

namespace sim::app {
namespace fs = std::filesystem;

// Each write moves the file's last-write time on (core/edit_time.h), from the later of the time
// it had and the one this run last gave it.
std::optional<std::string> SettingsFile::Write(const std::string& text) {
  if (const auto reason = NotAFile(file_)) return FolderError("write", file_, *reason);
  std::optional<fs::file_time_type> previous = lastWritten_;
  std::error_code error;
  if (const fs::file_time_type before = fs::last_write_time(file_, error); !error) {
    // Keeps the later of the two times. If the run last gave 12:05 and the file now says 12:03,
    // the new time is worked out from 12:05.
    if (!previous || before > *previous) previous = before;
  }
  {
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    if (!out) return FolderError("write", file_, std::strerror(errno));
    out << text;
    out.close();
    if (!out) return FolderError("write", file_, std::strerror(errno));
  }
  // This has to follow the close, since writing sets the file's time itself and would replace the
  // one given here.
  fs::last_write_time(file_, sim::EditTime(previous), error);
  // Read back because a file system may store times more coarsely than the value it was given.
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

std::optional<std::string> SettingsFile::Hold(bool held) {
#ifdef _WIN32
  if (held && held_ == nullptr) {
    // Sharing only reads makes Windows refuse others who want to write, delete or rename the file
    // while the handle is open. OPEN_ALWAYS creates an empty file if there is none.
    const HANDLE file = CreateFileW(file_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      return FolderError("hold", file_, "error " + std::to_string(GetLastError()));
    }
    held_ = file;
  } else if (!held && held_ != nullptr) {
    CloseHandle(static_cast<HANDLE>(held_));
    held_ = nullptr;
  }
#else
  (void)held;
#endif
  return std::nullopt;
}

SettingsFile::~SettingsFile() {
  // Releases a handle still held; a destructor has nobody to return an error line to.
  Hold(false);
}

std::optional<std::string> SettingsFile::Text() const {
  std::error_code error;
  if (!fs::is_regular_file(file_, error)) return std::nullopt;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    return std::string(std::istreambuf_iterator<char>(in), {});
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
}

std::optional<std::string> SettingsFile::Change(const std::optional<std::string>& text,
                                                bool remove) {
  // A text wins over the wish to remove, and an empty text still counts as one: it leaves an empty
  // file.
  if (text) return Write(*text);
  if (remove) return Remove();
  return std::nullopt;
}

}  // namespace sim::app
