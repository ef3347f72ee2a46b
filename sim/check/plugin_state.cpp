/*
 * Copies the live tracker's measures, and what the current settings give its minigame, into a
 * PluginState that the checks compare with the simulated game.
 */
#include "check/plugin_state.h"

#include "shell/process.h"
#include "shell/script_main.h"
#include "stakes/game_multiplier.h"

namespace check {

std::optional<PluginState> ReadPluginState() {
  const quillmore::Session* session = quillmore::PluginProcess().session.get();
  if (session == nullptr) return std::nullopt;
  const quillmore::QuillmoreMainLoop* tracker = &session->tracker;
  PluginState state;
  state.state = tracker->state();
  state.startMoney = tracker->startMoney();
  state.buyIn = tracker->buyIn();
  state.delta = tracker->delta();
  state.factor = tracker->factor();
  // A value that is no whole number gives no multiplier: the game must be left alone.
  const quillmore::GameMultiplier multiplier =
      quillmore::MultiplierFor(session->settings, tracker->minigame());
  if (multiplier.readable) state.multiplier = multiplier.factor;
  // Widened to 64 bits before the multiplication, since whole dollars become cents: a limit of
  // 30000000 gives 3000000000, more than 32 signed bits hold.
  state.lossLimit =
      std::int64_t{session->settings.SettingInt(quillmore::Setting::SessionLossLimit)} * 100;
  state.chordHolds = session->settings.buttonBindings().chordHolds();
  // heapBytes is not filled in here and stays nullopt.
  return state;
}

}  // namespace check
