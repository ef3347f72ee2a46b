// How quillmore-sim reports a plug-in that fails: stand-in plug-ins that stall, fault, crash,
// cannot be loaded or stop at once, each played through the tool's real entry point. However
// the run ends, its temporary working folder goes with it, unless it is kept on request.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using cli_run::Outcome;
using cli_run::Registering;
using cli_run::WaitingScript;

constexpr const char* kScenario = R"(frames = 3

[start]
money = 700

[expect]
money = 700
)";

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

// Pays $1.00 in its first pass, with no game and no notification to pay for.
void PayingScript() {
  nativeInit(0xBC3422DC91667621);  // add money
  nativePush64(100);
  nativePush64(0);
  nativeCall();
  WaitingScript();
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
  const cli_run::ScratchTemp temp;
  // One simulator at a time, each run to its end, so the cases share the process.
  for (const ReturningCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = cli_run::Play(kScenario, {}, c.loader);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_NE(outcome.out.find(c.outContains), std::string::npos) << outcome.out;
    EXPECT_EQ(temp.FoldersLeft(), std::vector<std::filesystem::path>{});
  }
}

// The checker judges every frame: a rule broken is an expectation that fails, unless asked not to.
TEST(QuillmoreSim, FailsARunWhoseFrameBreaksARuleOfTheChecker) {
  constexpr const char* kPaid = R"(frames = 2

[start]
money = 700

[expect]
money = 800
)";
  const cli_run::ScratchTemp temp;
  const Outcome checked = cli_run::Play(kPaid, {}, Registering(PayingScript));
  EXPECT_EQ(checked.status, 1);
  EXPECT_EQ(checked.err,
            "quillmore-sim: expectation failed: rule \"one payout per game\" broken at frame 1: "
            "moved 100 cents on a pass that did not take the game's notification away (the "
            "tracker went from Idle to Idle)\n");
  const Outcome unchecked = cli_run::Play(kPaid, {"--no-check"}, Registering(PayingScript));
  EXPECT_EQ(unchecked.status, 0) << unchecked.err;
  // The same timeline after its first line, which names each run's own scenario file.
  const auto timeline = [](const std::string& out) { return out.substr(out.find('\n')); };
  EXPECT_EQ(timeline(unchecked.out),
            timeline(checked.out) + "the expectation is met\n");  // the same timeline
}

// These leave a script behind that can never be stopped or a process that is going down, so
// the tool ends the process at once; its temporary folder goes all the same, or is kept and
// named with --keep-folder.
TEST(QuillmoreSimDeathTest, EndsTheProcessAtAPluginThatCannotGoOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* name;
    ScriptFunction script;
    const char* error;
  } cases[] = {
      {"never yields", SpinningScript,
       "quillmore-sim: the plug-in stopped yielding at frame 1 \\(no scriptWait within 200 "
       "ms\\)\n"},
      {"throws", ThrowingScript,
       "quillmore-sim: the plug-in crashed at frame 1 \\(an exception left its script "
       "function\\)\n"},
      {"crashes", SegfaultingScript,
       "quillmore-sim: the plug-in crashed at frame 1 \\(signal 11\\)\n"},
  };
  const cli_run::ScratchTemp temp;
  const std::string file = (temp.path() / "scenario.toml").string();
  std::ofstream(file, std::ios::binary) << kScenario;
  // A temporary folder of each run's own, looked at once all have run: a death test's child
  // runs the test again up to its own run, and must find nothing to check on its way.
  std::vector<std::filesystem::path> temps;
  for (const bool keep : {false, true}) {
    std::vector<std::string> args = {"quillmore-sim", file, "--stall-limit", "200"};
    if (keep) args.push_back("--keep-folder");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (keep ? ", folder kept" : ""));
      temps.push_back(temp.path() / std::to_string(temps.size()));
      std::filesystem::create_directories(temps.back());
      setenv("TMPDIR", temps.back().c_str(), 1);
      const std::string kept = keep ? "quillmore-sim: kept the working folder " +
                                          temps.back().string() + "/quillmore-sim-[0-9a-z]{8}\n"
                                    : "";
      EXPECT_EXIT(
          sim::app::RunCli(static_cast<int>(argv.size()), argv.data(), Registering(c.script)),
          ::testing::ExitedWithCode(3), "^" + std::string(c.error) + kept + "$");
    }
  }
  for (std::size_t i = 0; i < temps.size(); ++i) {
    const bool keep = i >= std::size(cases);
    SCOPED_TRACE(std::string(cases[i % std::size(cases)].name) + (keep ? ", folder kept" : ""));
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(temps[i])) {
      left.push_back(entry.path());
    }
    ASSERT_EQ(left.size(), keep ? 1u : 0u);
    if (keep) {
      EXPECT_TRUE(std::filesystem::is_regular_file(left[0] / "Quillmore.log")) << left[0];
    }
  }
}

}  // namespace
