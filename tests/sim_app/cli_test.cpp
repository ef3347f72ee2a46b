// How quillmore-sim reports a plug-in that fails: stand-in plug-ins that stall, fault, crash,
// cannot be loaded or stop at once, each played through the tool's real entry point.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "host/host.h"

namespace {

constexpr const char* kScenario = R"(frames = 3

[start]
money = 700

[expect]
money = 700
)";

HINSTANCE Module() {
  return reinterpret_cast<HINSTANCE>(0x180000000ull);
}

void WaitingScript() {
  for (;;) scriptWait(0);
}

void UnknownNativeScript() {
  nativeInit(0x1234);
  nativeCall();
  WaitingScript();
}

void ReturningScript() {}

void SpinningScript() {
  for (volatile bool spin = true; spin;) {
  }
}

void SegfaultingScript() {
  std::raise(SIGSEGV);
}

void ThrowingScript() {
  throw 42;  // leaves the script function, as no plug-in may
}

std::string ScenarioFile(const char* text = kScenario) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("quillmore-cli-test-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".toml");
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

sim::app::PluginLoader Registering(ScriptFunction script) {
  return [script](std::string&) {
    scriptRegister(Module(), script);
    return true;
  };
}

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

Outcome PlayWith(const sim::app::PluginLoader& loader, const char* scenario = kScenario) {
  std::string file = ScenarioFile(scenario);
  std::string program = "quillmore-sim";
  std::vector<char*> argv = {program.data(), file.data()};
  std::ostringstream out;
  std::ostringstream err;
  std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
  const int status = sim::app::RunCli(static_cast<int>(argv.size()), argv.data(), loader);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  std::filesystem::remove(file);
  return {status, out.str(), err.str()};
}

struct ReturningCase {
  const char* name;
  sim::app::PluginLoader loader;
  int status;
  std::string err;          // the whole of standard error
  std::string outContains;  // a piece of the timeline
};

TEST(QuillmoreSim, ReportsHowThePluginEnded) {
  const std::vector<ReturningCase> cases = {
      {"waits every frame", Registering(WaitingScript), 0, "", "the expectation is met"},
      {"returns at once", Registering(ReturningScript), 0, "",
       "plug-in     its script function returned; it does nothing more"},
      {"calls an unknown native", Registering(UnknownNativeScript), 3,
       "quillmore-sim: the plug-in faulted at frame 1: unknown native 0x0000000000001234\n",
       "fault       unknown native 0x0000000000001234"},
      {"cannot be loaded",
       [](std::string& error) {
         error = "no such file";
         return false;
       },
       3, "quillmore-sim: cannot load the plug-in: no such file\n", ""},
  };
  // One simulator at a time, each run to its end, so the cases share the process.
  for (const ReturningCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = PlayWith(c.loader);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_NE(outcome.out.find(c.outContains), std::string::npos) << outcome.out;
  }
}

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
  const Outcome outcome = PlayWith(Registering(SettingsWatchingScript), R"(frames = 6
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
)");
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

// These leave a script behind that can never be stopped or a process that is going down, so
// the tool ends the process at once.
TEST(QuillmoreSimDeathTest, EndsTheProcessAtAPluginThatCannotGoOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* name;
    ScriptFunction script;
    const char* error;
  } cases[] = {
      {"never yields", SpinningScript,
       "^quillmore-sim: the plug-in stopped yielding at frame 1 \\(no scriptWait within 200 "
       "ms\\)\n$"},
      {"throws", ThrowingScript,
       "^quillmore-sim: the plug-in crashed at frame 1 \\(an exception left its script "
       "function\\)\n$"},
      {"crashes", SegfaultingScript,
       "^quillmore-sim: the plug-in crashed at frame 1 \\(signal 11\\)\n$"},
  };
  std::string file = ScenarioFile();
  const std::filesystem::path folder = std::filesystem::path(file).replace_extension();
  std::vector<std::string> args = {"quillmore-sim", file,       "--stall-limit",
                                   "200",           "--folder", folder.string()};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(sim::app::RunCli(static_cast<int>(argv.size()), argv.data(), Registering(c.script)),
                ::testing::ExitedWithCode(3), c.error);
  }
  std::filesystem::remove_all(folder);
  std::filesystem::remove(file);
}

}  // namespace
