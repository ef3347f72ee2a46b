#pragma once

#include <cstdint>

namespace quillmore {

// Fixed values: they appear in the log line that opens a game.
enum class MinigameId : std::int32_t {
  None = 0,
  Poker = 1,
  FiveFingerFillet = 2,
  Blackjack = 3,
  Dominoes = 4,
};

// Which of the four table minigames runs now; asks the game afresh for every name.
MinigameId RecognizeMinigame();

// The name players read on screen and in the history file ("Five finger fillet"); nullptr for
// None.
const char* MinigameDisplayName(MinigameId minigame);

}  // namespace quillmore
