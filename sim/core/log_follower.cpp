#include "core/log_follower.h"

#include <fstream>

#include "core/log_text.h"

namespace sim {

std::vector<std::string> LogFollower::NewLines() {
  std::vector<std::string> lines;
  // Most looks find nothing new: a size query then costs neither an open nor an allocation.
  std::error_code error;
  const std::uintmax_t now = std::filesystem::file_size(file_, error);
  if (error || now == static_cast<std::uintmax_t>(offset_)) return lines;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return lines;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < offset_) Restart();  // emptied by a new start
  in.seekg(offset_);
  std::string text(static_cast<std::size_t>(size - offset_), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  offset_ = size;
  partial_ += text;
  std::size_t from = 0;
  for (std::size_t end; (end = partial_.find('\n', from)) != std::string::npos; from = end + 1) {
    std::string_view line(partial_.data() + from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // the Windows build's ends
    lines.push_back(WithoutTimeStamp(line));
  }
  partial_.erase(0, from);
  return lines;
}

void LogFollower::Restart() {
  offset_ = 0;
  partial_.clear();
}

}  // namespace sim
