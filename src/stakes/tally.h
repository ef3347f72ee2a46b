// The tally: what the raised stakes won or lost this session (since the game was started; a
// session reload keeps it) and all time (the games the history file holds: its rows when it was
// read, plus this session's rows written to it), on a key and in the log after each settled
// game.
#pragma once

#include <cstdint>
#include <string>

#include "config/settings.h"
#include "stakes/loss_limit.h"
#include "stakes/settled_game.h"
#include "ui/feed.h"
#include "ui/screen_text.h"

namespace quillmore {

struct TallyFigures {
  std::int64_t cents = 0;  // what the player got in all, summed
  std::int64_t games = 0;
};

// The process holds the one tally: a session reload starts the script again, not the player's
// session, so the figures and what the history file held outlive it.
class Tally {
 public:
  // At start-up and after each reading of Quillmore.ini: reads the history file, once per
  // process, at the first reading with KeepHistory on.
  void Prepare(const Settings& settings);
  // After each reading of Quillmore.ini, after its own lines: the loss limit as read may be
  // reached by it, or lifted.
  void ReadLossLimit(const Settings& settings, const Texts& texts, TimedHelp& timedHelp);
  // After a payout: counts the game, with KeepHistory on appends it to the history file, logs
  // the tally; then tells when the game took the total to the loss limit.
  void Count(const SettledGame& game, const Settings& settings, const Texts& texts,
             TimedHelp& timedHelp);
  // Queues the tally as timed help.
  void Show(const Settings& settings, const Texts& texts, TimedHelp& timedHelp) const;

  // Since the game was started.
  TallyFigures SessionFigures() const { return session_; }
  const LossLimit& lossLimit() const { return lossLimit_; }
  // The rows the history file held when it was read, plus this session's rows written to it:
  // what the file holds, as far as the plug-in knows.
  TallyFigures AllTimeFigures() const {
    return {kept_.cents + written_.cents, kept_.games + written_.games};
  }

 private:
  void KeepInHistory(const SettledGame& game, const Texts& texts);

  TallyFigures session_;
  TallyFigures kept_;     // the rows the history file held when it was read
  TallyFigures written_;  // this session's rows written to it
  LossLimit lossLimit_;
  bool historyRead_ = false;
  // The player hears of a failure once, and again after a write that went through.
  bool lastWriteFailed_ = false;
};

// The texts for the given figures; without all-time figures that part is left out.
void AddTallyText(ScreenText& text, const Texts& texts, const TallyFigures& session,
                  const TallyFigures* allTime);
std::string TallyLogLine(const TallyFigures& session, const TallyFigures* allTime);

}  // namespace quillmore
