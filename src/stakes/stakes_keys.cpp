#include "stakes/stakes_keys.h"

#include <array>
#include <cstdio>
#include <string>

#include "config/key_bindings.h"
#include "config/log.h"
#include "config/setting_table.h"
#include "config/settings.h"
#include "config/settings_save.h"
#include "stakes/game_multiplier.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

constexpr std::array<std::int32_t, 9> kSteps = {1, 2, 3, 4, 5, 10, 20, 50, 100};
constexpr std::int32_t kChangeHelpMs = 3000;
constexpr std::int32_t kRefusalHelpMs = 3000;
constexpr std::int32_t kSaveFailedHelpMs = 5000;
constexpr std::int32_t kAnnouncementMs = 5000;
constexpr const char* kGameFollowedText = "The stakes are set until this game is over.";

const char* TableName(MinigameId minigame) {
  switch (minigame) {
    case MinigameId::Poker:
      return "Poker";
    case MinigameId::Blackjack:
      return "Blackjack";
    case MinigameId::Dominoes:
      return "Dominoes";
    case MinigameId::FiveFingerFillet:
      return "Five finger fillet";
    case MinigameId::None:
      break;
  }
  return nullptr;
}

// What the keys start from: a value that is no whole number or below 1 counts as 0.
std::int32_t CurrentValue(Setting setting) {
  if (IsUnreadable(setting) || SettingInt(setting) < 1) return 0;
  return SettingInt(setting);
}

void ShowStakes(MinigameId table, std::int32_t value) {
  char text[128];
  if (const char* name = TableName(table)) {
    std::snprintf(text, sizeof text, "%s stakes: x%d", name, static_cast<int>(value));
  } else {
    std::snprintf(text, sizeof text, "Stakes: x%d%s", static_cast<int>(value),
                  AnyOwnMultiplier() ? " (tables with their own multiplier keep it)" : "");
  }
  ShowTimedHelp(text, kChangeHelpMs);
}

void Save(Setting setting, std::int32_t value) {
  const std::optional<std::string> failure =
      SaveSetting(kSettingsFileName, SettingName(setting), std::to_string(value));
  if (!failure) return;
  char text[128];
  std::snprintf(text, sizeof text,
                "Quillmore cannot save Quillmore.ini, so x%d holds until the file is read again.",
                static_cast<int>(value));
  ShowTimedHelp(text, kSaveFailedHelpMs);
  WriteLogLine("cannot save Quillmore.ini: " + *failure);
}

}  // namespace

std::int32_t NextStakesStep(std::int32_t value, bool up) {
  if (up) {
    for (const std::int32_t step : kSteps) {
      if (step > value) return step;
    }
    return value;
  }
  for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step) {
    if (*step < value) return *step;
  }
  return value;
}

void ChangeStakesFromKeyboard(const QuillmoreMainLoop& tracker, bool up) {
  const StakesState state = tracker.state();
  if (state != StakesState::Idle && state != StakesState::AwaitingBuyIn) {
    ShowTimedHelp(kGameFollowedText, kRefusalHelpMs);
    return;
  }
  const MinigameId table = state == StakesState::Idle ? MinigameId::None : tracker.minigame();
  const Setting setting = MultiplierSettingFor(table);
  const std::int32_t current = CurrentValue(setting);
  const std::int32_t next = NextStakesStep(current, up);
  ShowStakes(table, next);
  if (next == current) return;
  SetSettingText(SettingName(setting), std::to_string(next));
  WriteLogLine(std::string(SettingName(setting)) + " set to " + std::to_string(next) +
               " from the keyboard");
  Save(setting, next);
}

void AnnounceTableStakes(MinigameId minigame) {
  if (!SettingFlag(Setting::AnnounceStakes)) return;
  const char* name = TableName(minigame);
  const Setting setting = MultiplierSettingFor(minigame);
  // A bad value is reported when the buy-in needs it; no number is better than a wrong one.
  if (name == nullptr || IsUnreadable(setting)) return;
  const KeyBinding& raise = BindingOf(KeyAction::StakesUp);
  const KeyBinding& lower = BindingOf(KeyAction::StakesDown);
  const std::string raiseName = KeyNameText(raise);
  const std::string lowerName = KeyNameText(lower);
  char keys[96] = "";
  if (!raise.IsOff() && !lower.IsOff()) {
    std::snprintf(keys, sizeof keys, " %s raises them, %s lowers them.", raiseName.c_str(),
                  lowerName.c_str());
  } else if (!raise.IsOff()) {
    std::snprintf(keys, sizeof keys, " %s raises them.", raiseName.c_str());
  } else if (!lower.IsOff()) {
    std::snprintf(keys, sizeof keys, " %s lowers them.", lowerName.c_str());
  }
  char text[160];
  std::snprintf(text, sizeof text, "%s stakes: x%d.%s", name, static_cast<int>(SettingInt(setting)),
                keys);
  ShowTimedHelp(text, kAnnouncementMs);
}

}  // namespace quillmore
