// A host and game that answer the natives of a script pass from a few fields, without
// allocating and without recording anything, so that a measured pass is the plug-in's own cost.
#pragma once

#include <cstdint>

namespace bench {

struct FastGame {
  std::int32_t playerCharacter = 0x1F01;
  std::int32_t gameTimer = 100000;
  // Added after each read. 0 freezes the timer, so a tracker waiting on it never times out;
  // in Idle the pass reads it once, for the settings file's look, so a frame's worth makes
  // that look happen as often as in the game.
  std::int32_t timerStep = 0;
  std::uint32_t tickCount = 1000000;
  std::int32_t money = 100000;
  std::uint64_t runningMinigame = 0;
  bool moneyNotificationShowing = false;
  // A controller in slot 0, and its buttons (XInput's bits).
  bool padConnected = false;
  std::uint16_t padButtons = 0;
};

FastGame& Game();

// The fast host's name hash (not the real game's), for setting runningMinigame.
std::uint32_t FastNameHash(const char* text);

}  // namespace bench
