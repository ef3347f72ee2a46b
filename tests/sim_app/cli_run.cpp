/*
 * Runs the tool's entry point inside the test process and captures its status and output. Play
 * writes the scenario to a file, builds an argument list, points std::cout and std::cerr at string
 * streams around RunCli and then removes the file's folder. The loaders passed to it register a
 * script or call DllMain directly. ScratchTemp redirects TMPDIR for its lifetime through the
 * environment, which the whole process shares.
 */
#include "cli_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/working_folder.h"
#include "host/platform.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace cli_run {
namespace {

// A fixed number serves as the handle; no module is loaded to get it.
HINSTANCE Module() {
  return reinterpret_cast<HINSTANCE>(0x180000000ull);
}

}  // namespace

// Call it only while a test runs: outside one, current_test_info() is null.
std::filesystem::path ScenarioFile(const std::string& text) {
  const std::filesystem::path file =
      sim::NewTemporaryFolder(
          "quillmore-cli-test-" +
          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-") /
      "scenario.toml";
  // The stream is a temporary that closes at the end of this statement, so the text is in the file
  // before the path is returned.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

Outcome Play(const std::string& scenario, const std::vector<std::string>& options,
             const sim::app::PluginLoader& loader) {
  const std::filesystem::path file = ScenarioFile(scenario);
  std::vector<std::string> args = {"quillmore-sim", file.string()};
  args.insert(args.end(), options.begin(), options.end());
  // The pointers are taken only after the last insertion, since growing args could move its
  // strings.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::ostringstream out;
  std::ostringstream err;
  std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
  const int status = sim::app::RunCli(static_cast<int>(argv.size()), argv.data(), loader);
  // The old buffers go back before out and err are destroyed; otherwise the global streams would
  // point at dead ones.
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  std::filesystem::remove_all(file.parent_path());
  return {status, out.str(), err.str()};
}

sim::app::PluginLoader Registering(ScriptFunction script) {
  return [script](std::string&) {
    scriptRegister(Module(), script);
    return true;
  };
}

sim::app::PluginLoader RealPlugin() {
  return [](std::string&) {
    // Reason 1 is DLL_PROCESS_ATTACH, which Windows passes when it loads a DLL into a process.
    DllMain(Module(), 1, nullptr);
    return true;
  };
}

void WaitingScript() {
  for (;;) scriptWait(0);
}

ScratchTemp::ScratchTemp() {
  // A death test's child runs the test again: it takes over its parent's folder.
  if (const char* inherited = std::getenv("QUILLMORE_SCRATCH_TEMP")) {
    path_ = inherited;
    owner_ = false;
    return;
  }
  const char* previous = std::getenv("TMPDIR");
  hadPrevious_ = previous != nullptr;
  // Copied into a string, because the setenv below may invalidate the pointer from getenv.
  if (hadPrevious_) previous_ = previous;
  path_ = sim::NewTemporaryFolder("quillmore-scratch-");
  setenv("TMPDIR", path_.c_str(), 1);
  setenv("QUILLMORE_SCRATCH_TEMP", path_.c_str(), 1);
}

ScratchTemp::~ScratchTemp() {
  // A death test's child leaves the folder and the variables to its parent.
  if (!owner_) return;
  unsetenv("QUILLMORE_SCRATCH_TEMP");
  if (hadPrevious_) {
    setenv("TMPDIR", previous_.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::filesystem::path> ScratchTemp::FoldersLeft() const {
  std::vector<std::filesystem::path> left;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    // Tests for the prefix at position 0. ScenarioFile's folders start with "quillmore-cli-test-"
    // and so are not counted.
    if (entry.path().filename().string().rfind("quillmore-sim-", 0) == 0) {
      left.push_back(entry.path());
    }
  }
  return left;
}

}  // namespace cli_run
