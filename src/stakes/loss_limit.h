// The session loss limit (SessionLossLimit): past it, no game's stakes are raised until the game
// is restarted or the limit is lifted by a reading of Quillmore.ini. What it limits is this
// session's tally total, so its state lives with the tally, across session reloads.
#pragma once

#include <cstdint>
#include <string>

#include "config/settings.h"
#include "ui/screen_text.h"

namespace quillmore {

// The limit as last read, in cents; 0: no limit.
std::int64_t LossLimitCents(const Settings& settings);

enum class LimitVerdict : std::uint8_t {
  Clear,      // the game may be raised
  WouldPass,  // losing the scaled buy-in would take the total below minus the limit
  Reached,    // the limit is reached
};

// At the buy-in of a game that would be raised, all in 64-bit cents.
LimitVerdict JudgeBuyIn(std::int64_t limit, std::int64_t total, std::int64_t scaledBuyIn,
                        bool reached);

class LossLimit {
 public:
  // After a reading: a limit of 0, or one above the limit reached with the total above minus
  // it, lifts it. True when this reading reaches it.
  bool Read(std::int64_t limit, std::int64_t total);
  // After a payout has been counted: true when it reaches the limit. A win never lifts it.
  bool Count(std::int64_t limit, std::int64_t total);
  bool reached() const { return reached_; }

 private:
  bool reached_ = false;
  std::int64_t reachedLimit_ = 0;  // the limit as it was when it was reached
};

// "$500.00": a limit or what is left of it, as the tally writes amounts.
std::string LimitDollars(std::int64_t cents);
// "session loss limit of $500.00 reached (this session -$512.00)"
std::string LimitReachedLogLine(std::int64_t limit, std::int64_t total);
// The texts on screen, added to the text being built (none without a limit):
// "Your session loss limit of $500.00 is reached (this session -$512.00): Quillmore leaves ..."
void AddLimitReachedHelp(ScreenText& text, const Texts& texts, std::int64_t limit,
                         std::int64_t total);
// "Only $20.00 is left of your session loss limit of $500.00, so this game is played at ..."
void AddLimitTooClose(ScreenText& text, const Texts& texts, std::int64_t limit, std::int64_t total);
// What the tally key adds: "Loss limit: $150.00 left of $500.00." or "Loss limit of $500.00
// reached."
void AddLimitTally(ScreenText& text, const Texts& texts, std::int64_t limit, std::int64_t total,
                   bool reached);
// What the table's announcement adds: "$150.00 left of your loss limit." or "Loss limit
// reached."
void AddLimitAnnouncement(ScreenText& text, const Texts& texts, std::int64_t limit,
                          std::int64_t total, bool reached);

}  // namespace quillmore
