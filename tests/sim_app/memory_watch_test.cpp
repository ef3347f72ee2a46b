// quillmore-sim's check that private memory stays flat: a stand-in plug-in that keeps memory
// on every frame fails it, one that keeps nothing passes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cli_run.h"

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

cli_run::Outcome Play(ScriptFunction script, const std::vector<std::string>& options) {
  return cli_run::Play(kScenario, options, cli_run::Registering(script));
}

TEST(MemoryWatch, FailsWhenThePluginKeepsMemoryEveryFrame) {
  const cli_run::Outcome outcome =
      Play(KeepingScript, {"--memory-baseline", "50", "--memory-limit", "1024"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err.rfind("quillmore-sim: private memory grew by ", 0), 0u) << outcome.err;
  EXPECT_NE(outcome.err.find(" KiB between frame 50 and frame 200, more than 1024 KiB\n"),
            std::string::npos)
      << outcome.err;
}

TEST(MemoryWatch, PassesWhenThePluginKeepsNothing) {
  const cli_run::Outcome outcome = Play(cli_run::WaitingScript, {"--memory-baseline", "50"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("private memory: "), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(" KiB after frame 50, "), std::string::npos) << outcome.out;
}

TEST(MemoryWatch, FailsWhenTheBaselineComesAfterTheEnd) {
  const cli_run::Outcome outcome = Play(cli_run::WaitingScript, {"--memory-baseline", "500"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            "quillmore-sim: private memory was not measured at frame 500 and at the end (frame "
            "200)\n");
}

}  // namespace
