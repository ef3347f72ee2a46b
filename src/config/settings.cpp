/*
 * Holds the settings as text in one store, filled with the defaults and then overwritten line by
 * line from the file. Once the lines are in, the table converts the texts and the key and button
 * bindings are rebuilt from the table. Only then are mistakes logged, since the reports look at
 * the finished values. Later changes made through SetText go to the store and the table without
 * touching the file.
 */
#include "config/settings.h"

#include "config/log.h"
#include "config/log_texts.h"
#include "config/settings_lines.h"
#include "config/settings_report.h"
#include "config/text_encoding.h"
#include "config/whole_file.h"

namespace quillmore {
namespace {

void ParseLines(std::string_view text, Settings& settings) {
  ForEachLine(text, [text, &settings](std::size_t begin, std::size_t end) {
    settings.ParseLine(text.substr(begin, end - begin));
  });
}

}  // namespace

// Lists each name the file sets once, in the order of first appearance. A name found in the store
// is either a default, listed the first time the file sets it, or a repeat, which is dropped: with
// Multiplier on two lines, the second insert into defaultsFromFile_ fails.
void Settings::RememberName(SettingsMap::const_iterator stored, bool newToStore) {
  const std::string_view name = stored->first;
  if (!newToStore) {
    const bool isDefault = loadingDefaults_ != nullptr && loadingDefaults_->contains(name);
    if (!isDefault || !defaultsFromFile_.insert(name).second) return;
  }
  fileNames_.push_back(name);
}

void Settings::StartStore(const SettingsMap& defaults) {
  fileNames_.clear();
  defaultsFromFile_.clear();
  store_ = defaults;
  // Points at the caller's map, so LoadFile resets it on both of its ways out.
  loadingDefaults_ = &defaults;
}

const SettingsMap& DefaultSettings() {
  static const SettingsMap defaults = [] {
    SettingsMap built;
    for (const SettingRow& row : kSettingRows) {
      // Settings without a default stay out of the map, so the table can tell that the file did
      // not set them, as a minigame's own multiplier needs.
      if (row.defaultText != nullptr) built.emplace(row.name, row.defaultText);
    }
    return built;
  }();
  return defaults;
}

bool Settings::LoadFile(const char* fileName, const SettingsMap& defaults) {
  StartStore(defaults);
  loadedFileName_ = fileName;
  // Taken before the file is read: an edit made while it is read shows as a change later.
  loadedStamp_ = StampFile(fileName);
  std::optional<std::string> text = ReadWholeFile(fileName);
  if (!text) {
    WriteLogLine("Unable to load from data file, please make sure it exists.");
    // The store holds just the defaults here, so the plug-in runs on them although the load
    // returns false.
    RefreshValues();
    loadingDefaults_ = nullptr;
    return false;
  }
  WriteLogLine(std::string("loading settings file: ") + fileName);
  if (IsUtf16(DecodeText(*text))) {
    WriteLogLine(std::string(fileName) + " is saved as UTF-16; it is read as such");
  }
  ParseLines(*text, *this);
  WriteLogLine(log_texts::kSettingsLoaded);
  loadingDefaults_ = nullptr;
  RefreshValues();
  // The mistakes of each line in its place, which only the whole file can tell: a value's
  // mistake is the last line's that sets it, the one that counts.
  ReportSettingsLines(*this, *text);
  bindings().ReportMistakes();
  buttonBindings().ReportMistakes();
  return true;
}

void Settings::RefreshValues() {
  // The table goes first, because both sets of bindings are built from its values.
  table_.Refresh(*this);
  bindings_.Refresh(table_);
  buttonBindings_.Refresh(table_);
}

// Splits at the first '='. One more '=' is accepted only as the last character of the value, and
// dropped: "10=" gives "10", while "1=2" rejects the line. An empty value rejects it too, so
// "Multiplier=" leaves the default in place. The name keeps any blanks around it.
std::optional<std::pair<std::string_view, std::string_view>> SplitSettingsLine(
    std::string_view line) {
  const std::size_t first = line.find('=');
  if (first == std::string_view::npos) return std::nullopt;
  // A comment after the value is no part of it, so a '=' in the comment does not count.
  std::string_view value = line.substr(first + 1);
  value = value.substr(0, ValueLength(value));
  if (value.empty()) return std::nullopt;
  const std::size_t second = value.find('=');
  if (second == std::string_view::npos) return std::pair(line.substr(0, first), value);
  if (second + 1 == value.size()) return std::pair(line.substr(0, first), value.substr(0, second));
  return std::nullopt;
}

void Settings::ParseLine(std::string_view line) {
  if (line.empty()) return;
  if (IsCommentStart(static_cast<unsigned char>(line.front()))) return;
  if (const auto parts = SplitSettingsLine(line)) {
    auto stored = store_.find(parts->first);
    const bool newToStore = stored == store_.end();
    if (newToStore) {
      stored = store_.emplace(std::string(parts->first), std::string(parts->second)).first;
    } else {
      // The last line that sets a name wins, over the default and over earlier lines.
      stored->second.assign(parts->second);
    }
    RememberName(stored, newToStore);
  }
}

bool Settings::FileChanged() const {
  return StampFile(loadedFileName_.c_str()) != loadedStamp_;
}

// Makes the file's present state the one FileChanged compares with, without reading it; edits made
// before this call no longer show as a change.
void Settings::TakeFileStamp() {
  loadedStamp_ = StampFile(loadedFileName_.c_str());
}

void Settings::SetText(std::string_view name, std::string text) {
  const auto found = store_.find(name);
  if (found != store_.end()) {
    found->second = std::move(text);
  } else {
    store_.emplace(std::string(name), std::move(text));
  }
  table_.Refresh(*this);
}

// A missing name and an empty text look the same here; FindText tells them apart.
std::string Settings::GetText(std::string_view name) const {
  const std::string* text = FindText(name);
  return text == nullptr ? std::string() : *text;
}

// The pointer leads into the store, so don't keep it across LoadFile, which replaces the store's
// content.
const std::string* Settings::FindText(std::string_view name) const {
  const auto found = store_.find(name);
  return found == store_.end() ? nullptr : &found->second;
}

}  // namespace quillmore
