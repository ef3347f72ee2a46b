// Where Quillmore.ini's lines end, where a value ends, and a save that changes only the value's
// text: every line, line end, comment and encoding kept.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "config/settings_lines.h"
#include "config/settings_save.h"

namespace {

using Lines = std::vector<std::string>;

// Copies each range that ForEachLine hands over into a string of its own. The range stops before
// the line end, so "a=1\r\nb=2\r\n" gives "a=1" and "b=2" with no CR or LF left in either.
Lines SplitLines(std::string_view text) {
  Lines lines;
  quillmore::ForEachLine(text, [&](std::size_t begin, std::size_t end) {
    lines.emplace_back(text.substr(begin, end - begin));
  });
  return lines;
}

TEST(SettingsLines, EndAtCrLfLfOrALoneCr) {
  const struct {
    const char* name;
    std::string_view text;
    Lines lines;
    std::string_view firstEnd;  // what an added line ends with
  } cases[] = {
      {"nothing", "", {}, "\r\n"},
      {"one line without an end", "a=1", {"a=1"}, "\r\n"},
      {"LF", "a=1\nb=2\n", {"a=1", "b=2"}, "\n"},
      {"CR LF", "a=1\r\nb=2\r\n", {"a=1", "b=2"}, "\r\n"},
      {"CR alone", "; c\ra=1\r; d\r", {"; c", "a=1", "; d"}, "\r"},
      {"mixed, the first line decides", "a\rb\nc\r\nd", {"a", "b", "c", "d"}, "\r"},
      {"CR CR LF: an empty line between", "a\r\r\nb", {"a", "", "b"}, "\r"},
      {"LF CR: two ends", "a\n\rb", {"a", "", "b"}, "\n"},
      {"blank lines kept, the empty rest after the last end is none",
       "\n\r\n\r",
       {"", "", ""},
       "\n"},
      {"a CR at the very end", "a\r", {"a"}, "\r"},
  };
  // In "a\r\r\nb" no LF follows the first CR, so it ends "a" by itself; the second CR and the LF
  // then form one end, which leaves one empty line between. A text without a line end still gets
  // an answer from FirstLineEnd: CR LF.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitLines(c.text), c.lines);
    EXPECT_EQ(quillmore::FirstLineEnd(c.text), c.firstEnd);
  }
}

TEST(SettingsLines, AValueEndsAtWhiteSpaceBeforeACommentMark) {
  const struct {
    std::string_view afterEquals;
    std::string_view value;
  } cases[] = {
      {"10", "10"},
      {"10 ; x10 for poker", "10"},
      {"End\t# was PageUp", "End"},
      {"10  \t ;x", "10"},
      {"10;x", "10;x"},
      {"10#x", "10#x"},
      {" ; x", ""},
      {";x", ";x"},
      {"a b ; c ; d", "a b"},
      {"a ;", "a"},
      {"10 ", "10 "},
      {"x # y=z", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.afterEquals);
    // ValueLength counts from just after the '=' and stops before the whole run of white space in
    // front of the mark, so "10  \t ;x" gives 2. With no mark, trailing white space belongs to the
    // value and "10 " gives 3.
    EXPECT_EQ(c.afterEquals.substr(0, quillmore::ValueLength(c.afterEquals)), c.value);
  }
}

// Pairs each char with a zero byte, which is UTF-16 for ASCII only, and writes no byte-order mark.
std::string Utf16(bool littleEndian, std::string_view ascii) {
  std::string bytes;
  // The braces matter: they list two bytes, while std::string(c, '\0') would mean c copies of NUL.
  for (const char c : ascii) bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
  return bytes;
}

// The save's side of the same rules: Multiplier set to 5.
TEST(SettingsSave, ChangesOnlyTheValueTextAndKeepsEveryLine) {
  const struct {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"CR alone, comments after kept", "Multiplier=3\r; a\r; b\r", "Multiplier=5\r; a\r; b\r"},
      {"a CR-only file starting with a comment", "; Quillmore\rMultiplier=3\r",
       "; Quillmore\rMultiplier=5\r"},
      {"added with the first line's CR", "; a\rDevTools=1", "; a\rDevTools=1\rMultiplier=5\r"},
      {"added with CR LF to a file without a line end", "DevTools=1",
       "DevTools=1\r\nMultiplier=5\r\n"},
      {"each line keeps its own end", "a=1\rMultiplier=3\nb=2\r\n", "a=1\rMultiplier=5\nb=2\r\n"},
      {"a comment after the value kept", "Multiplier=10 ; x10 for poker\r\n",
       "Multiplier=5 ; x10 for poker\r\n"},
      {"white space around the value kept", "Multiplier= 10 \t\n", "Multiplier= 5 \t\n"},
      {"a mark without white space is value", "Multiplier=10;x\n", "Multiplier=5\n"},
      {"a comment with an equals sign", "Multiplier=10 # was 20=x\n", "Multiplier=5 # was 20=x\n"},
      {"an equals sign after the value kept", "Multiplier=10=\n", "Multiplier=5=\n"},
      {"the empty value", "Multiplier==\n", "Multiplier=5=\n"},
      {"the last line setting it, with a comment", "Multiplier=2\nMultiplier=3 ;x\n",
       "Multiplier=2\nMultiplier=5 ;x\n"},
      {"UTF-16 little endian without a mark", Utf16(true, "; x\rMultiplier=10 ; c\r"),
       Utf16(true, "; x\rMultiplier=5 ; c\r")},
      {"UTF-16 big endian without a mark, added", Utf16(false, "DevTools=1\n"),
       Utf16(false, "DevTools=1\nMultiplier=5\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole text is compared, so a changed line end, comment or byte order fails the case as
    // surely as a wrong value. Where two lines set Multiplier, the first keeps its 2 and the last
    // is changed, because the last one counts when the file is read.
    EXPECT_EQ(quillmore::RewriteSetting(c.before, true, "Multiplier", "5"), c.after);
  }
}

}  // namespace
