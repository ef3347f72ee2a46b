/*
 * Divides the texts file into names and texts: Read stamps the file, loads it whole, has it
 * decoded to UTF-8 and passes it to ParseTextLines, whose results are copies that outlive the
 * decoded text.
 */
#include "config/texts_file.h"

#include <optional>

#include "config/name_match.h"
#include "config/settings_lines.h"
#include "config/texts_file_encoding.h"
#include "config/whole_file.h"

namespace quillmore {
std::vector<TextLine> ParseTextLines(std::string_view text) {
  std::vector<TextLine> lines;
  ForEachLine(text, [text, &lines](std::size_t begin, std::size_t end) {
    const std::string_view line = text.substr(begin, end - begin);
    const std::string_view start = TrimBlanks(line);
    if (start.empty() || start.front() == ';') return;
    // Only the first '=' divides: "Title = a=b" gives the name "Title" and the text " a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    lines.push_back(
        {std::string(TrimBlanks(line.substr(0, equals))), std::string(line.substr(equals + 1))});
  });
  return lines;
}

std::vector<TextLine> TextsFile::Read() {
  // Taken before the file is read: an edit made while it is read shows as a change later.
  stamp_ = StampFile(kTextsFileName);
  std::optional<std::string> bytes = ReadWholeFile(kTextsFileName);
  if (!bytes) return {};
  return ParseTextLines(DecodeTextsFile(std::move(*bytes)));
}

}  // namespace quillmore
