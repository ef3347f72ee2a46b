// Settings: built-in defaults overlaid with Quillmore.ini at each start, and again whenever the
// file changes between games; in between, only read. What each known setting reads as comes
// from config/setting_table.h.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmore {

// In the game's working folder, beside the plug-in.
inline constexpr const char* kSettingsFileName = "Quillmore.ini";

using SettingsMap = std::map<std::string, std::string, std::less<>>;

// The defaults of the settings table's rows.
const SettingsMap& DefaultSettings();

// Rebuilds the store from the defaults and the file, logs the reading and any mistakes in the
// file, and reads the known settings by their rows. The file may be UTF-8, with or without a
// byte-order mark, or UTF-16 with one (config/text_encoding.h). False when there was no file
// to read: the defaults alone hold.
bool LoadSettingsFile(const char* fileName, const SettingsMap& defaults);
void ParseSettingsLine(std::string_view line);

// A line's name and value when it splits into exactly two parts at its '=' signs, the way the
// file's rules split it: a '=' at the very end is dropped with the part before it, so "a=" is
// one part (nullopt), "a==" the name with the empty value and "a=b=" the name with "b".
std::optional<std::pair<std::string_view, std::string_view>> SplitSettingsLine(
    std::string_view line);

// Every name the last reading stored from the file, once each, in the order the file has them.
// The texts live in the store, until the next reading.
const std::vector<std::string_view>& NamesInFile();

// True when the file last read is no longer as it was then: another last-write time or size,
// or it appeared or disappeared. One metadata query; opens and allocates nothing.
bool SettingsFileChanged();

// After the plug-in saved the file itself: what is on disk now counts as read, so the save is
// not taken for a player's edit.
void TakeSettingsFileStamp();

// The plug-in's own change of one setting: it holds at once, until the file is next read.
void SetSettingText(std::string_view name, std::string text);

bool HasSetting(std::string_view name);
// The empty text when the setting is missing.
std::string GetSettingText(std::string_view name);
// The stored text, or nullptr when the setting is missing; valid until the next reading.
const std::string* FindSettingText(std::string_view name);

}  // namespace quillmore
