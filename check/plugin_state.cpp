#include "check/plugin_state.h"

#include "shell/startup.h"
#include "stakes/game_multiplier.h"

namespace check {

std::optional<PluginState> ReadPluginState() {
  const quillmore::QuillmoreMainLoop* tracker = quillmore::StakesTracker();
  if (tracker == nullptr) return std::nullopt;
  PluginState state;
  state.state = tracker->state();
  state.startMoney = tracker->startMoney();
  state.buyIn = tracker->buyIn();
  state.delta = tracker->delta();
  state.factor = tracker->factor();
  try {
    state.multiplier = quillmore::MultiplierFor(tracker->minigame()).factor;
  } catch (...) {
    // No whole number: no multiplier holds, and the game must be left alone.
  }
  return state;
}

}  // namespace check
