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
  // A value that is no whole number gives no multiplier: the game must be left alone.
  const quillmore::GameMultiplier multiplier = quillmore::MultiplierFor(tracker->minigame());
  if (multiplier.readable) state.multiplier = multiplier.factor;
  return state;
}

}  // namespace check
