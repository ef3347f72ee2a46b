#include "pass_states.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "base/keys.h"
#include "fast_host.h"
#include "shell/script_main.h"
#include "shell/startup.h"

namespace bench {
namespace {

using quillmore::StakesState;

void WriteIni(bool devTools) {
  std::ofstream("Quillmore.ini", std::ios::trunc)
      << (devTools ? "DevTools=1\n" : "DevTools=0\n")
      << "StakesUpKey=Ctrl+PageUp\nStakesDownKey=Ctrl+PageDown\nTallyKey=Alt+End\n";
}

void PressF2() {
  quillmore::RecordKeyEvent(quillmore::kKeyF2, 1, 0, 0, 0, 0, 0);
  quillmore::RecordKeyEvent(quillmore::kKeyF2, 1, 0, 0, 0, 1, 1);
}

void Passes(int count) {
  quillmore::Process& process = quillmore::PluginProcess();
  for (int i = 0; i < count; ++i) quillmore::RunScriptPass(process, *process.session);
}

}  // namespace

bool EnterState(StakesState state, bool devTools) {
  WriteIni(devTools);
  FastGame& game = Game();
  game = FastGame{};
  // Skipped needs a player who cannot afford ten times the buy-in.
  if (state == StakesState::Skipped) game.money = 1000;
  quillmore::RunStartup(quillmore::PluginProcess());  // every start begins with the tools off
  if (devTools) PressF2();
  Passes(1);  // an Idle pass without a minigame: the balance before a game is known
  if (quillmore::PluginProcess().session->devTools.IsOn() != devTools) return false;
  const std::uint64_t poker = FastNameHash("MINIGAMEPOKER");
  switch (state) {
    case StakesState::Idle:
      break;
    case StakesState::AwaitingBuyIn:
      game.runningMinigame = poker;
      Passes(1);
      break;
    case StakesState::InProgress:
    case StakesState::Finished:
    case StakesState::AwaitingNotification:
      game.runningMinigame = poker;
      Passes(1);
      game.money -= 100;
      Passes(1);
      if (state == StakesState::InProgress) break;
      game.runningMinigame = 0;
      Passes(state == StakesState::Finished ? 1 : 2);
      break;
    case StakesState::Skipped:
      game.runningMinigame = poker;
      Passes(1);
      game.money -= 500;
      Passes(2);  // the second pass hands the queued not-enough-money text to the game
      break;
  }
  if (state == StakesState::Idle) game.timerStep = 33;
  if (state != StakesState::Finished) {
    // Long enough for every per-pass buffer (the help-text ring among them) to reach its size.
    Passes(200);
  }
  return TrackerState() == state;
}

void ReleaseUnboundKey() {
  constexpr std::uint32_t kShift = 16;
  constexpr std::uint32_t kPageUp = 0x21;
  quillmore::RecordKeyEvent(kShift, 1, 0, 0, 0, 0, 0);
  quillmore::RecordKeyEvent(kPageUp, 1, 0, 0, 0, 0, 0);
  quillmore::RecordKeyEvent(kPageUp, 1, 0, 0, 0, 1, 1);
  quillmore::RecordKeyEvent(kShift, 1, 0, 0, 0, 1, 1);
}

StakesState TrackerState() {
  return quillmore::PluginProcess().session->tracker.state();
}

}  // namespace bench
