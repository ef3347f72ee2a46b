#include "config/setting_table.h"

#include <algorithm>
#include <iterator>

#include "config/log_texts.h"
#include "config/settings.h"

namespace quillmore {
namespace {

struct KindRule {
  Reading (*read)(std::string_view text);
  const char* expected;  // named when a value does not read
  const char* examples;  // after "... is expected"
  const char* outcome;   // after the closing bracket: what the bad value leaves
};

// Indexed by SettingKind.
constexpr KindRule kKindRules[] = {
    {ReadWholeNumber, "a whole number", "", ""},
    {ReadFlag, "a whole number or true/false", "", ""},
    {ReadKeyName, "a key name", ", such as F2, PageUp, Ctrl+K or None", ""},
    // Only SessionLossLimit holds dollars, and a bad one leaves no limit.
    {ReadDollars, "a whole number of dollars, 0 or more,", "", "; there is no loss limit"},
    // The outcome names the action (the row's own).
    {ReadButtonName, "a button name", ", such as A, RightThumb+DpadUp or None", ""},
    // Only Language holds a language, and a bad one counts as auto.
    {ReadLanguage, "auto or a language code such as de", "", "; texts follow the game's language"},
};
static_assert(std::size(kKindRules) == kSettingKindCount, "one rule per SettingKind");

const KindRule& RuleOf(SettingKind kind) {
  return kKindRules[static_cast<std::size_t>(kind)];
}

std::int32_t BadValueCountsAs(const SettingRow& row) {
  if (row.bad == BadValue::CountsAsDefault && row.defaultText != nullptr) {
    return RuleOf(row.kind).read(row.defaultText).value;
  }
  return 0;
}

SettingValue ReadRow(const SettingRow& row, const Settings& settings) {
  SettingValue value;
  const std::string* text = settings.FindText(row.name);
  value.present = text != nullptr;
  const Reading reading = RuleOf(row.kind).read(text != nullptr ? *text : std::string_view());
  value.verdict = reading.verdict;
  value.value = reading.verdict == Verdict::Unreadable ? BadValueCountsAs(row) : reading.value;
  return value;
}

}  // namespace

bool IsKnownSetting(std::string_view name) {
  return std::any_of(std::begin(kSettingRows), std::end(kSettingRows),
                     [name](const SettingRow& row) { return name == row.name; });
}

void SettingTable::Refresh(const Settings& settings) {
  for (std::size_t i = 0; i < kSettingCount; ++i) values_[i] = ReadRow(kSettingRows[i], settings);
}

std::string SettingTable::ValueMistake(Setting setting, const Settings& settings) const {
  const SettingRow& row = RowOf(setting);
  const SettingValue& value = ValueOf(setting);
  if (value.verdict == Verdict::Read) return {};
  const std::string* text = settings.FindText(row.name);
  const std::string quoted = "\"" + (text != nullptr ? *text : std::string()) + "\"";
  if (value.verdict == Verdict::Unreadable) {
    return std::string(log_texts::kBadValue) + row.name + ": " + quoted + " (" +
           RuleOf(row.kind).expected + " is expected" + RuleOf(row.kind).examples + ")" +
           (row.badOutcome != nullptr ? row.badOutcome : RuleOf(row.kind).outcome);
  }
  return std::string("value for ") + row.name + ": " + quoted + " is read as " +
         std::to_string(value.value);
}

}  // namespace quillmore
