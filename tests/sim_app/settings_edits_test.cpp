// Scenarios edit Quillmore.ini as a player would while the game runs: a stand-in plug-in looks
// at the file in every frame.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cli_run.h"

namespace {

// What the plug-in would find of Quillmore.ini when its script runs in each frame.
struct SettingsSeen {
  bool exists = false;
  std::string text;
  std::filesystem::file_time_type written;
};
std::vector<SettingsSeen> SettingsEachFrame;

void SettingsWatchingScript() {
  for (;;) {
    SettingsSeen seen;
    std::error_code error;
    seen.written = std::filesystem::last_write_time("Quillmore.ini", error);
    seen.exists = !error;
    std::ifstream file("Quillmore.ini", std::ios::binary);
    std::getline(file, seen.text, '\0');
    SettingsEachFrame.push_back(seen);
    scriptWait(0);
  }
}

TEST(QuillmoreSim, EditsTheSettingsFileJustBeforeTheFrame) {
  // Edits of the same size one frame apart, a removal and a new file: each must look changed.
  const cli_run::Outcome outcome = cli_run::Play(R"(frames = 6
ini = "Multiplier=2\n"

[[at]]
frame = 2
ini = "Multiplier=3\n"

[[at]]
frame = 3
ini = "Multiplier=4"

[[at]]
frame = 4
remove_ini = true

[[at]]
frame = 5
ini = "DevTools=1\r\nMultiplier=5\r\n\r\n"

[[at]]
frame = 6
ini = ""
)",
                                                 {}, cli_run::Registering(SettingsWatchingScript));
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  ASSERT_EQ(SettingsEachFrame.size(), 6u);
  const std::vector<std::pair<bool, std::string>> expected = {
      {true, "Multiplier=2\n"},
      {true, "Multiplier=3\n"},
      {true, "Multiplier=4"},
      {false, ""},
      {true, "DevTools=1\r\nMultiplier=5\r\n\r\n"},
      {true, ""}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(SettingsEachFrame[i].exists, expected[i].first);
    EXPECT_EQ(SettingsEachFrame[i].text, expected[i].second);
  }
  // Every write leaves a last-write time a second past any the file had before, the removed
  // file's included, as coarse file-system clocks need; frames here are microseconds apart.
  for (const auto& [later, earlier] : {std::pair{1, 0}, {2, 1}, {4, 2}, {5, 4}}) {
    EXPECT_GE(SettingsEachFrame[later].written - SettingsEachFrame[earlier].written,
              std::chrono::seconds(1))
        << "frame " << later + 1 << " against frame " << earlier + 1;
  }

  for (const char* line :
       {"game        Quillmore.ini written: 1 line\n", "game        Quillmore.ini removed\n",
        "game        Quillmore.ini written: 3 lines\n",
        "game        Quillmore.ini written: empty\n"}) {
    EXPECT_NE(outcome.out.find(line), std::string::npos) << line << outcome.out;
  }
  EXPECT_NE(outcome.out.find("\nframe 4 "), std::string::npos) << outcome.out;
}

}  // namespace
