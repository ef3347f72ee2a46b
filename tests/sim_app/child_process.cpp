/*
 * Starts a program as a child process and collects what it writes to standard error. The
 * constructor makes a pipe or a terminal, hands one end to the child as descriptor 2 and keeps the
 * other in errorFd_. ErrorUntil and Wait both read through ReadSome, which appends to error_, so
 * text already read stays there for later searches. Wait sets pid_ to 0 once the child is reaped,
 * and the destructor kills only while pid_ is positive.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace child_process {
namespace {

// The environment with TMPDIR replaced.
std::vector<std::string> Environment(const std::filesystem::path& temp) {
  // The inherited TMPDIR is left out before the new one is added, so the child finds a single
  // value for it.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string(*variable).rfind("TMPDIR=", 0) != 0) variables.emplace_back(*variable);
  }
  variables.push_back("TMPDIR=" + temp.string());
  return variables;
}

// The pointers lead into the strings themselves: texts must outlive the result and stay unchanged.
// The null at the end is how posix_spawn finds the end of a list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A new terminal: the side the child writes to, and the side read here.
void OpenTerminal(int& child, int& reader) {
  // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
  reader = posix_openpt(O_RDWR | O_NOCTTY);
  if (reader < 0 || grantpt(reader) != 0 || unlockpt(reader) != 0) {
    throw std::runtime_error("no terminal");
  }
  child = open(ptsname(reader), O_RDWR | O_NOCTTY);
  if (child < 0) throw std::runtime_error("no terminal");
}

}  // namespace

Child::Child(const std::vector<std::string>& args, const std::filesystem::path& temp,
             const std::filesystem::path& out, bool errorOnTerminal) {
  int childError = -1;
  if (errorOnTerminal) {
    OpenTerminal(childError, errorFd_);
  } else {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    errorFd_ = ends[0];
    childError = ends[1];
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, childError, 2);
  // The child has no use for the reading end, so its copy is closed before the program starts.
  posix_spawn_file_actions_addclose(&files, errorFd_);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // A signal ignored here would stay ignored in the child, so both are put back to their defaults;
  // the set counts only with the flag below.
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> argv = args;
  std::vector<std::string> env = Environment(temp);
  const int failed = posix_spawn(&pid_, argv[0].c_str(), &files, &attributes, Pointers(argv).data(),
                                 Pointers(env).data());
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  // With this copy left open, the pipe would still have a writer after the child's exit and
  // reading would never see its end.
  close(childError);
  if (failed != 0) throw std::runtime_error("cannot start " + argv[0]);
}

Child::~Child() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (errorFd_ >= 0) close(errorFd_);
}

bool Child::ReadSome(int timeoutMs) {
  pollfd ready{errorFd_, POLLIN, 0};
  // False stands for a timeout as well as for an end or an error.
  if (poll(&ready, 1, timeoutMs) <= 0) return false;
  char buffer[4096];
  const ssize_t size = read(errorFd_, buffer, sizeof buffer);
  if (size <= 0) return false;  // ended (a terminal whose last writer left says EIO)
  error_.append(buffer, static_cast<std::size_t>(size));
  return true;
}

const std::string& Child::ErrorUntil(const std::string& piece, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The time is checked between reads of at most 100 ms. The text comes back whether or not the
  // piece was found, so the caller has to look.
  while (error_.find(piece) == std::string::npos && std::chrono::steady_clock::now() < end) {
    ReadSome(100);
  }
  return error_;
}

void Child::Signal(int signal) {
  kill(pid_, signal);
}

int Child::Wait() {
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = 0;
  // What the ended child wrote is already waiting, so a timeout of 0 is enough.
  while (ReadSome(0)) {
  }
  return status;
}

}  // namespace child_process
