#include "config/setting_values.h"

#include <array>
#include <cstring>
#include <string>

#include "config/settings.h"

namespace quillmore {
namespace {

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

constexpr std::array<Setting, kSettingCount> kSettings = {
    Setting::DevTools,
    Setting::Enabled,
    Setting::Multiplier,
    Setting::ShowHelpMessages,
    Setting::AnnounceStakes,
    Setting::PokerMultiplier,
    Setting::BlackjackMultiplier,
    Setting::DominoesMultiplier,
    Setting::FiveFingerFilletMultiplier,
};

std::array<bool, kSettingCount> FailureReported{};

std::size_t Index(Setting setting) {
  return static_cast<std::size_t>(setting);
}

}  // namespace

namespace setting_values_detail {

SettingValue Values[kSettingCount];

bool ReportFailureOnce(Setting setting) {
  if (FailureReported[Index(setting)]) return false;
  FailureReported[Index(setting)] = true;
  ThrowNumberFailure(ValueOf(setting).number.failure);
}

}  // namespace setting_values_detail

const char* SettingName(Setting setting) {
  return kNames[Index(setting)];
}

const Setting* FindSetting(const char* name, std::size_t length) {
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    if (std::strlen(kNames[i]) == length && std::memcmp(kNames[i], name, length) == 0) {
      return &kSettings[i];
    }
  }
  return nullptr;
}

void RefreshSettingValues() {
  for (const Setting setting : kSettings) {
    SettingValue value;
    const std::string text = GetSettingText(SettingName(setting));
    value.present = HasSetting(SettingName(setting));
    value.empty = text.empty();
    if (!value.empty) value.number = ParseSettingNumber(text);
    setting_values_detail::Values[Index(setting)] = value;
  }
  FailureReported.fill(false);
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
