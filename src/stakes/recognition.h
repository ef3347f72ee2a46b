#pragma once

#include "config/minigames.h"

namespace quillmore {

// Which of the table minigames (config/minigames.h) runs now; asks the game afresh for every
// name, in the table's order.
MinigameId RecognizeMinigame();

// The name players read on screen and in the history file ("Five finger fillet"); nullptr for
// None.
const char* MinigameDisplayName(MinigameId minigame);

}  // namespace quillmore
