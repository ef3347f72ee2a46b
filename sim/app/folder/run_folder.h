// The folder a run plays in, where the plug-in finds Quillmore.ini and writes Quillmore.log:
// the one --folder names, or a fresh temporary one. A folder where either file cannot be
// prepared is the user's to fix, and is said before anything plays.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sim::app {

struct RunFolder {
  std::filesystem::path path;  // absolute
  bool temporary = false;
};

// Makes the folder (requested empty: a temporary one); the error line otherwise.
std::optional<std::string> MakeRunFolder(const std::string& requested, RunFolder& folder);

// Leaves an empty Quillmore.log in the folder; the error line when it cannot be written.
std::optional<std::string> PrepareLog(const std::filesystem::path& folder);

// As another program that holds Quillmore.log would: locked, the plug-in cannot open it for
// writing (a folder takes its name, which stops root as well as anyone); unlocked, the name is
// free again. The error line when that cannot be done.
std::optional<std::string> LockLog(const std::filesystem::path& folder, bool locked);

// Why a file of the folder cannot be written or removed, when something other than a file
// takes its name.
std::optional<std::string> NotAFile(const std::filesystem::path& file);

// "cannot write Quillmore.log in the working folder /tmp/play: <reason>"
std::string FolderError(const std::string& what, const std::filesystem::path& file,
                        const std::string& reason);

}  // namespace sim::app
