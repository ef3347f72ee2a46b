/*
 * Prepares a folder for one test, starts the plug-in inside the simulated game and turns what came
 * of it into values a test can compare. Settings go in through the ini file before the plug-in is
 * loaded, and frames then drive it. Results come back two ways: log lines are read from the file
 * on disk, while native calls, messages and help texts are copied from the records in game.
 */
#include "support/plugin_fixture.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "base/keys.h"
#include "core/edit_time.h"
#include "core/log_text.h"
#include "shell/script_main.h"

namespace testing_support {

void PluginTest::SetUp() {
  static int loads = 0;
  // The counter is static, so it outlives the fixture: the first test in a process sees 0, a
  // second would see 1 and stop here.
  ASSERT_EQ(loads++, 0) << "each plug-in test needs a process of its own; run the tests with ctest";
  workingFolder_.emplace(sim::FreshFolder{
      "quillmore-test-" +
      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-"});
  folder = workingFolder_->path();
}

void PluginTest::TearDown() {
  // Checked before HasFailure, so that a simulator fault alone also keeps the folder.
  EXPECT_EQ(game.faults, std::vector<std::string>{}) << "the simulated game saw faults";
  if (HasFailure()) {
    workingFolder_->Keep();
    std::cerr << "kept the failed test's folder: " << folder << "\n";
  }
  workingFolder_.reset();
}

void PluginTest::WriteIni(const std::string& text) {
  // The stream is a temporary, so the file is written out and closed by the end of this statement,
  // before another frame can read it.
  std::ofstream(folder / "Quillmore.ini", std::ios::binary) << text;
}

void PluginTest::EditIni(const std::string& text) {
  const std::filesystem::path file = folder / "Quillmore.ini";
  std::error_code missing;
  // Has to be read before WriteIni replaces the time. With no file yet, the error code is set
  // instead of an exception thrown, and the new file keeps its own time.
  const auto before = std::filesystem::last_write_time(file, missing);
  WriteIni(text);
  if (!missing) std::filesystem::last_write_time(file, sim::EditTime(before));
}

void PluginTest::RemoveIni() {
  std::filesystem::remove(folder / "Quillmore.ini");
}

bool PluginTest::PassGameTime(std::int32_t ms) {
  // Summed in 64 bits, so a timer near the 32-bit limit can't overflow. With the timer at 1000 and
  // 33 ms a frame, 100 ms takes four frames, to 1132; zero or less runs none.
  const std::int64_t until = std::int64_t{game.gameTimer} + ms;
  while (std::int64_t{game.gameTimer} < until) {
    if (!sim.RunFrame()) return false;
  }
  return true;
}

void PluginTest::LoadPlugin() {
  // Reason 1 is DLL_PROCESS_ATTACH.
  DllMain(reinterpret_cast<HINSTANCE>(0x180000000ull), 1, nullptr);
}

void PluginTest::Start(const std::string& ini) {
  // Empty text writes nothing, so a file from an earlier WriteIni stays in use.
  if (!ini.empty()) WriteIni(ini);
  LoadPlugin();
  ASSERT_TRUE(sim.RunFrame());
}

void PluginTest::StartWithToolsOn() {
  Start("DevTools=1\n");
  sim.PressKey(quillmore::kKeyF2);
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(Messages(), std::vector<std::string>{"Debug tools ON"});
}

quillmore::Process& PluginTest::Plugin() const {
  return quillmore::PluginProcess();
}

quillmore::Session& PluginTest::PluginSession() const {
  quillmore::Session* session = Plugin().session.get();
  // A test that asks before the first start-up is wrong; this stops it plainly.
  if (session == nullptr) throw std::logic_error("the plug-in has not started yet");
  return *session;
}

namespace {

std::vector<std::string> From(std::vector<std::string> all, std::size_t mark) {
  // The mark is capped at the size: mark 1 of three lines leaves two, and mark 5 leaves none
  // rather than erasing past the end.
  all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())));
  return all;
}

}  // namespace

std::vector<std::string> PluginTest::LogLinesSince(std::size_t mark) const {
  return From(LogLines(), mark);
}

std::vector<std::string> PluginTest::MessagesSince(std::size_t mark) const {
  return From(Messages(), mark);
}

std::string PluginTest::LogText() const {
  std::ifstream file(folder / "Quillmore.log", std::ios::binary);
  std::stringstream text;
  // If the log can't be opened nothing is inserted, and the text is empty.
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> PluginTest::LogLines() const {
  std::vector<std::string> lines;
  std::istringstream text(LogText());
  std::string line;
  while (std::getline(text, line)) {
    lines.push_back(sim::WithoutTimeStamp(line));
  }
  return lines;
}

std::vector<std::uint64_t> PluginTest::FrameHashes() const {
  std::vector<std::uint64_t> hashes;
  for (const sim::CallRecord& call : game.frameCalls) hashes.push_back(call.hash);
  return hashes;
}

std::vector<sim::CallRecord> PluginTest::FrameCalls(std::uint64_t hash) const {
  std::vector<sim::CallRecord> calls;
  for (const sim::CallRecord& call : game.frameCalls) {
    if (call.hash == hash) calls.push_back(call);
  }
  return calls;
}

std::vector<std::string> PluginTest::Messages() const {
  std::vector<std::string> messages;
  for (const sim::ScreenItem& item : game.screenHistory) {
    if (item.kind == sim::ScreenKind::Message) messages.push_back(item.text);
  }
  return messages;
}

std::vector<std::string> PluginTest::FrameHelpTexts() const {
  std::vector<std::string> texts;
  for (const sim::ScreenItem& item : game.frameScreen) {
    if (item.kind == sim::ScreenKind::HelpText) texts.push_back(item.text);
  }
  return texts;
}

}  // namespace testing_support
