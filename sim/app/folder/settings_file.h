// Quillmore.ini (or Quillmore-texts.ini) in the working folder, written and removed as a player
// edits it while the game runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sim::app {

class SettingsFile {
 public:
  explicit SettingsFile(const std::filesystem::path& folder, const char* name = "Quillmore.ini")
      : file_(folder / name) {}

  // Each returns the error line when the file could not be changed, or nothing.
  std::optional<std::string> Write(const std::string& text);
  std::optional<std::string> Remove();
  // Writes the text if there is one, otherwise removes the file if asked to.
  std::optional<std::string> Change(const std::optional<std::string>& text, bool remove);

  // As a program that has the file open and lets others only read it (a spreadsheet that
  // locked it, say): nobody may replace it. Under Windows the file is really held; natively the
  // simulated game refuses the replace (Game::settingsFileHeld).
  std::optional<std::string> Hold(bool held);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  const std::filesystem::path& path() const { return file_; }
  // The file's bytes; nothing when there is no file or it cannot be read.
  std::optional<std::string> Text() const;

 private:
  void* held_ = nullptr;  // the Windows handle while the file is held
  std::filesystem::path file_;
  // The last-write time this run last gave the file, which outlives a removal.
  std::optional<std::filesystem::file_time_type> lastWritten_;
};

}  // namespace sim::app
