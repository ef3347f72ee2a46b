// Every setting the plug-in reads, with its reading rule: the kind of value it holds, its
// default and what a value that does not read counts as. The values are read once per reading
// of Quillmore.ini, so a pass of the loop only looks them up, and no read of a setting can fail
// where it is used.
//
// To add a setting: an enumerator in Setting and its row in kSettingRows, at the same place.
// To add a kind: an enumerator in SettingKind, its reader (config/setting_readers.h) and its
// entry in kKindRules (setting_table.cpp), then rows that use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/setting_readers.h"

namespace quillmore {

enum class SettingKind : std::uint8_t {
  WholeNumber,  // ReadWholeNumber
  Flag,         // ReadFlag
  KeyName,      // ReadKeyName; the value is a packed KeyBinding (KeyBindingOf)
  Dollars,      // ReadDollars
  ButtonName,   // ReadButtonName; the value is a packed ButtonBinding (config/button_names.h)
  Language,     // ReadLanguage
};
inline constexpr std::size_t kSettingKindCount = 6;

enum class BadValue : std::uint8_t {
  CountsAsDefault,  // as if the file did not set it
  CountsAsOff,      // 0 (a flag that is off)
  SkipsTheGame,     // the stakes tracker leaves the game it decides alone (IsUnreadable)
};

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
  KeepHistory,
  StakesUpKey,
  StakesDownKey,
  TallyKey,
  DevToolsKey,
  SessionLossLimit,
  StakesUpButton,
  StakesDownButton,
  TallyButton,
  DevToolsButton,
  Language,
};

struct SettingRow {
  Setting setting;
  const char* name;  // in Quillmore.ini
  SettingKind kind;
  const char* defaultText;  // in the store before the file is read; nullptr: none
  BadValue bad;
  // After the log's closing bracket, what a bad value leaves, when the kind's own words do not
  // say it; nullptr: the kind's.
  const char* badOutcome = nullptr;
};

// Every bad value is also named in the log once per reading (config/settings_report.h).
inline constexpr SettingRow kSettingRows[] = {
    {Setting::DevTools, "DevTools", SettingKind::Flag, "0", BadValue::CountsAsOff},
    {Setting::Enabled, "Enabled", SettingKind::Flag, "1", BadValue::CountsAsOff},
    {Setting::Multiplier, "Multiplier", SettingKind::WholeNumber, "10.0", BadValue::SkipsTheGame},
    {Setting::ShowHelpMessages, "ShowHelpMessages", SettingKind::Flag, "1",
     BadValue::CountsAsDefault},
    {Setting::AnnounceStakes, "AnnounceStakes", SettingKind::Flag, "0", BadValue::CountsAsDefault},
    {Setting::PokerMultiplier, "PokerMultiplier", SettingKind::WholeNumber, nullptr,
     BadValue::SkipsTheGame},
    {Setting::BlackjackMultiplier, "BlackjackMultiplier", SettingKind::WholeNumber, nullptr,
     BadValue::SkipsTheGame},
    {Setting::DominoesMultiplier, "DominoesMultiplier", SettingKind::WholeNumber, nullptr,
     BadValue::SkipsTheGame},
    {Setting::FiveFingerFilletMultiplier, "FiveFingerFilletMultiplier", SettingKind::WholeNumber,
     nullptr, BadValue::SkipsTheGame},
    // A value that does not read keeps the history: a typo must not lose the player's record.
    {Setting::KeepHistory, "KeepHistory", SettingKind::Flag, "1", BadValue::CountsAsDefault},
    // In this order a clash of two keys is settled (config/key_bindings.h).
    // A key name that does not read switches the key off: its default could be the very key
    // the player moved it away from.
    {Setting::StakesUpKey, "StakesUpKey", SettingKind::KeyName, "PageUp", BadValue::CountsAsOff,
     "; raising the stakes by key is off"},
    {Setting::StakesDownKey, "StakesDownKey", SettingKind::KeyName, "PageDown",
     BadValue::CountsAsOff, "; lowering the stakes by key is off"},
    {Setting::TallyKey, "TallyKey", SettingKind::KeyName, "End", BadValue::CountsAsOff,
     "; the tally by key is off"},
    {Setting::DevToolsKey, "DevToolsKey", SettingKind::KeyName, "F2", BadValue::CountsAsOff,
     "; switching the developer tools by key is off"},
    // 0 is no limit, so a value that does not read sets none rather than one the player never
    // chose.
    {Setting::SessionLossLimit, "SessionLossLimit", SettingKind::Dollars, "0",
     BadValue::CountsAsOff},
    // In this order a clash of two button bindings is settled (config/button_bindings.h). A name
    // that does not read switches that binding off: the key still does the action.
    {Setting::StakesUpButton, "StakesUpButton", SettingKind::ButtonName, "RightThumb+DpadUp",
     BadValue::CountsAsOff, "; raising the stakes by button is off"},
    {Setting::StakesDownButton, "StakesDownButton", SettingKind::ButtonName, "RightThumb+DpadDown",
     BadValue::CountsAsOff, "; lowering the stakes by button is off"},
    {Setting::TallyButton, "TallyButton", SettingKind::ButtonName, "RightThumb+DpadRight",
     BadValue::CountsAsOff, "; the tally by button is off"},
    {Setting::DevToolsButton, "DevToolsButton", SettingKind::ButtonName, "None",
     BadValue::CountsAsOff, "; switching the developer tools by button is off"},
    {Setting::Language, "Language", SettingKind::Language, "auto", BadValue::CountsAsDefault},
};
inline constexpr std::size_t kSettingCount = std::size(kSettingRows);

constexpr bool RowsInEnumOrder() {
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    if (static_cast<std::size_t>(kSettingRows[i].setting) != i) return false;
  }
  return true;
}
static_assert(RowsInEnumOrder(), "kSettingRows holds one row per Setting, in its order");

inline const SettingRow& RowOf(Setting setting) {
  return kSettingRows[static_cast<std::size_t>(setting)];
}
inline const char* SettingName(Setting setting) {
  return RowOf(setting).name;
}
bool IsKnownSetting(std::string_view name);

struct SettingValue {
  bool present = false;  // the name is in the store, from the defaults or the file
  Verdict verdict = Verdict::Read;
  // What the setting counts as: its reading, or for an unreadable value what its row says
  // (0 when the game is skipped).
  std::int32_t value = 0;
};

class Settings;  // config/settings.h

// What every known setting reads as, by its row, as the last reading of the store gave it.
// Owned by Settings, which refreshes it after each reading; the pass reads it in place, so a
// setting costs a load. SettingInt, SettingFlag and IsUnreadable are the only way to read one.
class SettingTable {
 public:
  // Reads every known setting from the store by its row.
  void Refresh(const Settings& settings);

  const SettingValue& ValueOf(Setting setting) const {
    return values_[static_cast<std::size_t>(setting)];
  }
  std::int32_t SettingInt(Setting setting) const { return ValueOf(setting).value; }
  bool SettingFlag(Setting setting) const { return IsOn(ValueOf(setting).value); }
  bool IsUnreadable(Setting setting) const {
    return ValueOf(setting).verdict == Verdict::Unreadable;
  }

  // The log's words for a value that did not read plainly, e.g.
  //   bad value for Multiplier: "ten" (a whole number is expected)
  //   value for Multiplier: "0x10" is read as 0
  // and the empty text for one that did.
  std::string ValueMistake(Setting setting, const Settings& settings) const;

 private:
  SettingValue values_[kSettingCount];
};

}  // namespace quillmore
