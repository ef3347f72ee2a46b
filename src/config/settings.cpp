#include "config/settings.h"

#include <fstream>
#include <set>

#include "config/file_stamp.h"
#include "config/key_bindings.h"
#include "config/log.h"
#include "config/setting_table.h"
#include "config/settings_lines.h"
#include "config/settings_report.h"
#include "config/text_encoding.h"

namespace quillmore {
namespace {

SettingsMap SettingsStore;
std::vector<std::string_view> FileNames;  // keys of SettingsStore
// Defaults the file has set already: a name new to the store is new to the file, so only
// these few need remembering to list each name once.
std::set<std::string_view, std::less<>> DefaultsFromFile;
const SettingsMap* LoadingDefaults = nullptr;
std::string LoadedFileName;
FileStamp LoadedStamp;

// Read in chunks up to the end rather than by the size the file claims: a folder or a device
// by that name claims sizes it never delivers.
std::optional<std::string> ReadWholeFile(const char* fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file.is_open()) return std::nullopt;
  constexpr std::size_t kChunk = 64 * 1024;
  std::string bytes;
  std::size_t used = 0;
  for (;;) {
    bytes.resize(used + kChunk);
    file.read(bytes.data() + used, static_cast<std::streamsize>(kChunk));
    const auto got = static_cast<std::size_t>(file.gcount());
    used += got;
    if (got < kChunk) break;
  }
  bytes.resize(used);
  return bytes;
}

void ParseLines(std::string_view text) {
  ForEachLine(text, [text](std::size_t begin, std::size_t end) {
    ParseSettingsLine(text.substr(begin, end - begin));
  });
}

void RememberName(SettingsMap::const_iterator stored, bool newToStore) {
  const std::string_view name = stored->first;
  if (!newToStore) {
    const bool isDefault = LoadingDefaults != nullptr && LoadingDefaults->contains(name);
    if (!isDefault || !DefaultsFromFile.insert(name).second) return;
  }
  FileNames.push_back(name);
}

void StartStore(const SettingsMap& defaults) {
  FileNames.clear();
  DefaultsFromFile.clear();
  SettingsStore = defaults;
  LoadingDefaults = &defaults;
}

}  // namespace

const SettingsMap& DefaultSettings() {
  static const SettingsMap defaults = [] {
    SettingsMap built;
    for (const SettingRow& row : kSettingRows) {
      if (row.defaultText != nullptr) built.emplace(row.name, row.defaultText);
    }
    return built;
  }();
  return defaults;
}

bool LoadSettingsFile(const char* fileName, const SettingsMap& defaults) {
  StartStore(defaults);
  LoadedFileName = fileName;
  // Taken before the file is read: an edit made while it is read shows as a change later.
  LoadedStamp = StampFile(fileName);
  std::optional<std::string> text = ReadWholeFile(fileName);
  if (!text) {
    WriteLogLine("Unable to load from data file, please make sure it exists.");
    RefreshSettingValues();
    RefreshKeyBindings();
    LoadingDefaults = nullptr;
    return false;
  }
  WriteLogLine(std::string("loading settings file: ") + fileName);
  const TextEncoding encoding = DecodeText(*text);
  if (encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian) {
    WriteLogLine(std::string(fileName) + " is saved as UTF-16; it is read as such");
  }
  ParseLines(*text);
  WriteLogLine("settings file loaded");
  LoadingDefaults = nullptr;
  RefreshSettingValues();
  RefreshKeyBindings();
  ReportSettingsMistakes();
  return true;
}

std::optional<std::pair<std::string_view, std::string_view>> SplitSettingsLine(
    std::string_view line) {
  const std::size_t first = line.find('=');
  if (first == std::string_view::npos || first + 1 == line.size()) return std::nullopt;
  const std::string_view value = line.substr(first + 1);
  const std::size_t second = value.find('=');
  if (second == std::string_view::npos) return std::pair(line.substr(0, first), value);
  if (second + 1 == value.size()) return std::pair(line.substr(0, first), value.substr(0, second));
  return std::nullopt;
}

void ParseSettingsLine(std::string_view line) {
  if (line.empty()) return;
  if (IsCommentStart(static_cast<unsigned char>(line.front()))) return;
  if (const auto parts = SplitSettingsLine(line)) {
    auto stored = SettingsStore.find(parts->first);
    const bool newToStore = stored == SettingsStore.end();
    if (newToStore) {
      stored = SettingsStore.emplace(std::string(parts->first), std::string(parts->second)).first;
    } else {
      stored->second.assign(parts->second);
    }
    RememberName(stored, newToStore);
    return;
  }
  std::string report = "cannot parse line: ";
  report.append(line);
  report.append(
      ", please make sure it is assembled of the correct format "
      "(<setting_name>=<settings_value>).");
  WriteLogLine(std::move(report));
}

const std::vector<std::string_view>& NamesInFile() {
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
  RefreshSettingValues();
}

bool HasSetting(std::string_view name) {
  return SettingsStore.find(name) != SettingsStore.end();
}

std::string GetSettingText(std::string_view name) {
  const std::string* text = FindSettingText(name);
  return text == nullptr ? std::string() : *text;
}

const std::string* FindSettingText(std::string_view name) {
  const auto found = SettingsStore.find(name);
  return found == SettingsStore.end() ? nullptr : &found->second;
}

}  // namespace quillmore
