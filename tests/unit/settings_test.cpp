/*
 * Checks how the text of a settings file becomes values, from raw bytes to what each setting
 * counts as. Whole-file cases are written to the test's folder, loaded over the defaults and
 * compared with the stored texts and the complete log. Smaller tables feed the line splitter, the
 * number and flag readers and the decoder directly. The tests of single settings first load a file
 * that does not exist, which resets everything to the defaults, then parse one line and call
 * RefreshValues before asking for the value or its mistake.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/log.h"
#include "config/setting_table.h"
#include "config/settings.h"
#include "config/text_encoding.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::Reading;
using quillmore::Setting;
using quillmore::Verdict;
using testing_support::PluginTest;

// The line is quoted whole, with any comment it carries: "Multiplier= ; none" is logged as it
// stands in the file, not as the "Multiplier=" that is left after the cut.
std::string Malformed(const std::string& line) {
  return "cannot parse line: " + line +
         ", please make sure it is assembled of the correct format "
         "(<setting_name>=<settings_value>).";
}

// One file and what must come of it. A name in values that the file does not set is expected to
// give its default text, or an empty text if it has no default; this is how a case shows that a
// line had no effect.
struct FileCase {
  const char* name;
  std::string file;
  std::vector<std::pair<std::string, std::string>> values;  // name -> Settings::GetText
  std::vector<std::string> logged;  // after "settings file loaded", in the file's order
};

// An empty name is reported like any other and shows as two quotation marks with nothing between
// them.
std::string Unknown(const std::string& name) {
  return "unknown setting \"" + name +
         "\" is ignored; names are case-sensitive, with no spaces around the '='";
}

std::string BadValue(const std::string& name, const std::string& value) {
  return "bad value for " + name + ": \"" + value + "\" (a whole number is expected)";
}

// Differs from BadValue in what it says is expected, because a flag also takes words.
std::string BadFlag(const std::string& name, const std::string& value) {
  return "bad value for " + name + ": \"" + value + "\" (a whole number or true/false is expected)";
}

// In the case of many mistakes, Multiplier=1 comes second but is overruled by Multiplier=abc, so
// its mistake is logged after Sound, where the later line stands. AnnounceStakes=yes and
// Enabled=2.5 read without complaint and leave no line. The byte-order mark stands in a literal of
// its own because a hex escape takes every hex digit that follows, and the E of "Enabled" is one.
const FileCase kFileCases[] = {
    {"spaces around the equals sign belong to name and value",
     "Multiplier = 3\n",
     {{"Multiplier", "10.0"}, {"Multiplier ", " 3"}},
     {Unknown("Multiplier ")}},
    {"names are case-sensitive",
     "multiplier=3\nENABLED=0\n",
     {{"Multiplier", "10.0"}, {"multiplier", "3"}, {"Enabled", "1"}, {"ENABLED", "0"}},
     {Unknown("multiplier"), Unknown("ENABLED")}},
    {"a number sign does not start a comment line",
     "# a remark\n#Enabled=0\n",
     {{"Enabled", "1"}, {"#Enabled", "0"}},
     {Malformed("# a remark"), Unknown("#Enabled")}},
    {"a UTF-8 byte-order mark is skipped, so the first line counts",
     "\xEF\xBB\xBF"
     "Enabled=0\nDevTools=1\n",
     {{"Enabled", "0"}, {"DevTools", "1"}},
     {}},
    {"a byte-order mark later in the file is part of its line",
     "DevTools=1\n\xEF\xBB\xBF"
     "Enabled=0\n",
     {{"Enabled", "1"}},
     {Unknown("\xEF\xBB\xBF"
              "Enabled")}},
    {"name and equals sign alone are reported",
     "Multiplier=\n",
     {{"Multiplier", "10.0"}},
     {Malformed("Multiplier=")}},
    {"two equals signs at the end store the empty value",
     "Multiplier==\n",
     {{"Multiplier", ""}},
     {}},
    {"an equals sign first stores the empty name", "=5\n", {{"", "5"}}, {Unknown("")}},
    {"an equals sign after the value is dropped", "Multiplier=3=\n", {{"Multiplier", "3"}}, {}},
    {"three parts are reported",
     "Multiplier=3=4\nEnabled==0\n",
     {{"Multiplier", "10.0"}, {"Enabled", "1"}},
     {Malformed("Multiplier=3=4"), Malformed("Enabled==0")}},
    {"comment lines are skipped silently",
     "/DevTools=1\n;DevTools=1\n[Settings]\n\\DevTools=1\n",
     {{"DevTools", "0"}, {"/DevTools", ""}, {";DevTools", ""}, {"\\DevTools", ""}},
     {}},
    {"empty lines are skipped", "\n\nMultiplier=3\n\n", {{"Multiplier", "3"}}, {}},
    {"CR LF line ends read like LF",
     "Enabled=0\r\nMultiplier=3\r\nShowHelpMessages=0\r\n",
     {{"Enabled", "0"}, {"Multiplier", "3"}, {"ShowHelpMessages", "0"}},
     {}},
    {"a lone CR ends a line too, and a CR-only file may start with a comment",
     "; Quillmore\rMultiplier=3\r; x3\rDevTools=1\r",
     {{"Multiplier", "3"}, {"DevTools", "1"}},
     {}},
    {"CR, LF and CR LF mixed; CR CR LF is an empty line between",
     "Enabled=0\rMultiplier=3\nDevTools=1\r\r\nShowHelpMessages=0",
     {{"Enabled", "0"}, {"Multiplier", "3"}, {"DevTools", "1"}, {"ShowHelpMessages", "0"}},
     {}},
    {"a comment after white space ends the value, silently",
     "Multiplier=10 ; x10 for poker\nStakesUpKey=Home\t# was PageUp\nDevTools=1  ;=2\n",
     {{"Multiplier", "10"}, {"StakesUpKey", "Home"}, {"DevTools", "1"}},
     {}},
    {"without white space before it a ; or # is part of the value",
     "Multiplier=10;x\nPokerMultiplier=5#\nColour=a ;b\n",
     {{"Multiplier", "10;x"}, {"PokerMultiplier", "5#"}, {"Colour", "a"}},
     {"value for Multiplier: \"10;x\" is read as 10",
      "value for PokerMultiplier: \"5#\" is read as 5", Unknown("Colour")}},
    {"a value that is only a comment leaves name and equals sign, which are reported",
     "Multiplier= ; none\n",
     {{"Multiplier", "10.0"}},
     {Malformed("Multiplier= ; none")}},
    {"the last line wins", "Multiplier=3\nMultiplier=4\n", {{"Multiplier", "4"}}, {}},
    {"a last line without a line end counts",
     "DevTools=1\nMultiplier=7",
     {{"Multiplier", "7"}},
     {}},
    {"unknown names are stored and named once each, at their first line",
     "Colour=blue\nSound=on\nColour=red\n",
     {{"Colour", "red"}, {"Enabled", "1"}},
     {Unknown("Colour"), Unknown("Sound")}},
    {"each line's mistakes in file order, a value's at the last line that sets it",
     "PokerMultiplier=99999999999\nMultiplier=1\nDevTools=maybe\nAnnounceStakes=yes\n"
     "Enabled=2.5\nBlackjackMultiplier=\nShowHelpMessages=1x\nSound=on\nMultiplier=abc\n"
     "DominoesMultiplier=0x10\n",
     {{"Multiplier", "abc"}, {"DevTools", "maybe"}},
     {BadValue("PokerMultiplier", "99999999999"), BadFlag("DevTools", "maybe"),
      Malformed("BlackjackMultiplier="), "value for ShowHelpMessages: \"1x\" is read as 1",
      Unknown("Sound"), BadValue("Multiplier", "abc"),
      "value for DominoesMultiplier: \"0x10\" is read as 0"}},
};

TEST_F(PluginTest, SettingsFileLinesAreParsedByTheirRules) {
  // One object serves every case, so each load must also clear what the case before it stored; a
  // leftover value would show up as a default that is not there.
  quillmore::Settings settings;
  for (const FileCase& c : kFileCases) {
    SCOPED_TRACE(c.name);
    // Binary keeps CR and LF exactly as the case spells them. The stream is a temporary, destroyed
    // at the end of the statement, so the file is written and closed before LoadFile opens it.
    std::ofstream(folder / "case.ini", std::ios::binary) << c.file;
    // The log is compared as a whole below, so lines from the case before must go first.
    quillmore::ResetLog();
    settings.LoadFile("case.ini", quillmore::DefaultSettings());

    for (const auto& [name, value] : c.values) EXPECT_EQ(settings.GetText(name), value) << name;
    std::vector<std::string> expectedLog = {"loading settings file: case.ini",
                                            "settings file loaded"};
    // Mistakes follow "settings file loaded": they are reported once the whole file has been read,
    // when it is known which line sets each value last.
    expectedLog.insert(expectedLog.end(), c.logged.begin(), c.logged.end());
    EXPECT_EQ(LogLines(), expectedLog);
  }
}

TEST_F(PluginTest, MissingFileKeepsTheDefaults) {
  quillmore::Settings settings;
  settings.LoadFile("Quillmore.ini", quillmore::DefaultSettings());
  // This line stands alone: neither "loading settings file" nor "settings file loaded" is logged
  // for a file that is not there.
  EXPECT_EQ(LogLines(),
            std::vector<std::string>{"Unable to load from data file, please make sure it exists."});
  EXPECT_EQ(settings.GetText("DevTools"), "0");
  EXPECT_EQ(settings.GetText("Enabled"), "1");
  EXPECT_EQ(settings.GetText("ShowHelpMessages"), "1");
  EXPECT_EQ(settings.GetText("Multiplier"), "10.0");
  EXPECT_EQ(settings.GetText("AnnounceStakes"), "0");
  // The default is stored as the text "10.0" and counts as the whole number 10.
  EXPECT_EQ(settings.SettingInt(Setting::Multiplier), 10);
  EXPECT_FALSE(settings.SettingFlag(Setting::DevTools));
  EXPECT_TRUE(settings.SettingFlag(Setting::Enabled));
  EXPECT_TRUE(settings.SettingFlag(Setting::ShowHelpMessages));
  EXPECT_FALSE(settings.SettingFlag(Setting::AnnounceStakes));
}

// A line counts when it splits into exactly two parts at its '=' signs, a '=' at the very end
// dropped with the part before it.
TEST(SettingsLine, SplitsIntoNameAndValueOnlyWhenTwoPartsRemain) {
  using Parts = std::optional<std::pair<std::string_view, std::string_view>>;
  // The comment is cut first, then the '=' signs are counted. "a=b ; c=d" becomes "a=b" and
  // splits, while "a= # c" becomes "a=", whose only '=' is at the end, and fails. "a=b==" loses
  // just its last '=' and still has three parts: "a", "b" and an empty one. In "a ; b=c" the mark
  // stands before the '=', so it is part of the name.
  const struct {
    const char* text;
    Parts parts;
  } cases[] = {
      {"", std::nullopt},
      {"=", std::nullopt},
      {"a", std::nullopt},
      {"a=", std::nullopt},
      {"=b", std::pair("", "b")},
      {"a==", std::pair("a", "")},
      {"a=b=", std::pair("a", "b")},
      {"a=b=c", std::nullopt},
      {"a==b", std::nullopt},
      {"a=b==", std::nullopt},
      {"a=b", std::pair("a", "b")},
      {"a=b ; c=d", std::pair("a", "b")},
      {"a=b=\t# c", std::pair("a", "b")},
      {"a=b;c", std::pair("a", "b;c")},
      {"a= # c", std::nullopt},
      {"a ; b=c", std::pair("a ; b", "c")},
  };
  // The parts are views into the text passed in. They stay valid here because the cases hold
  // string literals.
  for (const auto& c : cases) {
    EXPECT_EQ(quillmore::SplitSettingsLine(c.text), c.parts) << '"' << c.text << '"';
  }
}

// The same text given to both readers. They part ways only over words such as "true" or "off",
// which a flag accepts and a number does not.
struct ReaderCase {
  const char* text;
  Reading number;  // ReadWholeNumber
  Reading flag;    // ReadFlag
};

// The 0 is only a filler: the test compares no value when the verdict is Unreadable.
constexpr Reading kNoNumber{0, Verdict::Unreadable};

// The empty text reads as -1, but white space alone is Unreadable. A fraction is cut off, not
// rounded, so "-1.9" gives -1, and it does not count as a rest; "1.2.3" has a second point and
// does. Numbers must fit 32 bits: 2147483647 reads and 2147483648 does not. "onion" shows that a
// word must match whole, not just begin with "on". The lowest value is written as -2147483647 - 1
// because 2147483648 by itself does not fit an int.
const ReaderCase kReaderCases[] = {
    {"1", {1, Verdict::Read}, {1, Verdict::Read}},
    {"2", {2, Verdict::Read}, {2, Verdict::Read}},
    {"0", {0, Verdict::Read}, {0, Verdict::Read}},
    {"-1", {-1, Verdict::Read}, {-1, Verdict::Read}},
    {"", {-1, Verdict::Read}, {-1, Verdict::Read}},
    {"10.0", {10, Verdict::Read}, {10, Verdict::Read}},
    {"2.5", {2, Verdict::Read}, {2, Verdict::Read}},
    {"0.5", {0, Verdict::Read}, {0, Verdict::Read}},
    {"-1.9", {-1, Verdict::Read}, {-1, Verdict::Read}},
    {"5 ", {5, Verdict::Read}, {5, Verdict::Read}},
    {"10. \t", {10, Verdict::Read}, {10, Verdict::Read}},
    {" \t7", {7, Verdict::Read}, {7, Verdict::Read}},
    {"+3", {3, Verdict::Read}, {3, Verdict::Read}},
    {"007", {7, Verdict::Read}, {7, Verdict::Read}},
    {"2147483647", {2147483647, Verdict::Read}, {2147483647, Verdict::Read}},
    {"-2147483648", {-2147483647 - 1, Verdict::Read}, {-2147483647 - 1, Verdict::Read}},
    {"0x10", {0, Verdict::ReadWithRest}, {0, Verdict::ReadWithRest}},
    {"1e3", {1, Verdict::ReadWithRest}, {1, Verdict::ReadWithRest}},
    {"5x", {5, Verdict::ReadWithRest}, {5, Verdict::ReadWithRest}},
    {"12 apples", {12, Verdict::ReadWithRest}, {12, Verdict::ReadWithRest}},
    {"1.2.3", {1, Verdict::ReadWithRest}, {1, Verdict::ReadWithRest}},
    {"2147483648", kNoNumber, kNoNumber},
    {"-2147483649", kNoNumber, kNoNumber},
    {"12345678901", kNoNumber, kNoNumber},
    {"99999999999999999999999", kNoNumber, kNoNumber},
    {"abc", kNoNumber, kNoNumber},
    {"  ", kNoNumber, kNoNumber},
    {"-", kNoNumber, kNoNumber},
    {".5", kNoNumber, kNoNumber},
    {"x10", kNoNumber, kNoNumber},
    {"maybe", kNoNumber, kNoNumber},
    {"onion", kNoNumber, kNoNumber},
    {"true", kNoNumber, {1, Verdict::Read}},
    {"Yes", kNoNumber, {1, Verdict::Read}},
    {"ON", kNoNumber, {1, Verdict::Read}},
    {" on\t", kNoNumber, {1, Verdict::Read}},
    {"FALSE", kNoNumber, {0, Verdict::Read}},
    {"no", kNoNumber, {0, Verdict::Read}},
    {"Off ", kNoNumber, {0, Verdict::Read}},
};

TEST(SettingReaders, ReadEachKindByItsRule) {
  for (const ReaderCase& c : kReaderCases) {
    SCOPED_TRACE(std::string("value \"") + c.text + "\"");
    const Reading number = quillmore::ReadWholeNumber(c.text);
    EXPECT_EQ(number.verdict, c.number.verdict);
    // Only the verdict is promised for an unreadable text, so the value beside it is left
    // unchecked.
    if (c.number.verdict != Verdict::Unreadable) {
      EXPECT_EQ(number.value, c.number.value);
    }
    const Reading flag = quillmore::ReadFlag(c.text);
    EXPECT_EQ(flag.verdict, c.flag.verdict);
    if (c.flag.verdict != Verdict::Unreadable) {
      EXPECT_EQ(flag.value, c.flag.value);
    }
  }
}

// A value as the rest of the program sees it: the number it counts as, and whether that number
// stands in for a text that could not be read.
struct RowCase {
  Setting setting;
  const char* text;
  std::int32_t value;  // what it counts as
  bool unreadable;
};

// What each row makes of a value, good or bad: the one rule the rest of the plug-in asks.
const RowCase kRowCases[] = {
    {Setting::Multiplier, "3", 3, false},
    {Setting::Multiplier, "0x10", 0, false},
    {Setting::Multiplier, "ten", 0, true},
    {Setting::PokerMultiplier, " ", 0, true},
    {Setting::ShowHelpMessages, "off", 0, false},
    {Setting::ShowHelpMessages, "maybe", 1, true},  // its default, on
    {Setting::AnnounceStakes, "on", 1, false},
    {Setting::AnnounceStakes, "maybe", 0, true},  // its default, off
    {Setting::Enabled, "false", 0, false},
    {Setting::Enabled, "maybe", 0, true},  // off, though its default is on
    {Setting::DevTools, "TRUE", 1, false},
    {Setting::DevTools, "2147483648", 0, true},
};

TEST_F(PluginTest, EachRowSaysWhatAValueCountsAs) {
  quillmore::Settings settings;
  for (const RowCase& c : kRowCases) {
    SCOPED_TRACE(std::string(quillmore::SettingName(c.setting)) + "=" + c.text);
    // No test writes none.ini, so this load finds no file and puts back the defaults, which keeps
    // one row's value out of the next.
    settings.LoadFile("none.ini", quillmore::DefaultSettings());
    settings.ParseLine(std::string(quillmore::SettingName(c.setting)) + "=" + c.text);
    // ParseLine is used here without a file load around it, so the typed values are brought up to
    // date by hand before they are asked for.
    settings.RefreshValues();
    EXPECT_EQ(settings.SettingInt(c.setting), c.value);
    EXPECT_EQ(settings.IsUnreadable(c.setting), c.unreadable);
    // Present means that a text is stored for the setting, not that it can be read:
    // "Multiplier=ten" is present and unreadable at once.
    EXPECT_TRUE(settings.ValueOf(c.setting).present);
  }
}

TEST_F(PluginTest, EmptyOrMissingValuesReadAsMinusOneAndOff) {
  quillmore::Settings settings;
  settings.LoadFile("none.ini", quillmore::DefaultSettings());
  // Two equals signs are needed to store an empty value; "Multiplier=" would be rejected as
  // malformed and leave the default in place.
  settings.ParseLine("Multiplier==");
  settings.ParseLine("ShowHelpMessages==");
  settings.RefreshValues();
  EXPECT_EQ(settings.GetText("Multiplier"), "");
  EXPECT_EQ(settings.SettingInt(Setting::Multiplier), -1);
  // The empty value reads as -1, and -1 counts as off, so a flag is not simply on for everything
  // but 0.
  EXPECT_FALSE(settings.SettingFlag(Setting::ShowHelpMessages));
  EXPECT_TRUE(settings.ValueOf(Setting::Multiplier).present);
  // PokerMultiplier has no default text, so nothing is stored for it until a line sets it. This
  // tells it from Multiplier, whose stored text is empty but present.
  EXPECT_FALSE(settings.ValueOf(Setting::PokerMultiplier).present);
  // An unknown name gives the same empty text as a setting stored empty; only present tells the
  // two apart.
  EXPECT_EQ(settings.GetText("NoSuchSetting"), "");
}

// One amount, the whole dollars it counts as and the complaint it earns. The complaint is the full
// line as ValueMistake returns it.
struct DollarsCase {
  const char* text;
  std::int32_t dollars;  // what SessionLossLimit counts as
  const char* mistake;   // the log's line for it; empty: none
};

// White space around the amount and one "$" before the digits are accepted, and cents are cut off:
// "500.99" gives 500. Text after the digits is named but the number still counts, so "$75 dollars"
// gives 75. A minus sign is a mistake on either side of the "$". Whatever cannot be read counts as
// 0, the same as no limit. The empty text makes the line "SessionLossLimit=", which does not
// split, so the setting stays as the defaults left it and there is nothing to complain about.
const DollarsCase kDollarsCases[] = {
    {"500", 500, ""},
    {"$500", 500, ""},
    {" $250 ", 250, ""},
    {"500.99", 500, ""},
    {"$12.5", 12, ""},
    {"0", 0, ""},
    {"", 0, ""},
    {"2147483647", 2147483647, ""},
    {"500abc", 500, "value for SessionLossLimit: \"500abc\" is read as 500"},
    {"$75 dollars", 75, "value for SessionLossLimit: \"$75 dollars\" is read as 75"},
    {"lots", 0,
     "bad value for SessionLossLimit: \"lots\" (a whole number of dollars, 0 or more, is "
     "expected); there is no loss limit"},
    {"-5", 0,
     "bad value for SessionLossLimit: \"-5\" (a whole number of dollars, 0 or more, is "
     "expected); there is no loss limit"},
    {"$-5", 0,
     "bad value for SessionLossLimit: \"$-5\" (a whole number of dollars, 0 or more, is "
     "expected); there is no loss limit"},
    {"-$5", 0,
     "bad value for SessionLossLimit: \"-$5\" (a whole number of dollars, 0 or more, is "
     "expected); there is no loss limit"},
    {"$", 0,
     "bad value for SessionLossLimit: \"$\" (a whole number of dollars, 0 or more, is "
     "expected); there is no loss limit"},
    {"2147483648", 0,
     "bad value for SessionLossLimit: \"2147483648\" (a whole number of dollars, 0 or more, is "
     "expected); there is no loss limit"},
};

TEST_F(PluginTest, SessionLossLimitReadsWholeDollars) {
  quillmore::Settings settings;
  for (const DollarsCase& c : kDollarsCases) {
    SCOPED_TRACE(std::string("SessionLossLimit=") + c.text);
    settings.LoadFile("none.ini", quillmore::DefaultSettings());
    settings.ParseLine(std::string("SessionLossLimit=") + c.text);
    settings.RefreshValues();
    EXPECT_EQ(settings.SettingInt(Setting::SessionLossLimit), c.dollars);
    // The mistake is asked from the setting itself, so these cases need neither a file nor the
    // log.
    EXPECT_EQ(settings.ValueMistake(Setting::SessionLossLimit), c.mistake);
  }
}

// Starts with the byte-order mark, then pairs each char with a zero byte: before it for big
// endian, after it for little endian. That is right for ASCII text only.
std::string Utf16(std::string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : text) {
    bytes += bigEndian ? '\0' : c;
    bytes += bigEndian ? c : '\0';
  }
  return bytes;
}

// The same settings in other bytes. The flag is false for UTF-8 even with a mark, because only
// UTF-16 is mentioned in the log.
struct EncodingCase {
  const char* name;
  std::string bytes;
  bool utf16;  // said in the log
};

// Whatever a Windows editor saves is read: the settings, their mistakes and the same log.
TEST_F(PluginTest, AnyEncodingAWindowsEditorSavesIsRead) {
  quillmore::Settings settings;
  const std::string text = "Multiplier=2\r\nAnnounceStakes=on\r\nColour=blue\r\n";
  // The last two cases drop the two bytes of the mark with substr(2), so the byte order has to be
  // found from the zero bytes in the text itself.
  const EncodingCase cases[] = {
      {"UTF-8", text, false},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + text, false},
      {"UTF-16 little endian", Utf16(text, false), true},
      {"UTF-16 big endian", Utf16(text, true), true},
      {"UTF-16 little endian without a mark", Utf16(text, false).substr(2), true},
      {"UTF-16 big endian without a mark", Utf16(text, true).substr(2), true},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(folder / "Quillmore.ini", std::ios::binary | std::ios::trunc) << c.bytes;
    quillmore::ResetLog();
    EXPECT_TRUE(settings.LoadFile("Quillmore.ini", quillmore::DefaultSettings()));
    EXPECT_EQ(settings.SettingInt(Setting::Multiplier), 2);
    EXPECT_TRUE(settings.SettingFlag(Setting::AnnounceStakes));
    std::vector<std::string> expected = {"loading settings file: Quillmore.ini"};
    // The remark about the encoding comes between the loading and loaded lines, since the text is
    // decoded before its lines are read. The unknown Colour comes last, as for any file, which
    // shows that the decoded text goes through the same checks.
    if (c.utf16) expected.push_back("Quillmore.ini is saved as UTF-16; it is read as such");
    expected.push_back("settings file loaded");
    expected.push_back(Unknown("Colour"));
    EXPECT_EQ(LogLines(), expected);
  }
}

TEST(TextEncoding, Utf16BecomesUtf8AndWhatIsNoCharacterBecomesAReplacement) {
  // The lengths are given because the bytes contain NULs, at which a plain literal would end. In
  // the surrogate pair, 3D D8 00 DE is D83D DE00 in little endian, which is U+1F600 and takes four
  // bytes in UTF-8. A lone surrogate or an odd last byte becomes U+FFFD, EF BF BD, and the text
  // around it is kept. Without a mark the first NUL decides: at offset 1 in "a\x00\xE9\x00" it
  // means little endian, at offset 2 in "\x20\xAC\x00a" big endian.
  const struct {
    const char* name;
    std::string bytes;
    quillmore::TextEncoding encoding;
    std::string text;
  } cases[] = {
      {"no mark", "a=1", quillmore::TextEncoding::Utf8, "a=1"},
      {"UTF-8 mark",
       "\xEF\xBB\xBF"
       "a",
       quillmore::TextEncoding::Utf8WithMark, "a"},
      {"e acute, little endian", std::string("\xFF\xFE\xE9\x00", 4),
       quillmore::TextEncoding::Utf16LittleEndian, "\xC3\xA9"},
      {"euro sign, big endian", std::string("\xFE\xFF\x20\xAC", 4),
       quillmore::TextEncoding::Utf16BigEndian, "\xE2\x82\xAC"},
      {"a surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6),
       quillmore::TextEncoding::Utf16LittleEndian, "\xF0\x9F\x98\x80"},
      {"a lone surrogate",
       std::string("\xFF\xFE\x3D\xD8"
                   "a\x00",
                   6),
       quillmore::TextEncoding::Utf16LittleEndian,
       "\xEF\xBF\xBD"
       "a"},
      {"an odd last byte",
       std::string("\xFF\xFE"
                   "a\x00"
                   "b",
                   5),
       quillmore::TextEncoding::Utf16LittleEndian, "a\xEF\xBF\xBD"},
      {"no mark, the first NUL at an odd offset: little endian", std::string("a\x00\xE9\x00", 4),
       quillmore::TextEncoding::Utf16LittleEndianNoMark, "a\xC3\xA9"},
      {"no mark, the first NUL at an even offset: big endian",
       std::string("\x20\xAC\x00"
                   "a",
                   4),
       quillmore::TextEncoding::Utf16BigEndianNoMark,
       "\xE2\x82\xAC"
       "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // DecodeText rewrites its argument as UTF-8 without the mark and returns the encoding it
    // found, so it needs a copy that can be changed.
    std::string bytes = c.bytes;
    EXPECT_EQ(quillmore::DecodeText(bytes), c.encoding);
    EXPECT_EQ(bytes, c.text);
  }
}

}  // namespace

// Language: auto (-1) or a code in any letter case; anything else is named and counts as auto.
TEST_F(PluginTest, LanguageReadsAutoOrACodeInAnyCase) {
  // The language is the number SettingInt gives for the code. The mistake is empty for a text that
  // is accepted.
  struct Case {
    const char* text;
    std::int32_t language;
    const char* mistake;
  };
  // The code must match whole once white space and letter case are set aside: " zh-tw " gives 9,
  // while "zh" alone is a mistake although two codes begin with it. Auto and a mistake both give
  // -1, so only the mistake's text tells them apart.
  const Case cases[] = {
      {"auto", -1, ""},
      {"AUTO", -1, ""},
      {"en", 0, ""},
      {"de", 2, ""},
      {" zh-tw ", 9, ""},
      {"JA", 10, ""},
      {"es-MX", 11, ""},
      {"zh-CN", 12, ""},
      {"deutsch", -1,
       "bad value for Language: \"deutsch\" (auto or a language code such as de is expected); "
       "texts follow the game's language"},
      {"zh", -1,
       "bad value for Language: \"zh\" (auto or a language code such as de is expected); texts "
       "follow the game's language"},
      {"", -1, ""},  // as if the file did not set it
  };
  quillmore::Settings settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Language=") + c.text);
    // Without this reset the last case would fail: "Language=" is malformed and stores nothing, so
    // the "zh" of the case before it would still be there with its mistake.
    settings.LoadFile("none.ini", quillmore::DefaultSettings());
    settings.ParseLine(std::string("Language=") + c.text);
    settings.RefreshValues();
    EXPECT_EQ(settings.SettingInt(Setting::Language), c.language);
    EXPECT_EQ(settings.ValueMistake(Setting::Language), c.mistake);
  }
}
