// Quillmore-history.csv beside Quillmore.log: a header, then one row per settled game, for a
// spreadsheet to open. Rows are appended whole, one open and close each, and read back once at
// start-up for the all-time figures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/platform.h"
#include "stakes/settled_game.h"

namespace quillmore {

inline constexpr const char* kHistoryFileName = "Quillmore-history.csv";
inline constexpr const char* kHistoryHeader =
    "time,minigame,multiplier,buy_in,result,added,total,balance";

struct HistoryTotals {
  std::int64_t cents = 0;  // the sum of the total column
  std::int64_t games = 0;
  std::int64_t unreadableLines = 0;
};

// "2026-12-16 21:04:11,Poker,10,5.00,50.00,450.00,500.00,10450.00", without its line end.
std::string HistoryRow(const SettledGame& game, const SYSTEMTIME& time);
// True when the line is a row, giving its total; the header and blank lines are neither.
bool ReadHistoryRow(std::string_view line, std::int64_t& total);

// A missing file holds no games.
HistoryTotals ReadHistoryTotals(const char* fileName);
// Creates the file with its header when it is missing or empty; false when it cannot be written.
bool AppendHistoryRow(const char* fileName, const std::string& row);

}  // namespace quillmore
