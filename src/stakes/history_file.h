// Quillmore-history.csv beside Quillmore.log: a header, then one row per settled game, for a
// spreadsheet to open. Rows are appended whole, one open and close each, and read back once for
// the all-time figures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/platform.h"
#include "stakes/settled_game.h"

namespace quillmore {

inline constexpr const char* kHistoryFileName = "Quillmore-history.csv";
inline constexpr const char* kHistoryHeader =
    "time,minigame,multiplier,buy_in,result,added,total,balance";
// Lines named by number in the log; those after them are only counted.
inline constexpr std::size_t kNamedBadLines = 5;

struct HistoryTotals {
  std::int64_t cents = 0;  // the sum of the total column
  std::int64_t games = 0;
  // The lines that could not be read: the first ones by number (the header is line 1, a
  // byte-order mark is no line), and how many in all.
  std::array<std::int64_t, kNamedBadLines> firstBadLines{};
  std::int64_t badLines = 0;
};

// "2026-12-16 21:04:11,Poker,10,5.00,50.00,450.00,500.00,10450.00", without its line end.
std::string HistoryRow(const SettledGame& game, const SYSTEMTIME& time);
// True when the line is a row, giving its total; the header and blank lines are neither.
// Amounts may have 0, 1 or 2 decimals, as a spreadsheet that saved the file writes them.
bool ReadHistoryRow(std::string_view line, std::int64_t& total);

// Counts the file's text as it comes, in blocks cut anywhere.
class HistoryReader {
 public:
  void Read(std::string_view block);
  // After the last block: the totals, the last line counted even without its line end.
  const HistoryTotals& Finish();

 private:
  void CountLine(std::string_view line);

  HistoryTotals totals_;
  std::int64_t line_ = 0;
  std::string carried_;  // the start of a line that goes on in the next block
};

// "Quillmore-history.csv: lines 3, 7 could not be read and are left out of the totals", for
// totals with lines that could not be read.
std::string BadLinesText(const HistoryTotals& totals);

// Nothing when the file was read (a missing file holds no games), otherwise why it could not be,
// for the log; the totals are then of nothing.
std::optional<std::string> ReadHistoryTotals(const char* fileName, HistoryTotals& totals);
// Creates the file with its header when it is missing or empty. Nothing when the row was
// written, otherwise why not, for the log.
std::optional<std::string> AppendHistoryRow(const char* fileName, const std::string& row);

}  // namespace quillmore
