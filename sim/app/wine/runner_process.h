// The runner as a child process under Wine, its standard output and error passed on through
// this one. Wine renders what a program writes to a terminal as a console would, with cursor
// codes between the characters; into pipes the runner writes plain bytes, which reach the
// terminal (or a file) exactly as the native tool writes them.
#pragma once

#ifndef _WIN32

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace sim::app {

class RunnerProcess {
 public:
  RunnerProcess() = default;
  ~RunnerProcess();
  RunnerProcess(const RunnerProcess&) = delete;
  RunnerProcess& operator=(const RunnerProcess&) = delete;

  // Starts the program (searched in PATH) with the arguments, standard input from /dev/null;
  // the reason when it cannot be started.
  std::optional<std::string> Start(std::vector<std::string> args);
  pid_t pid() const { return pid_; }
  // Passes its output on until it ends; its wait status.
  int Relay();

 private:
  pid_t pid_ = 0;
  int out_ = -1;
  int err_ = -1;
};

}  // namespace sim::app

#endif
