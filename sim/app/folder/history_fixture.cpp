/*
 * Sets up, locks, reads and splits the history file of a run's folder. PrepareHistory clears what
 * an earlier run left and writes the starting rows; LockHistory then swaps the file for a
 * directory of the same name and back. The rows wait meanwhile under the name SetAside gives, and
 * ReadHistory looks there when it finds the directory. HistoryLines cuts the text into rows
 * without times, so that they can be compared between runs.
 */
#include "app/folder/history_fixture.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/folder/run_folder.h"

namespace sim::app {

namespace fs = std::filesystem;

std::string WithoutRowTime(std::string_view line) {
  // A 0 stands for any digit and the other characters for themselves. Only the shape is tested,
  // not the range, so a month of 99 passes too.
  constexpr std::string_view kShape = "0000-00-00 00:00:00,";
  if (line.size() < kShape.size()) return std::string(line);
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = line[i] >= '0' && line[i] <= '9';
    if (kShape[i] == '0' ? !digit : line[i] != kShape[i]) return std::string(line);
  }
  return std::string(line.substr(kShape.size()));
}

namespace {

// Where a locked history's rows wait.
fs::path SetAside(const fs::path& folder) {
  return folder / (std::string(kHistoryFileName) + ".held");
}

}  // namespace

std::optional<std::string> PrepareHistory(const fs::path& folder,
                                          const std::optional<std::string>& text) {
  const fs::path file = folder / kHistoryFileName;
  std::error_code error;
  // A --folder played in before keeps nothing of its history.
  fs::remove_all(file, error);
  // Rows set aside by a run that ended while locked must go too, or a later unlock would bring
  // them back.
  if (!error) fs::remove(SetAside(folder), error);
  if (error) return FolderError("remove", file, error.message());
  if (!text) return std::nullopt;
  std::string written;
  for (const char c : *text) {
    // A line end that is already CRLF keeps its single CR: "a\nb\r\n" becomes "a\r\nb\r\n".
    if (c == '\n' && (written.empty() || written.back() != '\r')) written += '\r';
    written += c;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << written;
  out.close();
  // Closing flushes the buffer, so a write that fails only then is still noticed here.
  if (!out) return FolderError("write", file, std::strerror(errno));
  return std::nullopt;
}

std::optional<std::string> LockHistory(const fs::path& folder, bool locked) {
  const fs::path file = folder / kHistoryFileName;
  const fs::path aside = SetAside(folder);
  std::error_code error;
  // Locking twice changes nothing the second time, because the directory is already there.
  if (locked && !fs::is_directory(file, error)) {
    if (fs::exists(file, error)) fs::rename(file, aside, error);
    if (!error) fs::create_directory(file, error);
  } else if (!locked && fs::is_directory(file, error)) {
    // The directory must go before the rows can take their name back. If removing it fails, they
    // stay set aside.
    fs::remove(file, error);
    if (!error && fs::exists(aside, error)) fs::rename(aside, file, error);
  }
  if (error) return FolderError(locked ? "lock" : "unlock", file, error.message());
  return std::nullopt;
}

std::optional<std::string> ReadHistory(const fs::path& folder) {
  fs::path file = folder / kHistoryFileName;
  std::error_code error;
  if (fs::is_directory(file, error)) file = SetAside(folder);
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> HistoryLines(const std::string& text, int& badEnds) {
  std::vector<std::string> lines;
  badEnds = 0;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    const bool cut = end == std::string::npos;
    if (cut) end = text.size();
    std::string_view line(text.data() + from, end - from);
    if (!cut && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    } else {
      // Counts a bare LF as well as a last line with no end: "a\r\nb" gives the rows a and b and
      // one bad end.
      ++badEnds;
    }
    lines.push_back(WithoutRowTime(line));
    from = end + 1;
  }
  return lines;
}

}  // namespace sim::app
