#include "stakes/history_file.h"

#include <array>
#include <cstdio>
#include <vector>

#include "config/minigames.h"

namespace quillmore {
namespace {

constexpr const char* kLineEnd = "\r\n";  // on every system: the file travels to Windows tools
constexpr std::size_t kColumns = 8;

bool IsMinigameName(std::string_view name) {
  for (const MinigameRow& row : kMinigames) {
    if (name == row.displayName) return true;
  }
  return false;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "2026-12-16 21:04:11": digits where digits go, the separators in between.
bool IsLocalTime(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] == '0' ? !IsDigit(text[i]) : text[i] != kShape[i]) return false;
  }
  return true;
}

bool IsWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty() || text.size() > 10) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// The columns of a line, or false when it has another number of them.
bool SplitColumns(std::string_view line, std::array<std::string_view, kColumns>& columns) {
  std::size_t count = 0;
  for (;;) {
    const std::size_t comma = line.find(',');
    if (count == kColumns) return false;
    columns[count++] = line.substr(0, comma);
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return count == kColumns;
}

void CountLine(std::string_view line, HistoryTotals& totals) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line == kHistoryHeader) return;
  std::int64_t total = 0;
  if (ReadHistoryRow(line, total)) {
    totals.cents += total;
    ++totals.games;
  } else {
    ++totals.unreadableLines;
  }
}

}  // namespace

std::string HistoryRow(const SettledGame& game, const SYSTEMTIME& time) {
  char stamp[48];  // room for any WORD values, though a time never needs it
  std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u", unsigned{time.wYear},
                unsigned{time.wMonth}, unsigned{time.wDay}, unsigned{time.wHour},
                unsigned{time.wMinute}, unsigned{time.wSecond});
  std::string row = stamp;
  row += ',';
  const char* minigame = MinigameDisplayName(game.minigame);
  row += minigame != nullptr ? minigame : "None";
  row += ',' + std::to_string(game.factor);
  for (const std::int64_t cents :
       {std::int64_t{game.buyIn}, std::int64_t{game.delta}, std::int64_t{game.moved}, game.total(),
        std::int64_t{game.balance}}) {
    row += ',' + DecimalDollars(cents);
  }
  return row;
}

bool ReadHistoryRow(std::string_view line, std::int64_t& total) {
  std::array<std::string_view, kColumns> columns;
  if (!SplitColumns(line, columns)) return false;
  if (!IsLocalTime(columns[0]) || !IsMinigameName(columns[1]) || !IsWholeNumber(columns[2])) {
    return false;
  }
  // No amount the plug-in writes goes beyond 2^32 cents (a total is the sum of two 32-bit
  // amounts); larger ones were edited, and would let the sum of a long file overflow.
  constexpr std::int64_t kLargest = std::int64_t{1} << 32;
  std::int64_t cents = 0;
  for (std::size_t i = 3; i < kColumns; ++i) {
    if (!ParseDecimalDollars(columns[i], cents) || cents > kLargest || cents < -kLargest) {
      return false;
    }
    if (i == 6) total = cents;
  }
  return true;
}

HistoryTotals ReadHistoryTotals(const char* fileName) {
  HistoryTotals totals;
  std::FILE* file = std::fopen(fileName, "rb");
  if (file == nullptr) return totals;
  // Read in blocks rather than line by line: a history of years must not slow the start.
  std::vector<char> block(std::size_t{1} << 16);
  std::string carried;  // the start of a line that goes on in the next block
  for (std::size_t size; (size = std::fread(block.data(), 1, block.size(), file)) > 0;) {
    const std::string_view data(block.data(), size);
    std::size_t from = 0;
    for (std::size_t end; (end = data.find('\n', from)) != std::string_view::npos; from = end + 1) {
      if (carried.empty()) {
        CountLine(data.substr(from, end - from), totals);
      } else {
        carried.append(data.substr(from, end - from));
        CountLine(carried, totals);
        carried.clear();
      }
    }
    carried.append(data.substr(from));
  }
  std::fclose(file);
  if (!carried.empty()) CountLine(carried, totals);
  return totals;
}

bool AppendHistoryRow(const char* fileName, const std::string& row) {
  // Binary, so that Windows adds no second CR; append, so that each write goes to the end
  // whatever else has the file open.
  std::FILE* file = std::fopen(fileName, "a+b");
  if (file == nullptr) return false;
  std::string text;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size == 0) {
      text = std::string(kHistoryHeader) + kLineEnd;
    } else if (size > 0 && std::fseek(file, size - 1, SEEK_SET) == 0 && std::fgetc(file) != '\n') {
      // A last line cut off (a crash, an editor) must not swallow this row.
      text = kLineEnd;
    }
  }
  text += row;
  text += kLineEnd;
  std::fseek(file, 0, SEEK_END);  // a read is done; the C library wants a seek before a write
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace quillmore
