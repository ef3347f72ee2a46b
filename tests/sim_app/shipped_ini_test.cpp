// The Quillmore.ini that players get sets exactly the built-in defaults, and the plug-in reads
// it without a complaint.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "config/key_bindings.h"
#include "config/settings.h"
#include "config/version.h"
#include "support/plugin_fixture.h"

namespace {

using testing_support::PluginTest;

std::string ShippedIni() {
  std::ifstream file(QUILLMORE_SHIPPED_INI, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The shipped file must read cleanly (no malformed line, no unknown name) and set the built-in
// defaults, but for the stakes announcement that players get on by default.
TEST_F(PluginTest, ShippedIniSetsTheDefaultsAndAnnouncesTheStakes) {
  const std::string ini = ShippedIni();
  ASSERT_FALSE(ini.empty()) << QUILLMORE_SHIPPED_INI;
  Start(ini);

  EXPECT_EQ(LogLines(), (std::vector<std::string>{
                            std::string("Quillmore - ") + quillmore::kVersion,
                            "if you want to report an issue, please attach this file's contents.",
                            std::string(75, '='),
                            "loading settings file: Quillmore.ini",
                            "settings file loaded",
                            "initialization completed, took: 0ms",
                        }));
  const quillmore::SettingsMap& defaults = quillmore::DefaultSettings();
  ASSERT_EQ(defaults.size(), 16u);
  for (const auto& [name, value] : defaults) {
    EXPECT_EQ(PluginSession().settings.GetText(name), name == "AnnounceStakes" ? "1" : value)
        << name;
  }
  // The keys are named as bound by default, so that players see what to change.
  const quillmore::Settings& settings = PluginSession().settings;
  EXPECT_EQ(settings.BindingOf(quillmore::KeyAction::StakesUp), (quillmore::KeyBinding{0x21, 0}));
  EXPECT_EQ(settings.BindingOf(quillmore::KeyAction::DevTools), (quillmore::KeyBinding{0x71, 0}));
  EXPECT_EQ(settings.buttonBindings().Of(quillmore::KeyAction::StakesDown),
            (quillmore::ButtonBinding{7, 1}));
  EXPECT_TRUE(settings.buttonBindings().Of(quillmore::KeyAction::DevTools).IsOff());

  // Every line is a comment, empty, or sets one of the defaults, each exactly once: a misspelt name
  // would be stored quietly and leave its setting at the default.
  std::multiset<std::string> set;
  std::istringstream lines(ini);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() == ';') continue;
    const std::string name = line.substr(0, line.find('='));
    EXPECT_EQ(defaults.count(name), 1u) << line;
    set.insert(name);
  }
  for (const auto& [name, value] : defaults) EXPECT_EQ(set.count(name), 1u) << name;
}

}  // namespace
