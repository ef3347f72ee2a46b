// A file the plug-in appends lines to, Quillmore.log or Quillmore-history.csv: the lines it
// added since the last look. The simulator's tool, the checker's drivers and the game fuzzer all
// read the log through it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_text.h"

namespace sim {

class LogFollower {
 public:
  using LineText = std::string (*)(std::string_view line);
  // text: what of a line is kept, by default the line without its time stamp.
  explicit LogFollower(std::filesystem::path file, LineText text = WithoutTimeStamp)
      : file_(std::move(file)), text_(text) {}
  ~LogFollower();
  LogFollower(const LogFollower&) = delete;
  LogFollower& operator=(const LogFollower&) = delete;

  // The whole lines added since the last call, without their time stamps and line ends. The
  // plug-in writes each line whole, but a line is only taken once its end is there.
  std::vector<std::string> NewLines();
  // What the file holds now is not new.
  void SkipExisting();
  // The log starts afresh (a new start of the plug-in, or the file removed by its reader), even
  // if it is as long again by the next look.
  void Restart();

 private:
  // The bytes added since the last look.
  std::string ReadNew();

  std::filesystem::path file_;
  LineText text_;
  int fd_ = -1;  // held open between looks, where the system lets others replace it meanwhile
  std::streamoff offset_ = 0;
  std::string partial_;
};

}  // namespace sim
