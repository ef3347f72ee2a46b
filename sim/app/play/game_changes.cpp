/*
 * Carries one scenario change over into the simulated game. A field that is set replaces or shifts
 * its counterpart, and one that is not set leaves the game as it was. The order matters: a session
 * reload comes first, so the other values land in the reloaded session, and keys are sent last,
 * when the rest of the state is in place.
 */
#include "app/play/game_changes.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "core/controls.h"

namespace sim::app {
namespace {

void ApplyPadChange(const StateChange& change, Game& game) {
  if (change.xinputLibrary) {
    game.xinputLibrary = *change.xinputLibrary == "none" ? "" : *change.xinputLibrary;
  }
  // Assigning a whole slot also resets its buttons and triggers, even if it was connected before.
  // A slot named in both lists ends up disconnected.
  for (const int slot : change.padConnect) game.pads[static_cast<std::size_t>(slot)] = {true};
  for (const int slot : change.padDisconnect) game.pads[static_cast<std::size_t>(slot)] = {};
  for (PadSlot& pad : game.pads) {
    if (!pad.connected) continue;
    for (const std::string& name : change.hold) {
      const std::optional<PadButton> button = PadButtonNamed(name);
      pad.buttons = static_cast<std::uint16_t>(pad.buttons | button->bits);
      if (button->leftTrigger) pad.leftTrigger = 255;
      if (button->rightTrigger) pad.rightTrigger = 255;
    }
    // Runs after the holds, so a button named in both lists ends up released.
    for (const std::string& name : change.release) {
      const std::optional<PadButton> button = PadButtonNamed(name);
      pad.buttons = static_cast<std::uint16_t>(pad.buttons & ~button->bits);
      if (button->leftTrigger) pad.leftTrigger = 0;
      if (button->rightTrigger) pad.rightTrigger = 0;
    }
    // An explicit trigger value comes last and wins: holding the left trigger sets 255, then a
    // leftTrigger of 100 leaves 100. The cast keeps one byte, so values belong in 0 to 255.
    if (change.leftTrigger) pad.leftTrigger = static_cast<std::uint8_t>(*change.leftTrigger);
    if (change.rightTrigger) pad.rightTrigger = static_cast<std::uint8_t>(*change.rightTrigger);
  }
}

}  // namespace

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
  // Adds to the amount set just above: money 500 with a change of -200 gives 300. The sum is made
  // in 64 bits, so 2147483647 plus 100 is clamped rather than wrapped.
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
  // The flag belongs to the targeted entity, so the target must be set first for a change that
  // gives both.
  if (change.seated) game.seatedFlag[game.targetedEntity] = *change.seated;
  if (change.position) game.position = *change.position;
  if (change.heading) game.heading = *change.heading;
  if (change.propsetLoadFrames) game.propsetLoadFrames = *change.propsetLoadFrames;
  if (change.iniHeld) game.settingsFileHeld = *change.iniHeld;
  ApplyPadChange(change, game);
  for (const KeyStroke& key : change.keys) {
    // A motion that is neither Up nor Down passes both tests and makes a full press. With
    // modifiers Ctrl and Shift and key K: Ctrl, Shift and K go down, then K, Shift and Ctrl come
    // up. Down alone leaves them all held until a later Up.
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
