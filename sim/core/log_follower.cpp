#include "core/log_follower.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <fstream>

#include "core/log_text.h"

namespace sim {

#ifndef _WIN32
LogFollower::~LogFollower() {
  if (fd_ >= 0) close(fd_);
}

// Most looks find nothing new, and some tools look after every frame: the file stays open, so a
// look is one fstat, without a path to resolve. A file removed since (a new start of the
// fuzzer's input, a log taken by another program) is let go and the name opened afresh.
std::string LogFollower::ReadNew() {
  struct stat status {};
  if (fd_ >= 0 && (fstat(fd_, &status) != 0 || status.st_nlink == 0 || !S_ISREG(status.st_mode))) {
    close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) {
    fd_ = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return {};
    Restart();
    if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
      close(fd_);
      fd_ = -1;
      return {};
    }
  }
  const auto size = static_cast<std::streamoff>(status.st_size);
  if (size == offset_) return {};
  if (size < offset_) Restart();  // emptied by a new start
  std::string text(static_cast<std::size_t>(size - offset_), '\0');
  const ssize_t got = pread(fd_, text.data(), text.size(), offset_);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  offset_ += static_cast<std::streamoff>(text.size());
  return text;
}
#else
LogFollower::~LogFollower() = default;

// Held open, the file could not be emptied or replaced by the plug-in under Wine: a size query
// per look, and an open only when it grew.
std::string LogFollower::ReadNew() {
  std::error_code error;
  const std::uintmax_t now = std::filesystem::file_size(file_, error);
  if (error || now == static_cast<std::uintmax_t>(offset_)) return {};
  std::ifstream in(file_, std::ios::binary);
  if (!in) return {};
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < offset_) Restart();  // emptied by a new start
  in.seekg(offset_);
  std::string text(static_cast<std::size_t>(size - offset_), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  offset_ = size;
  return text;
}
#endif

std::vector<std::string> LogFollower::NewLines() {
  std::vector<std::string> lines;
  const std::string text = ReadNew();
  if (text.empty()) return lines;
  partial_ += text;
  std::size_t from = 0;
  for (std::size_t end; (end = partial_.find('\n', from)) != std::string::npos; from = end + 1) {
    std::string_view line(partial_.data() + from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // the Windows build's ends
    lines.push_back(text_(line));
  }
  partial_.erase(0, from);
  return lines;
}

void LogFollower::SkipExisting() {
  ReadNew();
  partial_.clear();
}

void LogFollower::Restart() {
  offset_ = 0;
  partial_.clear();
}

}  // namespace sim
