// Quillmore-texts.ini, beside Quillmore.ini: players put their own wording in place of a
// built-in text, one `Name=text` a line. Read with Quillmore.ini, at start-up and whenever
// either file changes; which names and placeholders hold is the texts' own business
// (ui/texts.h), so here the file is only divided into names and texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/file_stamp.h"

namespace quillmore {

// In the game's working folder, beside the plug-in.
inline constexpr const char* kTextsFileName = "Quillmore-texts.ini";

struct TextLine {
  std::string name;  // without the white space around it
  std::string text;  // everything after the first '=' up to the line end, as written
};

// The lines of the text (in UTF-8) that set a text, in file order, with the line ends of
// Quillmore.ini (config/settings_lines.h). A line whose first non-blank character is ';' is a
// comment; a blank line, or one without '=', sets nothing. A text keeps its white space and any
// ';' it holds: a player's sentence may end in blanks or hold a semicolon.
std::vector<TextLine> ParseTextLines(std::string_view text);

// The file as last read, so that a change of it starts a reading as one of Quillmore.ini does.
// A session holds one.
class TextsFile {
 public:
  // Reads the file anew (config/texts_file_encoding.h says how its bytes are taken); no lines
  // when there is no file.
  std::vector<TextLine> Read();
  // True when the file is no longer as it was read: another last-write time or size, or it
  // appeared or disappeared. One metadata query; opens and allocates nothing.
  bool Changed() const { return StampFile(kTextsFileName) != stamp_; }

 private:
  FileStamp stamp_;
};

}  // namespace quillmore
