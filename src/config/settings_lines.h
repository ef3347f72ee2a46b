// How Quillmore.ini divides into lines and which lines are comments: the reading and the
// plug-in's own save of a setting go by the same rules, so the save changes the line the
// reading takes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillmore {

// Lines end at LF; the CR of a CR LF goes with it, as text mode reads a file on Windows, and a
// CR anywhere else is part of its line. Calls visit(begin, end) for each line, end before its
// line end; a last line without one counts, an empty rest after the last LF does not. Units:
// bytes or UTF-16 code units, anything indexable with a size.
template <typename Units, typename Visit>
void ForEachLine(const Units& units, Visit visit) {
  std::size_t begin = 0;
  while (begin < units.size()) {
    std::size_t end = begin;
    while (end < units.size() && units[end] != '\n') ++end;
    std::size_t textEnd = end;
    if (end < units.size() && textEnd > begin && units[textEnd - 1] == '\r') --textEnd;
    visit(begin, textEnd);
    begin = end + 1;
  }
}

// A line that starts so is a comment, or a section header, which the file's rules ignore alike.
constexpr bool IsCommentStart(std::uint32_t first) {
  return first == '/' || first == ';' || first == '[' || first == '\\';
}

}  // namespace quillmore
