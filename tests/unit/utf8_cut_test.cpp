// Cuts at whole UTF-8 characters, for any bytes a player's file or a text may hold.
#include <gtest/gtest.h>

#include <string>

#include "ui/utf8_cut.h"

namespace {

struct CutCase {
  const char* name;
  std::string text;
  std::size_t limit;
  // Here the limit is in bytes: "ab\xC3\xA9" cut at 3 gives 2, because the last character would
  // need a fourth byte.
  std::size_t wholeBytes;  // WholeCharacterBytes(text, limit)
  // Here the limit is in characters: the same text at 3 gives all 4 bytes.
  std::size_t firstBytes;  // FirstCharactersBytes(text, limit)
};

// Some literals are split after a hex escape because \x takes every hex digit that follows: in
// "\x82ab" the letters would become part of the number.
const CutCase kCutCases[] = {
    {"ASCII shorter than the limit", "abc", 5, 3, 3},
    {"ASCII cut", "abcdef", 4, 4, 4},
    {"a 2-byte character that would be split", "ab\xC3\xA9", 3, 2, 4},
    {"a 3-byte character kept whole",
     "\xE2\x82\xAC"
     "x",
     3, 3, 4},
    {"a 4-byte character that would be split", "\xF0\x9F\x82\xA1z", 3, 0, 5},
    {"a stray continuation byte counts as one", "\x80\x80\x80", 2, 2, 2},
    {"a sequence broken off early ends at the next lead",
     "\xE2\x82"
     "ab",
     2, 2, 3},
    {"a byte that starts no sequence counts as one",
     "\xFF\xFE"
     "a",
     2, 2, 2},
    {"nothing from nothing", "", 3, 0, 0},
};

TEST(Utf8Cut, EndsAtAWholeCharacter) {
  for (const CutCase& c : kCutCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(quillmore::WholeCharacterBytes(c.text, c.limit), c.wholeBytes);
    EXPECT_EQ(quillmore::FirstCharactersBytes(c.text, c.limit), c.firstBytes);
  }
}

}  // namespace
