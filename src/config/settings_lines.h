// How Quillmore.ini divides into lines, which lines are comments and where a value ends: the
// reading and the plug-in's own save of a setting go by the same rules, so the save changes the
// text the reading takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillmore {

// Lines end at CR LF, LF or a lone CR: editors on Windows, Linux and old Macs save each, and a
// file may mix them after a copy and paste. Calls visit(begin, end) for each line, end before
// its line end; a last line without one counts, an empty rest after the last line end does
// not. Units: bytes or UTF-16 code units, anything indexable with a size.
template <typename Units, typename Visit>
void ForEachLine(const Units& units, Visit visit) {
  const std::size_t size = units.size();
  std::size_t begin = 0;
  while (begin < size) {
    std::size_t end = begin;
    while (end < size && units[end] != '\n' && units[end] != '\r') ++end;
    visit(begin, end);
    if (end + 1 < size && units[end] == '\r' && units[end + 1] == '\n') ++end;
    begin = end + 1;
  }
}

// The first line's end ("\r\n", "\n" or "\r"), which a line added to the file takes too; CR LF,
// what Notepad writes, when the file has no line end.
template <typename Units>
std::string_view FirstLineEnd(const Units& units) {
  const std::size_t size = units.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (units[i] == '\n') return "\n";
    if (units[i] == '\r') return i + 1 < size && units[i + 1] == '\n' ? "\r\n" : "\r";
  }
  return "\r\n";
}

// A line that starts so is a comment, or a section header, which the file's rules ignore alike.
constexpr bool IsCommentStart(std::uint32_t first) {
  return first == '/' || first == ';' || first == '[' || first == '\\';
}

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// How much of the text after a line's first '=' is its value: it ends at white space followed
// by ';' or '#' ("10 ; x10 for poker" is 10), where a comment begins. Without the white space
// the mark is part of the value ("a;b"), as it always was.
constexpr std::size_t ValueLength(std::string_view afterEquals) {
  for (std::size_t mark = 1; mark < afterEquals.size(); ++mark) {
    if (afterEquals[mark] != ';' && afterEquals[mark] != '#') continue;
    if (!IsBlank(afterEquals[mark - 1])) continue;
    std::size_t end = mark - 1;
    while (end > 0 && IsBlank(afterEquals[end - 1])) --end;
    return end;
  }
  return afterEquals.size();
}

}  // namespace quillmore
