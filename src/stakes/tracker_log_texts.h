// The words of the stakes' log lines and state texts that others read back: the checker and the
// timeline tell the tracker's state from them (sim/check/state_inference.cpp) and take the
// tally and the multiplier from them. Named once here, so that a change of wording reaches both
// the writer and its readers. Lines that go on with figures are named by their start.
#pragma once

namespace quillmore::log_texts {

// Log lines, one per step of the tracker.
inline constexpr const char* kGameStarting = "minigame is starting (";
inline constexpr const char* kBalanceUnknown = "leaving this game alone...";
inline constexpr const char* kBuyInTaken = "minigame started. buy in: $";
inline constexpr const char* kMultiplierForGame = "multiplier for this game: ";
inline constexpr const char* kScaledBuyIn = "the scaled buy-in is $";
inline constexpr const char* kBelowZero = "the multiplier is below 0 (";
inline constexpr const char* kLimitReachedSkip = "the session loss limit of $";
// Ends each line that says why a game is left alone.
inline constexpr const char* kSkipping = ". skipping this game...";
inline constexpr const char* kEndedBeforeBuyIn = "minigame ended before its buy in. back to idle";
inline constexpr const char* kGameFinished = "mini game finished. player balance: $";
inline constexpr const char* kTimedOut = "timeout waiting for money notification";
// The payout's line and the tally's after it.
inline constexpr const char* kPaidOut = "added to player's balance: $";
inline constexpr const char* kTally = "tally: this session ";
inline constexpr const char* kTallyAllTime = ", all time ";
// The history file's failures, each followed by the reason: reading it (once, for the all-time
// figures) and writing a settled game's row, before the tally's line.
inline constexpr const char* kCannotReadHistory = "cannot read Quillmore-history.csv: ";
inline constexpr const char* kCannotWriteHistory = "cannot write Quillmore-history.csv: ";
// After the tally's line, when the payout took the session to its loss limit.
inline constexpr const char* kLimitReached = "session loss limit of $";

// State texts, drawn while the developer tools are on.
inline constexpr const char* kWaitingForBuyIn = "waiting for player buy in";
inline constexpr const char* kInProgress = "minigame in progress. buy in: $";
inline constexpr const char* kWaitingForNotification = "waiting for money notification...";
inline constexpr const char* kSkippingGame = "skipping this game";

}  // namespace quillmore::log_texts
