// A freshly loaded plug-in in a simulated game, in a working folder of its own.
//
// The plug-in keeps its process object (shell/process.h) from load to exit, as it does in the
// game, so each test that loads it needs a process of its own: ctest runs every test
// separately.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/simulator.h"
#include "core/working_folder.h"
#include "host/platform.h"
#include "shell/process.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace testing_support {

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Quillmore.ini in the working folder; call before the first frame.
  void WriteIni(const std::string& text);
  // A player edits Quillmore.ini while the game runs. Frames take microseconds here, so the
  // file's last-write time is moved on by a second, as between two edits by hand; otherwise
  // an edit of the same size could go unseen.
  void EditIni(const std::string& text);
  void RemoveIni();
  // Runs frames until at least `ms` of game time have passed; false when the script stalled.
  bool PassGameTime(std::int32_t ms);

  // The library is loaded: DllMain registers with the host.
  void LoadPlugin();
  // Loads the plug-in and runs the first frame (start-up and the first pass).
  void Start(const std::string& ini = "");

  // Starts with DevTools=1 and switches the tools on with F2; they act from the next frame.
  void StartWithToolsOn();

  // What the running plug-in holds: its process object, and the session its last start-up
  // built (replaced after a session reload, so looked up each time).
  quillmore::Process& Plugin() const;
  quillmore::Session& PluginSession() const;

  // The log's lines without their time stamps; and those after the first `mark` of them.
  std::vector<std::string> LogLines() const;
  std::vector<std::string> LogLinesSince(std::size_t mark) const;
  std::string LogText() const;
  // Hashes of the native calls of the last frame, in order.
  std::vector<std::uint64_t> FrameHashes() const;
  // Calls of the last frame with the given hash.
  std::vector<sim::CallRecord> FrameCalls(std::uint64_t hash) const;
  std::vector<std::string> Messages() const;  // messages shown so far
  std::vector<std::string> MessagesSince(std::size_t mark) const;
  std::vector<std::string> FrameHelpTexts() const;  // help texts of the last frame

  sim::Simulator sim;
  sim::Game& game = sim.game();
  std::filesystem::path folder;

 private:
  std::optional<sim::WorkingFolder> workingFolder_;
};

}  // namespace testing_support
