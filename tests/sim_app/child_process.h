// quillmore-sim run as a user runs it, in a process of its own: its standard output to a file,
// its standard error to a pipe or to a terminal, Ctrl-C and SIGTERM at their defaults.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace child_process {

class Child {
 public:
  // program and its arguments; TMPDIR set to temp; standard error on a terminal when asked.
  Child(const std::vector<std::string>& args, const std::filesystem::path& temp,
        const std::filesystem::path& out, bool errorOnTerminal);
  ~Child();  // kills it, if it still runs
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Reads standard error until it holds the piece or the time is up; all read so far.
  const std::string& ErrorUntil(const std::string& piece, std::chrono::seconds limit);
  void Signal(int signal);
  // Its wait status, once it ended; the rest of standard error read.
  int Wait();
  const std::string& error() const { return error_; }

 private:
  bool ReadSome(int timeoutMs);

  pid_t pid_ = 0;
  int errorFd_ = -1;
  std::string error_;
};

// Waits until the predicate holds, for at most the limit; whether it did.
template <typename Predicate>
bool WaitFor(Predicate holds, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace child_process
