// quillmore-sim's check that private memory stays flat: a stand-in plug-in that keeps memory
// on every frame fails it, one that keeps nothing passes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "host/host.h"

namespace {

constexpr const char* kScenario = "frames = 200\n";
constexpr std::size_t kKeptPerFrame = 64 * 1024;

// Still reachable at exit, so that only the check under test sees it as a leak.
std::vector<std::unique_ptr<char[]>> Kept;

void KeepingScript() {
  for (;;) {
    Kept.emplace_back(new char[kKeptPerFrame]);
    std::memset(Kept.back().get(), 1, kKeptPerFrame);  // resident, not just reserved
    scriptWait(0);
  }
}

void WaitingScript() {
  for (;;) scriptWait(0);
}

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

Outcome Play(ScriptFunction script, std::vector<std::string> options) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("quillmore-memory-test-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".toml");
  std::ofstream(file, std::ios::binary) << kScenario;
  std::vector<std::string> args = {"quillmore-sim", file.string()};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::ostringstream out;
  std::ostringstream err;
  std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
  const int status =
      sim::app::RunCli(static_cast<int>(argv.size()), argv.data(), [script](std::string&) {
        scriptRegister(reinterpret_cast<HINSTANCE>(0x180000000ull), script);
        return true;
      });
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  std::filesystem::remove(file);
  return {status, out.str(), err.str()};
}

TEST(MemoryWatch, FailsWhenThePluginKeepsMemoryEveryFrame) {
  const Outcome outcome =
      Play(KeepingScript, {"--memory-baseline", "50", "--memory-limit", "1024"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err.rfind("quillmore-sim: private memory grew by ", 0), 0u) << outcome.err;
  EXPECT_NE(outcome.err.find(" KiB between frame 50 and frame 200, more than 1024 KiB\n"),
            std::string::npos)
      << outcome.err;
}

TEST(MemoryWatch, PassesWhenThePluginKeepsNothing) {
  const Outcome outcome = Play(WaitingScript, {"--memory-baseline", "50"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("private memory: "), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(" KiB after frame 50, "), std::string::npos) << outcome.out;
}

TEST(MemoryWatch, FailsWhenTheBaselineComesAfterTheEnd) {
  const Outcome outcome = Play(WaitingScript, {"--memory-baseline", "500"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            "quillmore-sim: private memory was not measured at frame 500 and at the end (frame "
            "200)\n");
}

}  // namespace
