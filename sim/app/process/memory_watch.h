// Whether the process's private memory stays flat over a long run: one sample after a given
// frame, one at the end, and a limit on the growth between them. A leak in the plug-in, which
// lives in the same process, shows up here.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace sim::app {

struct MemoryLimit {
  int baselineFrame = 0;  // 0: no check
  std::int64_t limitKiB = 1024;
};

// The options --memory-baseline FRAME and --memory-limit KIB.
void AddMemoryOptions(CLI::App& app, MemoryLimit& limit);
// The same options again, for the Windows runner that --wine starts.
std::vector<std::string> MemoryArguments(const MemoryLimit& limit);

// The process's private memory in bytes, or nothing when it cannot be read. On Windows the
// commit charge (PagefileUsage, the figure PrivateUsage also gives; Wine leaves PrivateUsage
// at zero and reports the process's anonymous resident memory and swap there); natively the
// same two figures from /proc/self/status.
std::optional<std::int64_t> PrivateMemoryBytes();

class MemoryWatch {
 public:
  explicit MemoryWatch(const MemoryLimit& limit) : limit_(limit) {}
  void AfterFrame(int frame);
  // One report line on out; false, with the reason on err, when the growth is over the limit
  // or could not be measured.
  bool Finish(int lastFrame, std::ostream& out, std::ostream& err) const;

 private:
  MemoryLimit limit_;
  std::optional<std::int64_t> baseline_;
};

}  // namespace sim::app
