// The plug-in keeps Quillmore.ini and Quillmore.log in the process's working directory: the
// tool, the tests, the benchmark and the fuzzers each give it a folder of its own for a while.
#pragma once

#include <filesystem>
#include <string>

namespace sim {

// A new, empty folder in the system's temporary folder: prefix and eight random characters. Any
// character of the prefix that a file system may refuse or read as a separator becomes "_".
std::filesystem::path NewTemporaryFolder(const std::string& prefix);

// A fresh temporary folder: NewTemporaryFolder(prefix), removed afterwards with all it holds.
struct FreshFolder {
  std::string prefix;
};

// Makes a folder the working directory for as long as it lives, then returns to the previous
// one.
class WorkingFolder {
 public:
  // An existing folder, left as it is afterwards.
  explicit WorkingFolder(const std::filesystem::path& folder);
  explicit WorkingFolder(const FreshFolder& fresh);
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& path() const { return folder_; }
  // Leaves a fresh folder in place when this ends, for someone to look at.
  void Keep();

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
  bool remove_;
};

}  // namespace sim
