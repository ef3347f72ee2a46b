// The settings the plug-in reads, converted once per reading of Quillmore.ini and kept with
// their failure: a pass of the loop copies and converts nothing, and a bad value still fails
// where it is used, the way reading the text there would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/setting_number.h"

namespace quillmore {

enum class Setting : std::uint8_t {
  DevTools,
  Enabled,
  Multiplier,
  ShowHelpMessages,
  AnnounceStakes,
  PokerMultiplier,
  BlackjackMultiplier,
  DominoesMultiplier,
  FiveFingerFilletMultiplier,
};
inline constexpr std::size_t kSettingCount = 9;

// The setting's name in Quillmore.ini.
const char* SettingName(Setting setting);
bool IsKnownSetting(std::string_view name);

struct SettingValue {
  bool present = false;  // the name is in the store, from the defaults or the file
  SettingNumber number;  // missing or empty: -1, which is also off as a flag
};

// Converts every known setting from the store; LoadSettingsFile calls it after each reading.
void RefreshSettingValues();
// Converts one setting again after the plug-in changed it; nothing when the name is not known.
void RefreshSettingValue(std::string_view name);

namespace setting_values_detail {
// Written by RefreshSettingValues alone. Visible here only so that the flags the loop reads in
// every pass cost a load and a compare rather than a call.
extern SettingValue Values[kSettingCount];
inline bool IsOn(std::int32_t number) {
  return number != 0 && number != -1;
}
bool ReportFailureOnce(Setting setting);
}  // namespace setting_values_detail

inline const SettingValue& ValueOf(Setting setting) {
  return setting_values_detail::Values[static_cast<std::size_t>(setting)];
}

// As GetSettingInt and GetSettingFlag read the store: -1 or off when empty; a value that is
// no whole number throws.
std::int32_t SettingInt(Setting setting);
bool SettingFlag(Setting setting);

// A bad value counts as off and throws nothing.
inline bool SettingFlagOrOff(Setting setting) {
  const SettingNumber& number = ValueOf(setting).number;
  return number.failure == NumberFailure::None && setting_values_detail::IsOn(number.value);
}

// A bad value throws at its first read after a reading of the file, so the player is told
// once, and counts as off after that.
inline bool SettingFlagFailingOnce(Setting setting) {
  const SettingNumber& number = ValueOf(setting).number;
  if (number.failure == NumberFailure::None) return setting_values_detail::IsOn(number.value);
  return setting_values_detail::ReportFailureOnce(setting);
}

}  // namespace quillmore
