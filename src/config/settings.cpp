#include "config/settings.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "config/log.h"

namespace quillmore {
namespace {

SettingsMap SettingsStore;

bool IsCommentStart(unsigned char first) {
  return first == '/' || first == ';' || first == '[' || first == '\\';
}

// Base-10 conversion as strtol does it, with the messages players see in the log.
std::int32_t ToInt32(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(begin, &end, 10);
  if (end == begin) throw std::invalid_argument("invalid stoi argument");
  if (errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw std::out_of_range("stoi argument out of range");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

const SettingsMap& DefaultSettings() {
  static const SettingsMap defaults{
      {"DevTools", "0"}, {"Enabled", "1"}, {"Multiplier", "10.0"}, {"ShowHelpMessages", "1"}};
  return defaults;
}

void LoadSettingsFile(const char* fileName, const SettingsMap& defaults) {
  SettingsStore = defaults;
  std::ifstream file(fileName);
  if (!file.is_open()) {
    WriteLogLine("Unable to load from data file, please make sure it exists.");
    return;
  }
  WriteLogLine(std::string("loading settings file: ") + fileName);
  std::string line;
  while (std::getline(file, line)) {
#ifndef _WIN32
    // Windows reads the file in text mode, which drops the CR of a CR LF; do the same here.
    if (!file.eof() && !line.empty() && line.back() == '\r') line.pop_back();
#endif
    ParseSettingsLine(line);
  }
  file.close();
  WriteLogLine("settings file loaded");
}

void ParseSettingsLine(const std::string& line) {
  if (line.empty()) return;
  if (IsCommentStart(static_cast<unsigned char>(line.front()))) return;
  std::vector<std::string> parts = SplitText(line, '=');
  if (parts.size() == 2) {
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

std::string GetSettingText(std::string_view name) {
  const auto found = SettingsStore.find(name);
  return found == SettingsStore.end() ? std::string() : found->second;
}

bool GetSettingFlag(std::string_view name) {
  const std::string text = GetSettingText(name);
  if (text.empty()) return false;
  const std::int32_t value = ToInt32(text);
  return value != 0 && value != -1;
}

std::int32_t GetSettingInt(std::string_view name) {
  const std::string text = GetSettingText(name);
  if (text.empty()) return -1;
  return ToInt32(text);
}

}  // namespace quillmore
