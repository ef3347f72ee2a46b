// Settings: built-in defaults overlaid once per start with Quillmore.ini, then only read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillmore {

using SettingsMap = std::map<std::string, std::string, std::less<>>;

const SettingsMap& DefaultSettings();

void LoadSettingsFile(const char* fileName, const SettingsMap& defaults);
void ParseSettingsLine(const std::string& line);
std::vector<std::string> SplitText(std::string_view text, char separator);

// The empty text when the setting is missing.
std::string GetSettingText(std::string_view name);
// False when empty or missing; otherwise true unless the whole number is 0 or -1.
bool GetSettingFlag(std::string_view name);
// -1 when empty or missing; "10.0" reads as 10. Throws std::invalid_argument ("invalid stoi
// argument") or std::out_of_range ("stoi argument out of range") for text that is no number.
std::int32_t GetSettingInt(std::string_view name);

}  // namespace quillmore
