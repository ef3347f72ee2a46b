/*
 * Keeps each known setting converted to a number, so that reading one is an array access. A
 * refresh takes the text from the store and records a failure without throwing; the readers throw
 * it later, when the value is used. Before the first refresh every setting counts as missing, with
 * the value -1.
 */
#include "config/setting_values.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/settings.h"

namespace quillmore {
namespace {

// Indexed by Setting, so the names must stand in the order of its enumerators.
constexpr std::array<const char*, kSettingCount> kNames = {
    "DevTools",
    "Enabled",
    "Multiplier",
    "ShowHelpMessages",
    "AnnounceStakes",
    "PokerMultiplier",
    "BlackjackMultiplier",
    "DominoesMultiplier",
    "FiveFingerFilletMultiplier",
};

std::array<bool, kSettingCount> FailureReported{};

std::size_t Index(Setting setting) {
  return static_cast<std::size_t>(setting);
}

void Convert(std::size_t i);

}  // namespace

namespace setting_values_detail {

SettingValue Values[kSettingCount];

// Throws at the first call for a setting with a failure and returns false, meaning off, at later
// ones. Call it only for a value that has a failure.
bool ReportFailureOnce(Setting setting) {
  if (FailureReported[Index(setting)]) return false;
  // Set before the throw, since nothing after it runs.
  FailureReported[Index(setting)] = true;
  ThrowNumberFailure(ValueOf(setting).number.failure);
}

}  // namespace setting_values_detail

namespace {

void Convert(std::size_t i) {
  SettingValue value;
  value.present = HasSetting(kNames[i]);
  const std::string text = GetSettingText(kNames[i]);
  // Empty text skips the parser, which must not be given any, and keeps the -1 without a failure.
  if (!text.empty()) value.number = ParseSettingNumber(text);
  setting_values_detail::Values[i] = value;
}

}  // namespace

const char* SettingName(Setting setting) {
  return kNames[Index(setting)];
}

bool IsKnownSetting(std::string_view name) {
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

void RefreshSettingValues() {
  for (std::size_t i = 0; i < kSettingCount; ++i) Convert(i);
  // Lets a value that is still bad be told again after a new reading; refreshing a single setting
  // does not.
  FailureReported.fill(false);
}

void RefreshSettingValue(std::string_view name) {
  const auto found = std::find(kNames.begin(), kNames.end(), name);
  if (found != kNames.end()) Convert(static_cast<std::size_t>(found - kNames.begin()));
}

std::int32_t SettingInt(Setting setting) {
  const SettingValue& value = ValueOf(setting);
  if (value.number.failure != NumberFailure::None) ThrowNumberFailure(value.number.failure);
  return value.number.value;
}

bool SettingFlag(Setting setting) {
  return setting_values_detail::IsOn(SettingInt(setting));
}

}  // namespace quillmore
