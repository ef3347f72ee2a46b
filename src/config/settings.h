// Settings: built-in defaults overlaid with Quillmore.ini at each start, and again whenever the
// file changes between games; in between, only read. What each known setting reads as comes
// from config/setting_table.h.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/button_bindings.h"
#include "config/file_stamp.h"
#include "config/key_bindings.h"
#include "config/setting_table.h"

namespace quillmore {

// In the game's working folder, beside the plug-in.
inline constexpr const char* kSettingsFileName = "Quillmore.ini";

using SettingsMap = std::map<std::string, std::string, std::less<>>;

// The defaults of the settings table's rows.
const SettingsMap& DefaultSettings();

// A line's name and value when it splits into exactly two parts at its '=' signs, the way the
// file's rules split it: a '=' at the very end is dropped with the part before it, so "a=" is
// one part (nullopt), "a==" the name with the empty value and "a=b=" the name with "b". A
// comment after the value (ValueLength, config/settings_lines.h) is left out first. Both parts
// are views into the line, so a save can replace the value's text alone.
std::optional<std::pair<std::string_view, std::string_view>> SplitSettingsLine(
    std::string_view line);

// The settings as read: the store of texts, what each known setting reads as (the settings
// table) and the key bindings, and the stamp of the file they were read from. A session holds
// one; the features read it through SettingInt, SettingFlag, IsUnreadable and BindingOf.
class Settings {
 public:
  Settings() = default;
  // The names in the file are views into the store: a copy would point into the original.
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Rebuilds the store from the defaults and the file, logs the reading and any mistakes in
  // the file, and reads the known settings by their rows. The file may be UTF-8, with or
  // without a byte-order mark, or UTF-16, with or without one (config/text_encoding.h). The
  // log names the lines' mistakes in file order, then the key clashes. False when there was no
  // file to read: the defaults alone hold.
  bool LoadFile(const char* fileName, const SettingsMap& defaults);
  // One line of the file into the store; RefreshValues makes what it set count. A line that is
  // no setting is left for the reading's report (config/settings_report.h).
  void ParseLine(std::string_view line);
  void RefreshValues();

  // Every name the last reading stored from the file, once each, in the order the file has
  // them. The texts live in the store, until the next reading.
  const std::vector<std::string_view>& NamesInFile() const { return fileNames_; }

  // True when the file last read is no longer as it was then: another last-write time or
  // size, or it appeared or disappeared. One metadata query; opens and allocates nothing.
  bool FileChanged() const;
  // After the plug-in saved the file itself: what is on disk now counts as read, so the save
  // is not taken for a player's edit.
  void TakeFileStamp();

  // The plug-in's own change of one setting: it holds at once, until the file is next read.
  void SetText(std::string_view name, std::string text);
  // The empty text when the setting is missing.
  std::string GetText(std::string_view name) const;
  // The stored text, or nullptr when the setting is missing; valid until the next reading.
  const std::string* FindText(std::string_view name) const;

  // What the known settings read as; none of these can fail.
  const SettingValue& ValueOf(Setting setting) const { return table_.ValueOf(setting); }
  std::int32_t SettingInt(Setting setting) const { return table_.SettingInt(setting); }
  bool SettingFlag(Setting setting) const { return table_.SettingFlag(setting); }
  bool IsUnreadable(Setting setting) const { return table_.IsUnreadable(setting); }
  std::string ValueMistake(Setting setting) const { return table_.ValueMistake(setting, *this); }
  const KeyBinding& BindingOf(KeyAction action) const { return bindings_.Of(action); }
  const KeyBindings& bindings() const { return bindings_; }
  const ButtonBindings& buttonBindings() const { return buttonBindings_; }

 private:
  void StartStore(const SettingsMap& defaults);
  void RememberName(SettingsMap::const_iterator stored, bool newToStore);

  // Read on every pass: first, so that they sit together.
  SettingTable table_;
  KeyBindings bindings_;
  ButtonBindings buttonBindings_;
  SettingsMap store_;
  std::vector<std::string_view> fileNames_;  // keys of store_
  // Defaults the file has set already: a name new to the store is new to the file, so only
  // these few need remembering to list each name once.
  std::set<std::string_view, std::less<>> defaultsFromFile_;
  const SettingsMap* loadingDefaults_ = nullptr;
  std::string loadedFileName_;
  FileStamp loadedStamp_;
};

}  // namespace quillmore
