// quillmore-sim as a user runs it, natively and, with the Windows build, under Wine: Ctrl-C and
// SIGTERM end a run by that signal and take its temporary folder with them, or keep it and say
// where with --keep-folder; a long run says how far it has come on standard error only when that
// is a terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "core/working_folder.h"

namespace {

namespace fs = std::filesystem;
using child_process::Child;
using child_process::WaitFor;
using std::chrono::seconds;

struct Mode {
  const char* name;
  std::vector<std::string> options;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A run long enough to be stopped: the real plug-in, frame after frame.
class LongRun : public ::testing::TestWithParam<Mode> {
 protected:
  LongRun() : scratch_(sim::FreshFolder{"quillmore-process-test-"}) {
    std::ofstream(scenario(), std::ios::binary) << "frames = 100000000\n";
    fs::create_directory(temp());
  }

  fs::path scenario() const { return scratch_.path() / "long.toml"; }
  fs::path temp() const { return scratch_.path() / "temp"; }
  fs::path out() const { return scratch_.path() / "out.txt"; }

  std::unique_ptr<Child> Start(std::vector<std::string> options, bool errorOnTerminal) {
    std::vector<std::string> args = {QUILLMORE_SIM_PATH, scenario().string()};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    args.insert(args.end(), options.begin(), options.end());
    return std::make_unique<Child>(args, temp(), out(), errorOnTerminal);
  }

  std::vector<fs::path> FoldersLeft() const {
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(temp())) {
      if (entry.path().filename().string().rfind("quillmore-sim-", 0) == 0) {
        left.push_back(entry.path());
      }
    }
    return left;
  }

  // The plug-in has started: its first frame is in the timeline.
  bool Playing() const { return ReadFile(out()).find("\nframe 1 ") != std::string::npos; }

 private:
  sim::WorkingFolder scratch_;
};

TEST_P(LongRun, AnInterruptedRunEndsByTheSignalAndLeavesNoFolder) {
  const struct {
    int signal;
    const char* name;
    bool keep;
  } cases[] = {
      {SIGINT, "SIGINT", false},
      {SIGTERM, "SIGTERM", false},
      {SIGINT, "SIGINT", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.keep ? ", folder kept" : ""));
    std::unique_ptr<Child> child = Start(
        c.keep ? std::vector<std::string>{"--keep-folder"} : std::vector<std::string>{}, false);
    ASSERT_TRUE(WaitFor([&] { return Playing(); }, seconds(60))) << ReadFile(out());
    ASSERT_EQ(FoldersLeft().size(), 1u);
    child->Signal(c.signal);
    const int status = child->Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;

    std::smatch match;
    const std::string error = child->error();
    ASSERT_TRUE(std::regex_match(error, match,
                                 std::regex("quillmore-sim: stopped by " + std::string(c.name) +
                                            "( at frame [0-9]+)?\n(quillmore-sim: kept the "
                                            "working folder (.*)\n)?")))
        << error;
    const std::vector<fs::path> left = FoldersLeft();
    if (c.keep) {
      ASSERT_EQ(left.size(), 1u);
      EXPECT_EQ(match[3].str(), left[0].generic_string()) << "named as the host knows it";
      EXPECT_TRUE(fs::is_regular_file(left[0] / "Quillmore.log"));
      fs::remove_all(left[0]);
    } else {
      EXPECT_EQ(left, std::vector<fs::path>{});
      EXPECT_FALSE(match[2].matched) << error;
    }
  }
}

TEST_P(LongRun, ShowsProgressOnlyOnATerminal) {
  for (const bool terminal : {true, false}) {
    SCOPED_TRACE(terminal ? "on a terminal" : "into a pipe");
    std::unique_ptr<Child> child = Start({}, terminal);
    ASSERT_TRUE(WaitFor([&] { return Playing(); }, seconds(60))) << ReadFile(out());
    // The line comes after two seconds, and then every half second.
    child->ErrorUntil(" s to go", seconds(terminal ? 30 : 4));
    child->Signal(SIGTERM);
    child->Wait();
    const std::string error = child->error();
    const std::regex progress(
        "quillmore-sim: frame [0-9,]+ of 100,000,000 \\(0%\\), [0-9,]+ "
        "frames a second, about [0-9,]+ min [0-9]+ s to go");
    EXPECT_EQ(std::regex_search(error, progress), terminal) << error;
    EXPECT_EQ(ReadFile(out()).find("frames a second"), std::string::npos)
        << "the timeline stays clean";
  }
}

INSTANTIATE_TEST_SUITE_P(Native, LongRun, ::testing::Values(Mode{"native", {}}));
INSTANTIATE_TEST_SUITE_P(Wine, LongRun,
                         ::testing::Values(Mode{"wine", {"--wine", "--runner", QUILLMORE_RUNNER}}));

}  // namespace
