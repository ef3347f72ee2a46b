// The stakes tracker's state as an onlooker can tell it: from the log lines and state texts the
// plug-in writes, and from whether a minigame ran. The real DLL under Wine shows nothing else.
#pragma once

#include <string>
#include <vector>

namespace sim::app {

class TrackerInference {
 public:
  // One pass of the plug-in: the state texts it drew, the log lines it wrote, and whether a
  // minigame was running while it looked. Returns the state after the pass.
  const std::string& Step(const std::vector<std::string>& helpTexts,
                          const std::vector<std::string>& logLines, bool minigameRunning);
  const std::string& state() const { return state_; }

 private:
  std::string state_ = "Idle";
};

}  // namespace sim::app
