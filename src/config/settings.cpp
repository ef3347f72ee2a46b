#include "config/settings.h"

#include <algorithm>
#include <fstream>

#include "config/file_stamp.h"
#include "config/key_bindings.h"
#include "config/log.h"
#include "config/setting_number.h"
#include "config/setting_values.h"
#include "config/settings_report.h"

namespace quillmore {
namespace {

SettingsMap SettingsStore;
std::vector<std::string> FileNames;
std::string LoadedFileName;
FileStamp LoadedStamp;

bool IsCommentStart(unsigned char first) {
  return first == '/' || first == ';' || first == '[' || first == '\\';
}

void ReadLines(std::ifstream& file) {
  std::string line;
  while (std::getline(file, line)) {
#ifndef _WIN32
    // Windows reads the file in text mode, which drops the CR of a CR LF; do the same here.
    if (!file.eof() && !line.empty() && line.back() == '\r') line.pop_back();
#endif
    ParseSettingsLine(line);
  }
}

}  // namespace

const SettingsMap& DefaultSettings() {
  static const SettingsMap defaults{{"AnnounceStakes", "0"},
                                    {"DevTools", "0"},
                                    {"Enabled", "1"},
                                    {"Multiplier", "10.0"},
                                    {"ShowHelpMessages", "1"}};
  return defaults;
}

void LoadSettingsFile(const char* fileName, const SettingsMap& defaults) {
  SettingsStore = defaults;
  FileNames.clear();
  LoadedFileName = fileName;
  // Taken before the file is read: an edit made while it is read shows as a change later.
  LoadedStamp = StampFile(fileName);
  std::ifstream file(fileName);
  if (!file.is_open()) {
    WriteLogLine("Unable to load from data file, please make sure it exists.");
    RefreshSettingValues();
    RefreshKeyBindings();
    return;
  }
  WriteLogLine(std::string("loading settings file: ") + fileName);
  ReadLines(file);
  file.close();
  WriteLogLine("settings file loaded");
  RefreshSettingValues();
  RefreshKeyBindings();
  ReportSettingsMistakes();
}

void ParseSettingsLine(const std::string& line) {
  if (line.empty()) return;
  if (IsCommentStart(static_cast<unsigned char>(line.front()))) return;
  std::vector<std::string> parts = SplitText(line, '=');
  if (parts.size() == 2) {
    if (std::find(FileNames.begin(), FileNames.end(), parts[0]) == FileNames.end()) {
      FileNames.push_back(parts[0]);
    }
    SettingsStore.insert_or_assign(std::move(parts[0]), std::move(parts[1]));
    return;
  }
  WriteLogLine("cannot parse line: " + line +
               ", please make sure it is assembled of the correct format "
               "(<setting_name>=<settings_value>).");
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      break;
    }
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

const std::vector<std::string>& NamesInFile() {
  return FileNames;
}

bool SettingsFileChanged() {
  return StampFile(LoadedFileName.c_str()) != LoadedStamp;
}

void TakeSettingsFileStamp() {
  LoadedStamp = StampFile(LoadedFileName.c_str());
}

void SetSettingText(std::string_view name, std::string text) {
  const auto found = SettingsStore.find(name);
  if (found != SettingsStore.end()) {
    found->second = std::move(text);
  } else {
    SettingsStore.emplace(std::string(name), std::move(text));
  }
  RefreshSettingValue(name);
}

bool HasSetting(std::string_view name) {
  return SettingsStore.find(name) != SettingsStore.end();
}

std::string GetSettingText(std::string_view name) {
  const auto found = SettingsStore.find(name);
  return found == SettingsStore.end() ? std::string() : found->second;
}

bool GetSettingFlag(std::string_view name) {
  const std::int32_t value = GetSettingInt(name);
  return value != 0 && value != -1;
}

std::int32_t GetSettingInt(std::string_view name) {
  const std::string text = GetSettingText(name);
  if (text.empty()) return -1;
  const SettingNumber number = ParseSettingNumber(text);
  if (number.failure != NumberFailure::None) ThrowNumberFailure(number.failure);
  return number.value;
}

}  // namespace quillmore
