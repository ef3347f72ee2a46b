#include "stakes/stakes_keys.h"

#include <array>
#include <cstdio>
#include <string>

#include "config/log.h"
#include "config/settings_save.h"
#include "stakes/game_multiplier.h"
#include "stakes/loss_limit.h"

namespace quillmore {
namespace {

constexpr std::array<std::int32_t, 9> kSteps = {1, 2, 3, 4, 5, 10, 20, 50, 100};
constexpr std::int32_t kChangeHelpMs = 3000;
constexpr std::int32_t kRefusalHelpMs = 3000;
constexpr std::int32_t kSaveFailedHelpMs = 5000;
constexpr std::int32_t kAnnouncementMs = 5000;
constexpr const char* kGameFollowedText = "The stakes are set until this game is over.";

// What the keys start from: a value that is no whole number or below 1 counts as 0.
std::int32_t CurrentValue(const Settings& settings, Setting setting) {
  if (settings.IsUnreadable(setting) || settings.SettingInt(setting) < 1) return 0;
  return settings.SettingInt(setting);
}

void ShowStakes(const Settings& settings, TimedHelp& timedHelp, MinigameId table,
                std::int32_t value, bool limitReached) {
  // The multiplier still changes while the limit is reached: it holds once the limit is lifted.
  const char* limit = limitReached ? ". Loss limit reached." : "";
  char text[160];
  if (const char* name = MinigameDisplayName(table)) {
    std::snprintf(text, sizeof text, "%s stakes: x%d%s", name, static_cast<int>(value), limit);
  } else {
    std::snprintf(text, sizeof text, "Stakes: x%d%s%s", static_cast<int>(value),
                  AnyOwnMultiplier(settings) ? " (tables with their own multiplier keep it)" : "",
                  limit);
  }
  timedHelp.Show(text, kChangeHelpMs);
}

void Save(Settings& settings, TimedHelp& timedHelp, Setting setting, std::int32_t value) {
  const std::optional<std::string> failure =
      SaveSetting(settings, kSettingsFileName, SettingName(setting), std::to_string(value));
  if (!failure) return;
  char text[128];
  std::snprintf(text, sizeof text,
                "Quillmore cannot save Quillmore.ini, so x%d holds until the file is read again.",
                static_cast<int>(value));
  timedHelp.Show(text, kSaveFailedHelpMs);
  WriteLogLine("cannot save Quillmore.ini: " + *failure);
}

// The stakes keys' or buttons' names, each empty when that binding is off.
struct BindingNames {
  std::string raise;
  std::string lower;
};

BindingNames KeyNames(const Settings& settings) {
  const KeyBinding& raise = settings.BindingOf(KeyAction::StakesUp);
  const KeyBinding& lower = settings.BindingOf(KeyAction::StakesDown);
  return {raise.IsOff() ? std::string() : KeyNameText(raise),
          lower.IsOff() ? std::string() : KeyNameText(lower)};
}

BindingNames ButtonNames(const Settings& settings) {
  const ButtonBinding& raise = settings.buttonBindings().Of(KeyAction::StakesUp);
  const ButtonBinding& lower = settings.buttonBindings().Of(KeyAction::StakesDown);
  return {raise.IsOff() ? std::string() : ButtonNameText(raise),
          lower.IsOff() ? std::string() : ButtonNameText(lower)};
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

void ChangeStakesFromKeyboard(Settings& settings, TimedHelp& timedHelp,
                              const QuillmoreMainLoop& tracker, bool up, bool fromController) {
  const StakesState state = tracker.state();
  // A game the loss limit left alone plays at its own stakes whatever they are set to.
  if (state != StakesState::Idle && state != StakesState::AwaitingBuyIn &&
      !tracker.skippedByLossLimit()) {
    timedHelp.Show(kGameFollowedText, kRefusalHelpMs);
    return;
  }
  const MinigameId table = state == StakesState::Idle ? MinigameId::None : tracker.minigame();
  const Setting setting = MultiplierSettingFor(settings, table);
  const std::int32_t current = CurrentValue(settings, setting);
  const std::int32_t next = NextStakesStep(current, up);
  ShowStakes(settings, timedHelp, table, next,
             LossLimitCents(settings) > 0 && tracker.tally().lossLimit().reached());
  if (next == current) return;
  settings.SetText(SettingName(setting), std::to_string(next));
  WriteLogLine(std::string(SettingName(setting)) + " set to " + std::to_string(next) +
               (fromController ? " from the controller" : " from the keyboard"));
  Save(settings, timedHelp, setting, next);
}

void AnnounceTableStakes(const Settings& settings, TimedHelp& timedHelp, MinigameId minigame,
                         const Tally& tally, bool namesButtons) {
  if (!settings.SettingFlag(Setting::AnnounceStakes)) return;
  const char* name = MinigameDisplayName(minigame);
  const Setting setting = MultiplierSettingFor(settings, minigame);
  // A bad value is reported when the buy-in needs it; no number is better than a wrong one.
  if (name == nullptr || settings.IsUnreadable(setting)) return;
  const BindingNames names = namesButtons ? ButtonNames(settings) : KeyNames(settings);
  char keys[96] = "";
  if (!names.raise.empty() && !names.lower.empty()) {
    std::snprintf(keys, sizeof keys, " %s raises them, %s lowers them.", names.raise.c_str(),
                  names.lower.c_str());
  } else if (!names.raise.empty()) {
    std::snprintf(keys, sizeof keys, " %s raises them.", names.raise.c_str());
  } else if (!names.lower.empty()) {
    std::snprintf(keys, sizeof keys, " %s lowers them.", names.lower.c_str());
  }
  const std::string limit = LimitAnnouncementText(
      LossLimitCents(settings), tally.SessionFigures().cents, tally.lossLimit().reached());
  char text[224];
  std::snprintf(text, sizeof text, "%s stakes: x%d.%s%s", name,
                static_cast<int>(settings.SettingInt(setting)), keys, limit.c_str());
  timedHelp.Show(text, kAnnouncementMs);
}

}  // namespace quillmore
