// The stakes tracker's state as an onlooker can tell it: from the log lines and state texts the
// plug-in writes, and from whether a minigame ran. The real DLL under Wine shows nothing else;
// natively the checker holds this against the tracker's own state, so the two cannot drift.
#pragma once

#include <string>
#include <vector>

#include "check/state_name.h"
#include "core/game.h"
#include "stakes/tracker.h"

namespace check {

class StateInference {
 public:
  // One pass of the plug-in: what it drew (the state texts among the help texts), the log lines
  // it wrote, and whether a minigame was running while it looked. Returns the state after it.
  quillmore::StakesState Step(const std::vector<sim::ScreenItem>& screen,
                              const std::vector<std::string>& logLines, bool minigameRunning);
  quillmore::StakesState state() const { return state_; }
  // A new start of the plug-in makes a new tracker.
  void Reset(quillmore::StakesState state) { state_ = state; }

 private:
  quillmore::StakesState state_ = quillmore::StakesState::Idle;
};

}  // namespace check
