// Quillmore.log as the plug-in writes it: the lines it added since the last look.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sim::app {

class LogFollower {
 public:
  explicit LogFollower(std::filesystem::path file) : file_(std::move(file)) {}

  // The whole lines added since the last call, without their time stamps and line ends. The
  // plug-in writes each line whole, but a line is only taken once its end is there.
  std::vector<std::string> NewLines();
  // The plug-in starts again and empties the log: read it from its start. Without this, a new
  // start that writes more than the old log held before the next look would be read from the
  // middle.
  void Restart() {
    offset_ = 0;
    partial_.clear();
  }

 private:
  std::filesystem::path file_;
  std::streamoff offset_ = 0;
  std::string partial_;
};

}  // namespace sim::app
