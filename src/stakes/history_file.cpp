/*
 * Turns settled games into CSV rows, appends them to the history file and adds the rows up again
 * when the file is read. Reading goes from file blocks through HistoryReader, which puts lines
 * back together, to ReadHistoryRow, which accepts a line only if all its columns pass; a rejected
 * line is counted and reading goes on. Appending first looks at how the file ends, then writes the
 * row with whatever must precede it. OpenFile gives Windows and POSIX the same calls, with 0 for
 * success and a Windows error code otherwise.
 */
#include "stakes/history_file.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "config/file_error.h"
#include "config/minigames.h"
#include "stakes/money.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quillmore {
namespace {

constexpr const char* kLineEnd = "\r\n";  // on every system: the file travels to Windows tools
constexpr std::size_t kColumns = 8;

// An exact match, case included, so a name respelled in an editor makes its row a bad line.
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

// Checks the form only: an optional minus, then one to ten digits, enough for any 32-bit value. A
// lone "-" is empty once the sign is gone and fails.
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
    // Tested before the store, so that a ninth column ends the split instead of being written past
    // the array.
    if (count == kColumns) return false;
    columns[count++] = line.substr(0, comma);
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return count == kColumns;
}

}  // namespace

std::string HistoryRow(const SettledGame& game, const SYSTEMTIME& time) {
  char stamp[48];  // room for any WORD values, though a time never needs it
  // Six WORD values of up to five digits, five separators and the terminator take at most 36
  // bytes.
  std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u", unsigned{time.wYear},
                unsigned{time.wMonth}, unsigned{time.wDay}, unsigned{time.wHour},
                unsigned{time.wMinute}, unsigned{time.wSecond});
  std::string row = stamp;
  row += ',';
  const char* minigame = MinigameDisplayName(game.minigame);
  row += minigame != nullptr ? minigame : "None";
  row += ',' + std::to_string(game.factor);
  // This order must match kHistoryHeader and ReadHistoryRow, which takes the total from column 6,
  // counted from 0. The casts give the list a single element type.
  for (const std::int64_t cents :
       {std::int64_t{game.buyIn}, std::int64_t{game.delta}, std::int64_t{game.moved}, game.total(),
        std::int64_t{game.balance}}) {
    row += ',' + DecimalDollars(cents);
  }
  return row;
}

// The total may be used only after a true return: it is stored at column 6, before the balance in
// column 7 is checked.
bool ReadHistoryRow(std::string_view line, std::int64_t& total) {
  std::array<std::string_view, kColumns> columns;
  if (!SplitColumns(line, columns)) return false;
  if (!IsLocalTime(columns[0]) || !IsMinigameName(columns[1]) || !IsWholeNumber(columns[2])) {
    return false;
  }
  // No amount the plug-in writes goes beyond 2^32 cents (a total is the sum of two 32-bit
  // amounts); larger ones were edited, and would let the sum of a long file overflow.
  constexpr std::int64_t kLargest = std::int64_t{1} << 32;
  // The limit is 42,949,672.96 dollars; even with every row at it, a 64-bit sum has room for
  // nearly 2^31 rows.
  std::int64_t cents = 0;
  for (std::size_t i = 3; i < kColumns; ++i) {
    if (!ParseDecimalDollars(columns[i], cents) || cents > kLargest || cents < -kLargest) {
      return false;
    }
    if (i == 6) total = cents;
  }
  return true;
}

void HistoryReader::CountLine(std::string_view line) {
  // Blank lines and the header are counted too, so a reported number is the line's place in the
  // file.
  ++line_;
  // A spreadsheet or editor that saved the file may have put a mark before the header.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line_ == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    line.remove_prefix(kByteOrderMark.size());
  }
  // Read cuts at '\n' alone, so a Windows line end leaves its '\r' here; it has to go before the
  // comparison with the header.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line == kHistoryHeader) return;
  std::int64_t total = 0;
  if (ReadHistoryRow(line, total)) {
    totals_.cents += total;
    ++totals_.games;
    return;
  }
  // badLines still excludes this line and so serves as the next free index: the fifth bad line
  // goes to index 4, the sixth is only counted.
  if (totals_.badLines < static_cast<std::int64_t>(kNamedBadLines)) {
    totals_.firstBadLines[static_cast<std::size_t>(totals_.badLines)] = line_;
  }
  ++totals_.badLines;
}

// Blocks "a,b" and "c\nd" give one line, "a,bc": the first block is carried whole, the second
// completes it and leaves "d" carried. A line that lies within one block is counted straight from
// it, without a copy.
void HistoryReader::Read(std::string_view block) {
  std::size_t from = 0;
  for (std::size_t end; (end = block.find('\n', from)) != std::string_view::npos; from = end + 1) {
    if (carried_.empty()) {
      CountLine(block.substr(from, end - from));
    } else {
      carried_.append(block.substr(from, end - from));
      CountLine(carried_);
      carried_.clear();
    }
  }
  carried_.append(block.substr(from));
}

const HistoryTotals& HistoryReader::Finish() {
  // Text that ended with '\n' leaves nothing carried, so no extra blank line is counted. Clearing
  // afterwards keeps a second call from counting the last line twice.
  if (!carried_.empty()) CountLine(carried_);
  carried_.clear();
  return totals_;
}

std::string BadLinesText(const HistoryTotals& totals) {
  // With 7 bad lines, five are named and the text goes on with " and 2 more".
  const std::size_t named =
      std::min(static_cast<std::size_t>(totals.badLines), totals.firstBadLines.size());
  std::string text = std::string(kHistoryFileName) + (named == 1 ? ": line " : ": lines ");
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(totals.firstBadLines[i]);
  }
  if (totals.badLines > static_cast<std::int64_t>(named)) {
    text += " and " + std::to_string(totals.badLines - static_cast<std::int64_t>(named)) + " more";
  }
  return text + (totals.badLines == 1 ? " could not be read and is left out of the totals"
                                      : " could not be read and are left out of the totals");
}

namespace {

// The file's bytes through Windows' own calls, so that a failure has Windows' reason; natively
// the same through POSIX, its errno turned into Windows' code.
class OpenFile {
 public:
  OpenFile() = default;
  // Not copyable, because two objects holding one handle would both close it.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  // Covers the early returns, such as a failed read; the result of this close is lost, so a writer
  // calls Close itself.
  ~OpenFile() { Close(); }

#ifdef _WIN32
  // Others may read and append while we do: a spreadsheet that only shows the file.
  DWORD OpenToRead(const char* name) {
    return Opened(CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  // Append access alone makes every write go to the end, whatever else has the file open.
  DWORD OpenToAppend(const char* name) {
    return Opened(CreateFileA(name, GENERIC_READ | FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  // At the end of the file this succeeds with got at 0, which is how ReadHistoryTotals knows to
  // stop.
  DWORD Read(char* into, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    if (!ReadFile(file_, into, static_cast<DWORD>(size), &read, nullptr)) return Failure();
    got = read;
    return 0;
  }
  DWORD Size(std::int64_t& size) {
    LARGE_INTEGER bytes{};
    if (!GetFileSizeEx(file_, &bytes)) return Failure();
    size = bytes.QuadPart;
    return 0;
  }
  DWORD Seek(std::int64_t at) {
    LARGE_INTEGER to{};
    to.QuadPart = at;
    return SetFilePointerEx(file_, to, nullptr, FILE_BEGIN) ? 0 : Failure();
  }
  DWORD Write(std::string_view bytes) {
    DWORD written = 0;
    if (!WriteFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      return Failure();
    }
    // A write that succeeds but takes fewer bytes is reported as a full disk, so a cut row does
    // not pass as written.
    return written == bytes.size() ? 0 : ERROR_DISK_FULL;
  }
  DWORD Close() {
    if (file_ == INVALID_HANDLE_VALUE) return 0;
    const BOOL closed = CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    return closed ? 0 : Failure();
  }

 private:
  // Must run right after the failing call, before another one replaces the last error. A code of 0
  // is swapped for a real one, since callers take 0 as success.
  static DWORD Failure() {
    const DWORD code = GetLastError();
    return code != 0 ? code : ERROR_ACCESS_DENIED;
  }
  DWORD Opened(HANDLE file) {
    file_ = file;
    return file_ != INVALID_HANDLE_VALUE ? 0 : Failure();
  }

  HANDLE file_ = INVALID_HANDLE_VALUE;
#else
  DWORD OpenToRead(const char* name) {
    return Opened(::open(name, O_RDONLY | O_CLOEXEC));
  }
  DWORD OpenToAppend(const char* name) {
    return Opened(::open(name, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
  }
  DWORD Read(char* into, std::size_t size, std::size_t& got) {
    const ssize_t read = ::read(file_, into, size);
    if (read < 0) return FileErrorOfErrno(errno);
    got = static_cast<std::size_t>(read);
    return 0;
  }
  DWORD Size(std::int64_t& size) {
    struct stat status {};
    if (::fstat(file_, &status) != 0) return FileErrorOfErrno(errno);
    size = status.st_size;
    return 0;
  }
  DWORD Seek(std::int64_t at) {
    return ::lseek(file_, static_cast<off_t>(at), SEEK_SET) < 0 ? FileErrorOfErrno(errno) : 0;
  }
  DWORD Write(std::string_view bytes) {
    // POSIX may take only part of the bytes: if 60 of 100 are written, the next turn writes the
    // other 40.
    while (!bytes.empty()) {
      const ssize_t written = ::write(file_, bytes.data(), bytes.size());
      // A result of 0 sets no errno, so it is given the code for a full disk.
      if (written <= 0) return FileErrorOfErrno(written < 0 ? errno : ENOSPC);
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
  }
  DWORD Close() {
    if (file_ < 0) return 0;
    const int closed = ::close(file_);
    // Reset even when the close failed, so that the destructor does not close a number that may by
    // then belong to another file.
    file_ = -1;
    return closed == 0 ? 0 : FileErrorOfErrno(errno);
  }

 private:
  DWORD Opened(int file) {
    file_ = file;
    return file_ >= 0 ? 0 : FileErrorOfErrno(errno);
  }

  int file_ = -1;
#endif
};

bool IsMissing(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

}  // namespace

std::optional<std::string> ReadHistoryTotals(const char* fileName, HistoryTotals& totals) {
  // Cleared first, and filled only after the last block, so a read that fails halfway leaves zeros
  // rather than part of the sums.
  totals = {};
  OpenFile file;
  if (const DWORD failure = file.OpenToRead(fileName)) {
    if (IsMissing(failure)) return std::nullopt;
    return FileErrorReason(failure);
  }
  // Read in blocks rather than line by line: a history of years must not slow the start.
  std::vector<char> block(std::size_t{1} << 16);
  HistoryReader reader;
  for (std::size_t size = 0;;) {
    if (const DWORD failure = file.Read(block.data(), block.size(), size)) {
      return FileErrorReason(failure);
    }
    if (size == 0) break;
    reader.Read(std::string_view(block.data(), size));
  }
  totals = reader.Finish();
  return std::nullopt;
}

std::optional<std::string> AppendHistoryRow(const char* fileName, const std::string& row) {
  OpenFile file;
  // The first failure skips the later file steps and is the one reported.
  DWORD failure = file.OpenToAppend(fileName);
  std::int64_t size = 0;
  if (failure == 0) failure = file.Size(size);
  std::string text;
  // Size 0 means a file just created or one that was emptied; both get the header.
  if (failure == 0 && size == 0) text = std::string(kHistoryHeader) + kLineEnd;
  if (failure == 0 && size > 0) {
    // Starts as a line end so that a read that yields nothing adds no separator.
    char last = '\n';
    std::size_t got = 0;
    // Moves only where the next read starts; the file is open for appending, so the row still goes
    // to the end.
    failure = file.Seek(size - 1);
    if (failure == 0) failure = file.Read(&last, 1, got);
    // A last line cut off (a crash, an editor) must not swallow this row.
    if (last != '\n') text = kLineEnd;
  }
  text += row;
  text += kLineEnd;
  if (failure == 0) failure = file.Write(text);
  // Closed by hand because a write error may show up only now; its code counts only if nothing
  // failed earlier.
  const DWORD closing = file.Close();
  if (failure == 0) failure = closing;
  if (failure == 0) return std::nullopt;
  return FileErrorReason(failure);
}

}  // namespace quillmore
