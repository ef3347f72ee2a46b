/*
 * Starts the plug-in inside a simulated game and checks what a start leaves behind: the log, the
 * messages on screen, the registrations and whether the script goes on running. A start writes the
 * banner, the result of reading the settings and the time taken, in that order, and then either
 * returns or enters its passes. Log and settings are real files in the fixture's folder, so they
 * have to be prepared before the frame that starts the script. The later tests repeat the start
 * through a session reload and end with the unloading of the module.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/keys.h"
#include "config/settings.h"
#include "config/version.h"
#include "devtools/devtools.h"
#include "host/natives.h"
#include "support/plugin_fixture.h"

namespace {

using testing_support::PluginTest;
namespace natives = quillmore::natives;

// One log message of three lines, kept as separate entries because LogLines splits the file by
// line.
const std::vector<std::string> kBanner = {
    std::string("Quillmore - ") + quillmore::kVersion,
    "if you want to report an issue, please attach this file's contents.",
    std::string(75, '='),
};
const char* const kNoLog =
    "Quillmore cannot write Quillmore.log in the game folder, so it runs without a log.";
const std::string kTookLine = "initialization completed, took: 0ms";
const std::string kMalformedTail =
    ", please make sure it is assembled of the correct format (<setting_name>=<settings_value>).";

// Takes its first list by value, so the shared banner is not changed when lines are appended, and
// calls can be nested.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

struct StartupLogCase {
  const char* name;
  // A missing file and an empty one are different cases: the first logs that it cannot be loaded,
  // the second loads normally.
  std::optional<std::string> ini;  // nullopt: no settings file
  std::vector<std::string> settingsLines;
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const StartupLogCase& c, std::ostream* os) {
  *os << c.name;
}

class StartupLogTest : public PluginTest, public ::testing::WithParamInterface<StartupLogCase> {};

TEST_P(StartupLogTest, LogHoldsOnlyThisRunsBannerSettingsAndTime) {
  // The temporary stream closes at the end of the statement, so the old line is on disk before the
  // plug-in opens its log. The exact comparison below fails if that line survives.
  std::ofstream(folder / "Quillmore.log") << "[1/1/2020 0:0:0] a line of an earlier run\n";
  if (GetParam().ini) WriteIni(*GetParam().ini);
  Start();
  const std::vector<std::string> expected =
      Joined(Joined(kBanner, GetParam().settingsLines), {kTookLine});
  EXPECT_EQ(LogLines(), expected) << LogText();
  EXPECT_TRUE(sim.ScriptRunning());
}

// Lines that cannot be parsed are reported after the file counts as loaded, and do not stop the
// start. A bare Enabled without an equals sign is such a line, so the script keeps running.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupLogTest,
    ::testing::Values(
        StartupLogCase{"WellFormed",
                       "Multiplier=5\nEnabled=1\n",
                       {"loading settings file: Quillmore.ini", "settings file loaded"}},
        StartupLogCase{
            "Empty", "", {"loading settings file: Quillmore.ini", "settings file loaded"}},
        StartupLogCase{"Missing",
                       std::nullopt,
                       {"Unable to load from data file, please make sure it exists."}},
        StartupLogCase{"Malformed",
                       "Multiplier=5\nnot a setting\nEnabled\n",
                       {"loading settings file: Quillmore.ini", "settings file loaded",
                        "cannot parse line: not a setting" + kMalformedTail,
                        "cannot parse line: Enabled" + kMalformedTail}}),
    [](const ::testing::TestParamInfo<StartupLogCase>& tested) { return tested.param.name; });

TEST_F(PluginTest, TimeStampsAreLocalTimeWithoutLeadingZeros) {
  // The clock is read on both sides of the start, so every stamp written in between must lie in
  // this range.
  const std::time_t before = std::time(nullptr);
  Start("Multiplier=5\n");
  const std::time_t after = std::time(nullptr);

  std::istringstream text(LogText());
  std::vector<std::string> raw;
  for (std::string line; std::getline(text, line);) raw.push_back(line);
  // Three banner lines, two about the settings file and the one with the time taken.
  ASSERT_EQ(raw.size(), 6u) << LogText();
  // The banner is one message: only its first line carries a stamp.
  EXPECT_EQ(raw[1], kBanner[1]);
  EXPECT_EQ(raw[2], kBanner[2]);

  // Day comes before month. Neither may be 0 or start with a 0, whereas hour, minute and second
  // may be a lone 0: 9:5:0 passes and 09:05:00 does not.
  const std::regex stamp(
      R"(^\[([1-9]\d?)/([1-9]\d?)/(\d{4}) (0|[1-9]\d?):(0|[1-9]\d?):(0|[1-9]\d?)\] \S)");
  // The first banner line and the three messages that follow it.
  for (const std::size_t i : {0u, 3u, 4u, 5u}) {
    std::smatch parts;
    ASSERT_TRUE(std::regex_search(raw[i], parts, stamp)) << raw[i];
    std::tm written{};
    written.tm_mday = std::stoi(parts[1]);
    // std::tm counts months from 0 and years from 1900.
    written.tm_mon = std::stoi(parts[2]) - 1;
    written.tm_year = std::stoi(parts[3]) - 1900;
    written.tm_hour = std::stoi(parts[4]);
    written.tm_min = std::stoi(parts[5]);
    written.tm_sec = std::stoi(parts[6]);
    // A negative value makes mktime work out whether daylight saving time applies; a fixed 0 would
    // be an hour off in summer in many places.
    written.tm_isdst = -1;
    const std::time_t when = std::mktime(&written);
    EXPECT_GE(when, before) << raw[i];
    EXPECT_LE(when, after) << raw[i];
  }
}

TEST_F(PluginTest, UnwritableLogIsSaidOnceAndThePlugInRuns) {
  // A directory under the log's name makes opening the log fail, on any account the test runs
  // under.
  std::filesystem::create_directory(folder / "Quillmore.log");
  Start("DevTools=1\n");
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoLog}) << "said on the first pass";
  sim.PressKey(quillmore::kKeyF2);
  // Several frames, so that a message repeated on later passes would appear in the list.
  ASSERT_TRUE(sim.RunFrames(5));
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNoLog, "Debug tools ON"}));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Quillmore.log"));
}

struct EnabledCase {
  const char* name;
  std::string ini;
  // True when the script function has come back instead of going on with its passes.
  bool returns;
};

void PrintTo(const EnabledCase& c, std::ostream* os) {
  *os << c.name;
}

class EnabledTest : public PluginTest, public ::testing::WithParamInterface<EnabledCase> {};

TEST_P(EnabledTest, OffReturnsAfterAFullStartupAndIgnoresF2) {
  Start(GetParam().ini);
  const std::vector<std::string> lines = LogLines();
  // The count is the same for on and off: a switched-off plug-in still writes its banner, settings
  // lines and time before it returns.
  ASSERT_EQ(lines.size(), 6u) << LogText();
  EXPECT_EQ(lines.back(), kTookLine);
  EXPECT_EQ(sim.ScriptReturned(), GetParam().returns);

  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  if (GetParam().returns) {
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // No native function was called in the frame, so nothing of the plug-in is still running.
    EXPECT_EQ(FrameHashes(), std::vector<std::uint64_t>{});
  } else {
    EXPECT_EQ(Messages(), std::vector<std::string>{"Debug tools ON"});
  }
}

// Among the numbers 0 and -1 mean off, while 2 and -2 mean on. Off and no are understood in
// capitals or small letters, and a missing line means on. DevTools=1 is in each case so that F2
// would have a visible effect.
INSTANTIATE_TEST_SUITE_P(
    Values, EnabledTest,
    ::testing::Values(EnabledCase{"Zero", "Enabled=0\nDevTools=1\n", true},
                      EnabledCase{"MinusOne", "Enabled=-1\nDevTools=1\n", true},
                      EnabledCase{"Two", "Enabled=2\nDevTools=1\n", false},
                      EnabledCase{"MinusTwo", "Enabled=-2\nDevTools=1\n", false},
                      EnabledCase{"Missing", "DevTools=1\n", false},
                      EnabledCase{"Off", "Enabled=OFF\nDevTools=1\n", true},
                      EnabledCase{"No", "Enabled=no\nDevTools=1\n", true},
                      EnabledCase{"On", "Enabled=on\nDevTools=1\n", false}),
    [](const ::testing::TestParamInfo<EnabledCase>& tested) { return tested.param.name; });

TEST_F(PluginTest, EnabledThatDoesNotReadFailsStartupAndReturns) {
  Start("Enabled=maybe\n");
  EXPECT_TRUE(sim.ScriptReturned());
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Failed to initialize Quillmore.asi, please check the logs for more "
                            "info."});
  const std::vector<std::string> lines = LogLines();
  // Guards the index below, which would wrap round with fewer than two lines.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2],
            "bad value for Enabled: \"maybe\" (a whole number or true/false is expected)");
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // and leaves the time open.
  EXPECT_EQ(lines.back().rfind("initialization completed, took: ", 0), 0u);
}

TEST_F(PluginTest, StartupTakesThePlayerAfterStartingItsMeasureAndEachPassRefreshesIt) {
  Start();
  const std::vector<std::uint64_t> first = FrameHashes();
  ASSERT_GE(first.size(), 2u);
  // The timer has to be read first, or fetching the player would fall outside the measured time.
  EXPECT_EQ(first[0], natives::kGameTimer);
  EXPECT_EQ(first[1], natives::kPlayerCharacter);
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_TRUE(sim.RunFrame());
    // Calling front on an empty list is undefined, so the test stops here if the pass called
    // nothing.
    ASSERT_FALSE(FrameHashes().empty());
    EXPECT_EQ(FrameHashes().front(), natives::kPlayerCharacter);
  }
}

TEST_F(PluginTest, SessionReloadStartsAfreshWithoutRegisteringTwice) {
  Start("Multiplier=5\n");
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(PluginSession().settings.GetText("Multiplier"), "5");

  sim.ReloadSession();
  // Written before the frame in which the script starts again, because that start reads the file.
  WriteIni("Multiplier=7\nstray line\n");
  ASSERT_TRUE(sim.RunFrame());

  // The log holds the second start alone, so it is begun anew here too.
  EXPECT_EQ(LogLines(),
            Joined(kBanner, {"loading settings file: Quillmore.ini", "settings file loaded",
                             "cannot parse line: stray line" + kMalformedTail, kTookLine}));
  EXPECT_EQ(PluginSession().settings.GetText("Multiplier"), "7");
  // The module stayed loaded across the reload, so its registrations are still in force and a
  // second one would double the calls.
  EXPECT_EQ(sim.ScriptRegistrations(), 1);
  EXPECT_EQ(sim.KeyboardRegistrations(), 1);
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_TRUE(sim.ScriptRunning());
}

// The game drops its world with the session: the tools and their propset must not outlive it.
TEST_F(PluginTest, SessionReloadStartsWithTheToolsOffAndNoPropsetRemembered) {
  StartWithToolsOn();
  sim.PressKey(quillmore::kKeyZ);
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(game.instances.size(), 1u);
  // Remembered to tell the old propset from the one placed after the reloads.
  const std::int32_t firstInstance = game.instances.begin()->first;

  sim.ReloadSession();
  WriteIni("DevTools=0\n");
  // One frame for the new start and one for an ordinary pass, in which tools left on would have
  // run.
  ASSERT_TRUE(sim.RunFrames(2));
  EXPECT_FALSE(PluginSession().devTools.IsOn());
  EXPECT_TRUE(FrameCalls(natives::kEntitySwitch).empty()) << "the developer step no longer runs";

  sim.ReloadSession();
  WriteIni("DevTools=1\n");
  ASSERT_TRUE(sim.RunFrame());
  // F2 toggles. Had the tools stayed on over the reload, this press would switch them off and the
  // message would differ.
  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(Messages().back(), "Debug tools ON")
      << "one press switches them on, as at a first start";
  sim.PressKey(quillmore::kKeyZ);
  ASSERT_TRUE(sim.RunFrame());
  // The simulated world still holds the first propset, so a remembered one would have been removed
  // and the count would be 0.
  EXPECT_EQ(game.instances.size(), 2u) << "Z places a new propset instead of removing the old one";
  EXPECT_EQ(game.instances.count(firstInstance), 1u);
}

TEST_F(PluginTest, UnloadWithdrawsBothRegistrationsAndOtherReasonsDoNothing) {
  LoadPlugin();
  const auto module = reinterpret_cast<HINSTANCE>(0x180000000ull);
  // The Windows reasons for a thread starting and ending, which must leave both registrations in
  // place.
  for (const DWORD reason : {2u, 3u}) {
    EXPECT_EQ(DllMain(module, reason, nullptr), TRUE);
    EXPECT_TRUE(sim.ScriptRegistered());
    EXPECT_NE(sim.keyboardHandler(), nullptr);
  }
  EXPECT_EQ(sim.ScriptRegistrations(), 1);
  // Reason 0 is the unloading of the module from the process. A handler left registered after it
  // would point into memory that is gone.
  EXPECT_EQ(DllMain(module, 0, nullptr), TRUE);
  EXPECT_FALSE(sim.ScriptRegistered());
  EXPECT_EQ(sim.keyboardHandler(), nullptr);
}

}  // namespace
