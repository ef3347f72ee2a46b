// Settings: built-in defaults overlaid with Quillmore.ini at each start, and again whenever the
// file changes between games; in between, only read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillmore {

// In the game's working folder, beside the plug-in.
inline constexpr const char* kSettingsFileName = "Quillmore.ini";

using SettingsMap = std::map<std::string, std::string, std::less<>>;

const SettingsMap& DefaultSettings();

// Rebuilds the store from the defaults and the file, logs the reading and any mistakes in the
// file, and converts the known settings (config/setting_values.h).
void LoadSettingsFile(const char* fileName, const SettingsMap& defaults);
void ParseSettingsLine(const std::string& line);
std::vector<std::string> SplitText(std::string_view text, char separator);

// Every name the last reading stored from the file, once each, in the order the file has them.
const std::vector<std::string>& NamesInFile();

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
// False when empty or missing; otherwise true unless the whole number is 0 or -1.
bool GetSettingFlag(std::string_view name);
// -1 when empty or missing; "10.0" reads as 10. Throws std::invalid_argument ("invalid stoi
// argument") or std::out_of_range ("stoi argument out of range") for text that is no number.
std::int32_t GetSettingInt(std::string_view name);

}  // namespace quillmore
