// Players change their settings while they play: Quillmore.ini is looked at once per second of
// game time between games and read again when it changed.
#pragma once

#include <cstdint>

#include "base/game_timer.h"

namespace quillmore {

struct Process;  // shell/process.h
struct Session;  // shell/session.h

// When the file was last looked at. A session holds one; start-up's reading of the file counts
// as the first look.
class SettingsWatch {
 public:
  void Start() { lastLook_ = ReadGameTimer(); }
  // True, and the look taken, once a second of game time has passed since the last one; `now`
  // is the pass's reading of the game timer.
  bool LookDue(std::int32_t now) {
    // A timer that jumps backwards (a new session) counts as time gone by, not as weeks to
    // wait.
    if (GameTimeBetween(lastLook_, now) < kLookIntervalMs) return false;
    lastLook_ = now;
    return true;
  }

 private:
  static constexpr std::uint32_t kLookIntervalMs = 1000;
  std::int32_t lastLook_ = 0;
};

// One metadata query of each file (Quillmore.ini, Quillmore-texts.ini); reads both again, and
// tells the player, when either changed. Also
// before a stakes key steps, whatever the tracker follows, so that the key starts from the
// player's edit.
void LookAtSettingsFile(Process& process, Session& session);

}  // namespace quillmore
