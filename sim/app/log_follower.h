// A file the plug-in appends lines to, Quillmore.log or Quillmore-history.csv: the lines it
// added since the last look.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_text.h"

namespace sim::app {

class LogFollower {
 public:
  using LineText = std::string (*)(std::string_view line);
  // text: what of a line is kept, by default the line without its time stamp.
  explicit LogFollower(std::filesystem::path file, LineText text = WithoutTimeStamp)
      : file_(std::move(file)), text_(text) {}

  // The whole lines added since the last call, without their time stamps and line ends. The
  // plug-in writes each line whole, but a line is only taken once its end is there.
  std::vector<std::string> NewLines();
  // What the file holds now is not new.
  void SkipExisting();
  // The plug-in starts again and empties the log: read it from its start. Without this, a new
  // start that writes more than the old log held before the next look would be read from the
  // middle.
  void Restart() {
    offset_ = 0;
    partial_.clear();
  }

 private:
  std::filesystem::path file_;
  LineText text_;
  std::streamoff offset_ = 0;
  std::string partial_;
};

}  // namespace sim::app
