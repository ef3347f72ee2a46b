#ifndef _WIN32

#include "app/wine/runner_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace sim::app {
namespace {

// Copies what can be read now; false once the pipe has ended.
bool PassOn(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t size = read(from, buffer, sizeof buffer);
    if (size == 0) return false;
    if (size < 0) return errno == EAGAIN || errno == EINTR;
    for (ssize_t done = 0; done < size;) {
      const ssize_t written = write(to, buffer + done, static_cast<std::size_t>(size - done));
      if (written < 0 && errno != EINTR) return true;  // nowhere to go; keep the child going
      if (written > 0) done += written;
    }
  }
}

}  // namespace

RunnerProcess::~RunnerProcess() {
  if (out_ >= 0) close(out_);
  if (err_ >= 0) close(err_);
}

std::optional<std::string> RunnerProcess::Start(std::vector<std::string> args) {
  int out[2];
  int err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return std::strerror(errno);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&files, out[1], 1);
  posix_spawn_file_actions_adddup2(&files, err[1], 2);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int failed = posix_spawnp(&pid_, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  close(out[1]);
  close(err[1]);
  out_ = out[0];
  err_ = err[0];
  if (failed != 0) return std::strerror(failed);
  fcntl(out_, F_SETFL, O_NONBLOCK);
  fcntl(err_, F_SETFL, O_NONBLOCK);
  return std::nullopt;
}

int RunnerProcess::Relay() {
  pollfd pipes[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
  int status = 0;
  // Until the runner has ended, not until the pipes do: Wine's server, which outlives it, may
  // hold them open.
  while (waitpid(pid_, &status, WNOHANG) != pid_) {
    poll(pipes, 2, 100);
    for (pollfd& pipe : pipes) {
      if (pipe.fd >= 0 && !PassOn(pipe.fd, &pipe == &pipes[0] ? 1 : 2)) pipe.fd = -1;
    }
  }
  PassOn(out_, 1);  // what it wrote last
  PassOn(err_, 2);
  pid_ = 0;
  return status;
}

}  // namespace sim::app

#endif
