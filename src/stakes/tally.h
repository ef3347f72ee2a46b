// The tally: what the raised stakes won or lost this session (since the game was started; a
// session reload keeps it) and all time (the games kept in the history file, plus this
// session's), on a key and in the log after each settled game.
#pragma once

#include <cstdint>
#include <string>

#include "stakes/settled_game.h"

namespace quillmore {

struct TallyFigures {
  std::int64_t cents = 0;  // what the player got in all, summed
  std::int64_t games = 0;
};

// At start-up and after each reading of Quillmore.ini: reads the history file, once per
// process, when KeepHistory is on.
void PrepareTally();
// After a payout: counts the game, logs the tally and, with KeepHistory on, appends the game
// to the history file.
void CountGame(const SettledGame& game);
// Queues the tally as timed help.
void ShowTally();

TallyFigures SessionTally();
TallyFigures AllTimeTally();

// The texts for the given figures; without all-time figures that part is left out.
std::string TallyHelpText(const TallyFigures& session, const TallyFigures* allTime);
std::string TallyLogLine(const TallyFigures& session, const TallyFigures* allTime);

}  // namespace quillmore
