/*
 * Runs the plug-in on simulated machines that differ in the XInput library they have, and checks
 * which libraries it asks for, in what order and when. Each test sets the machine's library before
 * the plug-in loads, and the parameterized one expects the asking in the first frame. The names
 * asked for are compared as a whole list, so an extra, repeated or reordered request fails, also
 * after a session reload. The last test covers the log and later frames without a library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "support/plugin_fixture.h"

namespace {

using testing_support::PluginTest;

const char* const kNoXInput = "no XInput library, so controller buttons are off";

struct LibraryCase {
  const char* machineHas;  // the XInput library the machine has; "" for none
  std::vector<std::string> asked;
  bool loaded;
};

// GoogleTest prints a parameter through this operator, so a failure names the machine's library.
std::ostream& operator<<(std::ostream& out, const LibraryCase& c) {
  return out << '"' << c.machineHas << '"';
}

class XInputLibraryTest : public PluginTest, public ::testing::WithParamInterface<LibraryCase> {};

TEST_P(XInputLibraryTest, NewestFirstStoppingAtTheFirstThatLoads) {
  const LibraryCase& c = GetParam();
  game.xinputLibrary = c.machineHas;
  LoadPlugin();
  // Registration alone loads nothing: DllMain runs under the loader lock.
  EXPECT_TRUE(game.librariesAsked.empty());
  ASSERT_TRUE(sim.RunFrame());
  EXPECT_EQ(game.librariesAsked, c.asked);
  EXPECT_EQ(Plugin().getPadState != nullptr, c.loaded);
  const std::vector<std::string> lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kNoXInput), c.loaded ? 0 : 1);
  // A session reload starts again, and loads nothing again.
  sim.ReloadSession();
  ASSERT_TRUE(sim.RunFrames(2));
  EXPECT_EQ(game.librariesAsked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, XInputLibraryTest,
    ::testing::Values(
        LibraryCase{"xinput1_4.dll", {"xinput1_4.dll"}, true},
        LibraryCase{"xinput1_3.dll", {"xinput1_4.dll", "xinput1_3.dll"}, true},
        LibraryCase{"xinput9_1_0.dll", {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"}, true},
        LibraryCase{"", {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"}, false}));

TEST_F(PluginTest, NoXInputIsSaidWithTheStartupLinesAndEverythingElseRuns) {
  game.xinputLibrary = "";
  Start();
  const std::vector<std::string> lines = LogLines();
  // Guards the index below, where size() - 2 would wrap round on a shorter log.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], kNoXInput);
  EXPECT_EQ(lines.back().rfind("initialization completed, took: ", 0), 0u);
  EXPECT_TRUE(sim.RunFrames(3));
}

}  // namespace
