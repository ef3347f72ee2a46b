#include <gtest/gtest.h>

#include "support/plugin_fixture.h"

namespace {

using testing_support::PluginTest;

TEST_F(PluginTest, StartupLogsBannerSettingsAndTime) {
  Start("Multiplier=5\n");
  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 6u) << LogText();
  EXPECT_EQ(lines[0], "Quillmore - 1.0.0");
  EXPECT_EQ(lines[1], "if you want to report an issue, please attach this file's contents.");
  EXPECT_EQ(lines[2], std::string(75, '='));
  EXPECT_EQ(lines[3], "loading settings file: Quillmore.ini");
  EXPECT_EQ(lines[4], "settings file loaded");
  EXPECT_EQ(lines[5], "initialization completed, took: 0ms");
  EXPECT_TRUE(sim.ScriptRunning());
}

}  // namespace
