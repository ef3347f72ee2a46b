// A game the plug-in settled: what the tally counts and the history file keeps of it.
#pragma once

#include <cstdint>

#include "stakes/money.h"
#include "stakes/recognition.h"

namespace quillmore {

struct SettledGame {
  MinigameId minigame = MinigameId::None;
  std::int32_t factor = 0;  // the multiplier that held
  Cents buyIn = 0;          // as measured when it was taken
  Cents delta = 0;          // the game's own result
  std::int64_t moved = 0;   // what the plug-in added, negative when it took
  Cents balance = 0;        // the player's money after the move

  // What the player got in all: the amount of our notice.
  std::int64_t total() const { return std::int64_t{delta} + moved; }
};

}  // namespace quillmore
