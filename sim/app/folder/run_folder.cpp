/*
 * Prepares the folder a run plays in and the log inside it. MakeRunFolder settles the path first,
 * and PrepareLog and LockLog then work on the log in the folder they are given. Functions report
 * failure by returning the error text, and an empty optional means success. FolderError gives the
 * messages about a single file their common wording, and NotAFile supplies the reason when a
 * directory or the like has the file's name.
 */
#include "app/folder/run_folder.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/working_folder.h"

namespace sim::app {

namespace fs = std::filesystem;

std::optional<std::string> MakeRunFolder(const std::string& requested, RunFolder& folder) {
  std::error_code error;
  if (requested.empty()) {
    try {
      folder = {NewTemporaryFolder("quillmore-sim-"), true};
    } catch (const fs::filesystem_error& failure) {
      return "cannot make a temporary working folder in " +
             fs::temp_directory_path(error).generic_string() + ": " + failure.code().message();
    }
    return std::nullopt;
  }
  folder = {fs::absolute(requested, error), false};
  // Tested before creating anything, so that a file of that name gets its own message instead of
  // the system's error.
  if (fs::exists(folder.path, error) && !fs::is_directory(folder.path, error)) {
    return "cannot play in " + folder.path.generic_string() + ": it is a file, not a folder";
  }
  // A folder that already exists is no error, so its contents stay for the new run.
  fs::create_directories(folder.path, error);
  if (error) {
    return "cannot make the working folder " + folder.path.generic_string() + ": " +
           error.message();
  }
  return std::nullopt;
}

std::optional<std::string> PrepareLog(const fs::path& folder) {
  const fs::path log = folder / "Quillmore.log";
  if (const auto reason = NotAFile(log)) return FolderError("write", log, *reason);
  std::ofstream out(log, std::ios::binary | std::ios::trunc);
  if (!out) return FolderError("write", log, std::strerror(errno));
  return std::nullopt;
}

std::optional<std::string> LockLog(const fs::path& folder, bool locked) {
  const fs::path file = folder / "Quillmore.log";
  std::error_code error;
  if (locked) {
    // The log's lines are deleted here, not set aside as the history's are, and unlocking leaves
    // no log file behind.
    fs::remove(file, error);
    if (!error) fs::create_directory(file, error);
  } else if (fs::is_directory(file, error)) {
    fs::remove(file, error);
  }
  if (error) return FolderError(locked ? "lock" : "unlock", file, error.message());
  return std::nullopt;
}

std::optional<std::string> NotAFile(const fs::path& file) {
  std::error_code error;
  // A missing file is no obstacle: the result is empty for it as for a regular file.
  if (fs::exists(file, error) && !fs::is_regular_file(file, error)) {
    return "something other than a file has that name";
  }
  return std::nullopt;
}

std::string FolderError(const std::string& what, const fs::path& file, const std::string& reason) {
  return "cannot " + what + " " + file.filename().string() + (what == "remove" ? " from" : " in") +
         " the working folder " + file.parent_path().generic_string() + ": " + reason;
}

}  // namespace sim::app
