// Quillmore-texts.ini: how its lines divide into names and texts, which replace a built-in
// text and which are named as mistakes, how its bytes are taken, and what the log says of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "config/texts_file.h"
#include "config/texts_file_encoding.h"
#include "support/plugin_fixture.h"
#include "ui/screen_text.h"

namespace {

using quillmore::Placeholder;
using quillmore::TextId;
using quillmore::Texts;
using Outcome = quillmore::Texts::Outcome;

// What one file of a single line does to StakesAtTable ("{minigame} stakes: x{multiplier}").
struct LineCase {
  const char* line;
  Outcome outcome;
  const char* placeholder;  // the one at fault
  const char* template_;    // StakesAtTable's template afterwards
};

const LineCase kLineCases[] = {
    {"StakesAtTable=Mise {minigame} : x{multiplier}", Outcome::Replaced, "",
     "Mise {minigame} : x{multiplier}"},
    // White space around the name does not count; the text keeps all of its own, a ';' too.
    {" \tStakesAtTable \t=  x{multiplier}; {minigame} ", Outcome::Replaced, "",
     "  x{multiplier}; {minigame} "},
    // Only the first '=' divides; a placeholder may come twice.
    {"StakesAtTable=={minigame}={minigame} x{multiplier}", Outcome::Replaced, "",
     "={minigame}={minigame} x{multiplier}"},
    // Braces around anything but letters are plain text.
    {"StakesAtTable={minigame} {1} { } x{multiplier}", Outcome::Replaced, "",
     "{minigame} {1} { } x{multiplier}"},
    // Names are matched as written.
    {"stakesAtTable={minigame} x{multiplier}", Outcome::NoSuchName, "",
     "{minigame} stakes: x{multiplier}"},
    {"StakesAtTabel={minigame} x{multiplier}", Outcome::NoSuchName, "",
     "{minigame} stakes: x{multiplier}"},
    // The first mistake only: the text's placeholders left to right before those it lacks.
    {"StakesAtTable={minigame} at {table} on {day}", Outcome::ForeignPlaceholder, "table",
     "{minigame} stakes: x{multiplier}"},
    {"StakesAtTable={Minigame} x{multiplier}", Outcome::ForeignPlaceholder, "Minigame",
     "{minigame} stakes: x{multiplier}"},
    // Lacking both, the built-in text's order names {minigame} first.
    {"StakesAtTable=Stakes", Outcome::MissingPlaceholder, "minigame",
     "{minigame} stakes: x{multiplier}"},
    {"StakesAtTable={minigame} stakes", Outcome::MissingPlaceholder, "multiplier",
     "{minigame} stakes: x{multiplier}"},
};

TEST(TextsFile, EachLineReplacesItsTextOrNamesItsFirstMistake) {
  for (const LineCase& c : kLineCases) {
    const std::vector<quillmore::TextLine> lines = quillmore::ParseTextLines(c.line);
    ASSERT_EQ(lines.size(), 1u) << c.line;
    Texts texts;
    const Texts::Replacement result = texts.Replace(lines[0].name, lines[0].text);
    EXPECT_EQ(result.outcome, c.outcome) << c.line;
    EXPECT_EQ(result.placeholder, c.placeholder) << c.line;
    EXPECT_STREQ(texts.Template(TextId::StakesAtTable), c.template_) << c.line;
    EXPECT_STREQ(texts.Template(TextId::StakesAway), "Stakes: x{multiplier}") << c.line;
  }
}

TEST(TextsFile, CommentsBlankLinesAndLinesWithoutEqualsSetNothingWhateverTheLineEnds) {
  // LF, CR LF and a lone CR, mixed as after a copy and paste; a last line without its end.
  const std::string file =
      "; StakesAway=x{multiplier}\n  \t; PokerName=P\r\n\r\n \t \rPokerName\r"
      "PokerName=Póker\r\nDominoesName=Domino \nBlackjackName=21";
  const std::vector<quillmore::TextLine> lines = quillmore::ParseTextLines(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].name, "PokerName");
  EXPECT_EQ(lines[0].text, "Póker");
  EXPECT_EQ(lines[1].text, "Domino ");
  EXPECT_EQ(lines[2].name, "BlackjackName");
  EXPECT_EQ(lines[2].text, "21");
}

TEST(TextsFile, TheLastLineOfANameDecidesAndAMistakeLeavesTheBuiltInText) {
  Texts texts;
  EXPECT_EQ(texts.Replace("PokerName", "Póker").outcome, Outcome::Replaced);
  EXPECT_EQ(texts.Replace("PokerName", "Poker {minigame}").outcome, Outcome::ForeignPlaceholder);
  EXPECT_STREQ(texts.Template(TextId::PokerName), "Poker");
  EXPECT_EQ(texts.Replace("PokerName", "").outcome, Outcome::Replaced);
  EXPECT_STREQ(texts.Template(TextId::PokerName), "");
  texts.DropReplacements();
  EXPECT_STREQ(texts.Template(TextId::PokerName), "Poker");
}

TEST(TextsFile, AReplacedTextIsCutAt499BytesAtAWholeCharacter) {
  Texts texts;
  // "x5" and 165 "日" are 497 bytes: the 166th would end at byte 500.
  std::string longText = "x{multiplier}";
  for (int i = 0; i < 170; ++i) longText += "日";
  ASSERT_EQ(texts.Replace("StakesAway", longText).outcome, Outcome::Replaced);
  quillmore::ScreenText shown;
  shown.Add(texts, TextId::StakesAway, {{Placeholder::Multiplier, "5"}});
  EXPECT_EQ(shown.view().size(), 2u + 165 * 3);
  EXPECT_EQ(shown.view().substr(0, 5), "x5日");
}

// Bytes as editors save them -> the text in UTF-8.
struct EncodingCase {
  const char* what;
  std::string bytes;
  std::string text;
};

TEST(TextsFile, TheBytesAreTakenAsTheirMarkOrWhatTheyCanBe) {
  const EncodingCase cases[] = {
      {"UTF-8 with a mark", "\xEF\xBB\xBFN=\xC3\xA9\xE2\x82\xAC", "N=é€"},
      {"UTF-8 without one", "N=\xC3\xA9\xE2\x82\xAC", "N=é€"},
      {"UTF-16 LE with a mark", std::string("\xFF\xFEN\0=\0\xE9\0\xAC\x20", 10), "N=é€"},
      {"UTF-16 LE without one", std::string("N\0=\0\xE9\0\xAC\x20", 8), "N=é€"},
      // No valid UTF-8: Windows-1252, whose 0x80 to 0x9F are no Latin-1.
      {"Windows-1252", "N=\xE9\x80\x93\x9F\xFF", "N=é€“Ÿÿ"},
      {"Windows-1252, a byte it leaves undefined", "N=\x81", "N=\xEF\xBF\xBD"},
      {"an overlong form is no UTF-8", "N=\xC0\xAF", "N=À¯"},
      {"a surrogate is no UTF-8", "N=\xED\xA0\x80", "N=í\xC2\xA0€"},
      {"a sequence broken off at the end", "N=\xE2\x82", "N=â‚"},
  };
  for (const EncodingCase& c : cases) {
    EXPECT_EQ(quillmore::DecodeTextsFile(c.bytes), c.text) << c.what;
  }
}

using testing_support::PluginTest;

// After Quillmore.ini's lines and the language, each mistake once, in file order.
TEST_F(PluginTest, TheLogNamesEachMistakeAfterTheLanguageInFileOrder) {
  std::ofstream(folder / quillmore::kTextsFileName, std::ios::binary)
      << "PokerName=Póker\r\nStakesAtTabel=x\r\nStakesAway=x{multiplier} {table}\r\n"
         "TallySession={total}\r\nUnknownName=\r\n";
  Start("Language=de\nMultiplier=abc\n");
  const std::vector<std::string> lines = LogLines();
  const auto loaded = std::find(lines.begin(), lines.end(), "settings file loaded");
  ASSERT_NE(loaded, lines.end());
  EXPECT_EQ(std::vector<std::string>(loaded + 2, lines.end()),
            (std::vector<std::string>{
                "texts in de (Language in Quillmore.ini)",
                "Quillmore-texts.ini: StakesAtTabel is no text name; it is left out",
                "Quillmore-texts.ini: StakesAway has {table}, which is no placeholder of it; the "
                "built-in text stays",
                "Quillmore-texts.ini: TallySession lacks {games}; the built-in text stays",
                "Quillmore-texts.ini: UnknownName is no text name; it is left out",
                "initialization completed, took: 0ms",
            }));
  EXPECT_STREQ(PluginSession().texts.Template(TextId::PokerName), "Póker");
}

// An emptied message is a silenced one; a change of the texts file alone reads both files.
TEST_F(PluginTest, AnEmptiedMessageShowsNothing) {
  Start("Multiplier=2\n");
  std::ofstream(folder / quillmore::kTextsFileName, std::ios::binary) << "SettingsReloaded=\n";
  ASSERT_TRUE(PassGameTime(1100));
  EXPECT_EQ(
      LogLinesSince(LogLines().size() - 3),
      (std::vector<std::string>{"settings file changed - reloading",
                                "loading settings file: Quillmore.ini", "settings file loaded"}));
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
