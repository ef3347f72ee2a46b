#include "app/play/game_changes.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace sim::app {

void ApplyChange(const StateChange& change, Simulator& simulator) {
  Game& game = simulator.game();
  if (change.reloadSession) simulator.ReloadSession();
  if (change.frameMs) game.frameMs = *change.frameMs;
  if (change.stallMs) {
    game.tickCount += static_cast<std::uint32_t>(*change.stallMs);
#ifdef _WIN32
    // The real Quillmore.asi reads the machine's tick count: the time must pass for it too.
    std::this_thread::sleep_for(std::chrono::milliseconds(*change.stallMs));
#endif
  }
  if (change.minigame) {
    game.runningMinigame =
        *change.minigame == Minigame::None ? 0 : NameHash(MinigameGameName(*change.minigame));
  }
  if (change.money) game.money = *change.money;
  if (change.moneyChange) {
    // The game's purse saturates; a scenario's wild numbers must not overflow it.
    game.money = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{game.money} + *change.moneyChange, INT32_MIN, INT32_MAX));
  }
  if (change.notification) game.moneyNotificationShowing = *change.notification;
  if (change.gameLanguage) game.language = *change.gameLanguage;
  for (const QueuedEvent& event : change.events) game.events.push_back({event.type, event.data});
  if (change.weapon) game.heldWeapon = *change.weapon;
  if (change.target) game.targetedEntity = *change.target;
  if (change.seated) game.seatedFlag[game.targetedEntity] = *change.seated;
  if (change.position) game.position = *change.position;
  if (change.heading) game.heading = *change.heading;
  if (change.propsetLoadFrames) game.propsetLoadFrames = *change.propsetLoadFrames;
  if (change.iniHeld) game.settingsFileHeld = *change.iniHeld;
  for (const KeyStroke& key : change.keys) {
    if (key.motion != KeyMotion::Up) {
      for (const std::uint32_t modifier : key.modifiers) simulator.SendKey(modifier, false);
      simulator.SendKey(key.code, false);
    }
    if (key.motion != KeyMotion::Down) {
      simulator.SendKey(key.code, true);
      for (auto modifier = key.modifiers.rbegin(); modifier != key.modifiers.rend(); ++modifier) {
        simulator.SendKey(*modifier, true);
      }
    }
  }
}

}  // namespace sim::app
