#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/log.h"
#include "config/setting_values.h"
#include "config/settings.h"
#include "support/plugin_fixture.h"

namespace {

using quillmore::GetSettingFlag;
using quillmore::GetSettingInt;
using quillmore::GetSettingText;
using testing_support::PluginTest;

std::string Malformed(const std::string& line) {
  return "cannot parse line: " + line +
         ", please make sure it is assembled of the correct format "
         "(<setting_name>=<settings_value>).";
}

struct FileCase {
  const char* name;
  std::string file;
  std::vector<std::pair<std::string, std::string>> values;  // name -> GetSettingText
  std::vector<std::string> reported;                        // lines logged as malformed
  std::vector<std::string> mistakes = {};  // lines logged after "settings file loaded"
};

std::string Unknown(const std::string& name) {
  return "unknown setting \"" + name +
         "\" is ignored; names are case-sensitive, with no spaces around the '='";
}

std::string BadValue(const std::string& name, const std::string& value) {
  return "bad value for " + name + ": \"" + value + "\" (a whole number is expected)";
}

const FileCase kFileCases[] = {
    {"spaces around the equals sign belong to name and value",
     "Multiplier = 3\n",
     {{"Multiplier", "10.0"}, {"Multiplier ", " 3"}},
     {},
     {Unknown("Multiplier ")}},
    {"names are case-sensitive",
     "multiplier=3\nENABLED=0\n",
     {{"Multiplier", "10.0"}, {"multiplier", "3"}, {"Enabled", "1"}, {"ENABLED", "0"}},
     {},
     {Unknown("multiplier"), Unknown("ENABLED")}},
    {"a number sign does not start a comment",
     "# a remark\n#Enabled=0\n",
     {{"Enabled", "1"}, {"#Enabled", "0"}},
     {"# a remark"},
     {Unknown("#Enabled")}},
    {"a byte-order mark joins the first name",
     "\xEF\xBB\xBF"
     "Enabled=0\nDevTools=1\n",
     {{"Enabled", "1"},
      {"\xEF\xBB\xBF"
       "Enabled",
       "0"},
      {"DevTools", "1"}},
     {},
     {"unknown setting \"Enabled\" is ignored; the file begins with a byte-order mark, save it "
      "as UTF-8 without one"}},
    {"name and equals sign alone are reported",
     "Multiplier=\n",
     {{"Multiplier", "10.0"}},
     {"Multiplier="}},
    {"two equals signs at the end store the empty value",
     "Multiplier==\n",
     {{"Multiplier", ""}},
     {}},
    {"an equals sign first stores the empty name", "=5\n", {{"", "5"}}, {}, {Unknown("")}},
    {"an equals sign after the value is dropped", "Multiplier=3=\n", {{"Multiplier", "3"}}, {}},
    {"three parts are reported",
     "Multiplier=3=4\nEnabled==0\n",
     {{"Multiplier", "10.0"}, {"Enabled", "1"}},
     {"Multiplier=3=4", "Enabled==0"}},
    {"comment lines are skipped silently",
     "/DevTools=1\n;DevTools=1\n[Settings]\n\\DevTools=1\n",
     {{"DevTools", "0"}, {"/DevTools", ""}, {";DevTools", ""}, {"\\DevTools", ""}},
     {}},
    {"empty lines are skipped", "\n\nMultiplier=3\n\n", {{"Multiplier", "3"}}, {}},
    {"CR LF line ends read like LF",
     "Enabled=0\r\nMultiplier=3\r\nShowHelpMessages=0\r\n",
     {{"Enabled", "0"}, {"Multiplier", "3"}, {"ShowHelpMessages", "0"}},
     {}},
    {"the last line wins", "Multiplier=3\nMultiplier=4\n", {{"Multiplier", "4"}}, {}},
    {"a last line without a line end counts",
     "DevTools=1\nMultiplier=7",
     {{"Multiplier", "7"}},
     {}},
    {"unknown names are stored and named once each, in file order",
     "Colour=blue\nSound=on\nColour=red\n",
     {{"Colour", "red"}, {"Enabled", "1"}},
     {},
     {Unknown("Colour"), Unknown("Sound")}},
    {"values that are no whole number are named in a fixed order",
     "PokerMultiplier=99999999999\nMultiplier=abc\nDevTools=true\nAnnounceStakes=yes\n"
     "Enabled=2.5\nBlackjackMultiplier=\n",
     {{"Multiplier", "abc"}, {"DevTools", "true"}},
     {"BlackjackMultiplier="},
     {BadValue("DevTools", "true"), BadValue("Multiplier", "abc"),
      BadValue("AnnounceStakes", "yes"), BadValue("PokerMultiplier", "99999999999")}},
};

TEST_F(PluginTest, SettingsFileLinesAreParsedByTheirRules) {
  for (const FileCase& c : kFileCases) {
    SCOPED_TRACE(c.name);
    std::ofstream(folder / "case.ini", std::ios::binary) << c.file;
    quillmore::ResetLog();
    quillmore::LoadSettingsFile("case.ini", quillmore::DefaultSettings());

    for (const auto& [name, value] : c.values) EXPECT_EQ(GetSettingText(name), value) << name;
    std::vector<std::string> expectedLog = {"loading settings file: case.ini"};
    for (const std::string& line : c.reported) expectedLog.push_back(Malformed(line));
    expectedLog.push_back("settings file loaded");
    expectedLog.insert(expectedLog.end(), c.mistakes.begin(), c.mistakes.end());
    EXPECT_EQ(LogLines(), expectedLog);
  }
}

TEST_F(PluginTest, MissingFileKeepsTheDefaults) {
  quillmore::LoadSettingsFile("Quillmore.ini", quillmore::DefaultSettings());
  EXPECT_EQ(LogLines(),
            std::vector<std::string>{"Unable to load from data file, please make sure it exists."});
  EXPECT_EQ(GetSettingText("DevTools"), "0");
  EXPECT_EQ(GetSettingText("Enabled"), "1");
  EXPECT_EQ(GetSettingText("ShowHelpMessages"), "1");
  EXPECT_EQ(GetSettingText("Multiplier"), "10.0");
  EXPECT_EQ(GetSettingInt("Multiplier"), 10);
  EXPECT_FALSE(GetSettingFlag("DevTools"));
  EXPECT_TRUE(GetSettingFlag("Enabled"));
}

TEST_F(PluginTest, SplitTextKeepsLeadingAndInnerEmptyPartsButNoTrailingOne) {
  const struct {
    const char* text;
    std::vector<std::string> parts;
  } cases[] = {
      {"", {}},
      {"=", {""}},
      {"a", {"a"}},
      {"a=", {"a"}},
      {"=b", {"", "b"}},
      {"a==", {"a", ""}},
      {"a=b=", {"a", "b"}},
      {"a=b=c", {"a", "b", "c"}},
      {"a==b", {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quillmore::SplitText(c.text, '='), c.parts) << '"' << c.text << '"';
  }
}

enum class Outcome { Number, Invalid, OutOfRange };

struct NumberCase {
  const char* text;
  Outcome outcome;
  std::int32_t number;  // GetSettingInt when Outcome::Number
  bool flag;            // GetSettingFlag when Outcome::Number
};

const NumberCase kNumberCases[] = {
    {"1", Outcome::Number, 1, true},
    {"2", Outcome::Number, 2, true},
    {"0", Outcome::Number, 0, false},
    {"-1", Outcome::Number, -1, false},
    {"-2", Outcome::Number, -2, true},
    {"10.0", Outcome::Number, 10, true},
    {"2.5", Outcome::Number, 2, true},
    {"0.5", Outcome::Number, 0, false},
    {"-1.9", Outcome::Number, -1, false},
    {" \t7", Outcome::Number, 7, true},
    {"+3", Outcome::Number, 3, true},
    {"12 apples", Outcome::Number, 12, true},
    {"007", Outcome::Number, 7, true},
    {"2147483647", Outcome::Number, 2147483647, true},
    {"-2147483648", Outcome::Number, -2147483647 - 1, true},
    {"2147483648", Outcome::OutOfRange, 0, false},
    {"-2147483649", Outcome::OutOfRange, 0, false},
    {"12345678901", Outcome::OutOfRange, 0, false},
    {"99999999999999999999999", Outcome::OutOfRange, 0, false},
    {"abc", Outcome::Invalid, 0, false},
    {"on", Outcome::Invalid, 0, false},
    {"  ", Outcome::Invalid, 0, false},
    {"-", Outcome::Invalid, 0, false},
    {".5", Outcome::Invalid, 0, false},
    {"x10", Outcome::Invalid, 0, false},
};

// Both reads share one conversion; each must raise the same exception with the same text.
template <class Read>
void ExpectFailure(Read read, Outcome outcome) {
  try {
    read();
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(outcome, Outcome::Invalid);
    EXPECT_STREQ(e.what(), "invalid stoi argument");
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(outcome, Outcome::OutOfRange);
    EXPECT_STREQ(e.what(), "stoi argument out of range");
  }
}

// The values converted once per reading must read exactly as the store's text does, and a bad
// one must fail the same way, at its first read only where that is asked for.
TEST_F(PluginTest, SettingValuesConvertAsBaseTenWholeNumbers) {
  using quillmore::Setting;
  quillmore::LoadSettingsFile("none.ini", quillmore::DefaultSettings());
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(std::string("value \"") + c.text + "\"");
    quillmore::ParseSettingsLine(std::string("Value=") + c.text);
    quillmore::ParseSettingsLine(std::string("DevTools=") + c.text);
    quillmore::RefreshSettingValues();
    if (c.outcome == Outcome::Number) {
      EXPECT_EQ(GetSettingInt("Value"), c.number);
      EXPECT_EQ(GetSettingFlag("Value"), c.flag);
      EXPECT_EQ(quillmore::SettingInt(Setting::DevTools), c.number);
      EXPECT_EQ(quillmore::SettingFlag(Setting::DevTools), c.flag);
      EXPECT_EQ(quillmore::SettingFlagOrOff(Setting::DevTools), c.flag);
      EXPECT_EQ(quillmore::SettingFlagFailingOnce(Setting::DevTools), c.flag);
    } else {
      ExpectFailure([] { GetSettingInt("Value"); }, c.outcome);
      ExpectFailure([] { GetSettingFlag("Value"); }, c.outcome);
      ExpectFailure([] { quillmore::SettingInt(Setting::DevTools); }, c.outcome);
      ExpectFailure([] { quillmore::SettingFlag(Setting::DevTools); }, c.outcome);
      EXPECT_FALSE(quillmore::SettingFlagOrOff(Setting::DevTools));
      ExpectFailure([] { quillmore::SettingFlagFailingOnce(Setting::DevTools); }, c.outcome);
      EXPECT_FALSE(quillmore::SettingFlagFailingOnce(Setting::DevTools)) << "told once only";
    }
  }
}

TEST_F(PluginTest, EmptyOrMissingValuesReadAsMinusOneAndOff) {
  quillmore::LoadSettingsFile("none.ini", quillmore::DefaultSettings());
  quillmore::ParseSettingsLine("Multiplier==");
  for (const char* name : {"Multiplier", "NoSuchSetting"}) {
    EXPECT_EQ(GetSettingInt(name), -1) << name;
    EXPECT_FALSE(GetSettingFlag(name)) << name;
    EXPECT_EQ(GetSettingText(name), "") << name;
  }
  quillmore::RefreshSettingValues();
  EXPECT_EQ(quillmore::SettingInt(quillmore::Setting::Multiplier), -1);
  EXPECT_TRUE(quillmore::ValueOf(quillmore::Setting::Multiplier).present);
  EXPECT_FALSE(quillmore::ValueOf(quillmore::Setting::PokerMultiplier).present);
}

}  // namespace
