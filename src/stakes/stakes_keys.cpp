#include "stakes/stakes_keys.h"

#include <array>
#include <cstdio>
#include <string>

#include "config/log.h"
#include "config/settings_save.h"
#include "stakes/game_multiplier.h"
#include "stakes/loss_limit.h"
#include "stakes/minigame_names.h"
#include "ui/screen_text.h"

namespace quillmore {
namespace {

constexpr std::array<std::int32_t, 9> kSteps = {1, 2, 3, 4, 5, 10, 20, 50, 100};
constexpr std::int32_t kChangeHelpMs = 3000;
constexpr std::int32_t kRefusalHelpMs = 3000;
constexpr std::int32_t kSaveFailedHelpMs = 5000;
constexpr std::int32_t kAnnouncementMs = 5000;
// What the keys start from: a value that is no whole number or below 1 counts as 0.
std::int32_t CurrentValue(const Settings& settings, Setting setting) {
  if (settings.IsUnreadable(setting) || settings.SettingInt(setting) < 1) return 0;
  return settings.SettingInt(setting);
}

void ShowStakes(const Settings& settings, const Texts& texts, TimedHelp& timedHelp,
                MinigameId table, std::int32_t value, bool limitReached) {
  // The multiplier still changes while the limit is reached: it holds once the limit is lifted.
  const NumberText multiplier(value);
  ScreenText text;
  TextId id = TextId::StakesAway;
  if (MinigameDisplayName(table) != nullptr) {
    id = limitReached ? TextId::StakesAtTableSentence : TextId::StakesAtTable;
  } else if (AnyOwnMultiplier(settings)) {
    id = limitReached ? TextId::StakesAwayOwnKeptSentence : TextId::StakesAwayOwnKept;
  } else if (limitReached) {
    id = TextId::StakesAwaySentence;
  }
  const char* name = MinigameScreenName(texts, table);
  text.Add(texts, id,
           {{Placeholder::Minigame, name != nullptr ? name : ""},
            {Placeholder::Multiplier, multiplier.view()}});
  if (limitReached) text.Add(texts, TextId::LossLimitReached);
  timedHelp.Show(text.c_str(), kChangeHelpMs);
}

void Save(Settings& settings, const Texts& texts, TimedHelp& timedHelp, Setting setting,
          std::int32_t value) {
  const std::optional<std::string> failure =
      SaveSetting(settings, kSettingsFileName, SettingName(setting), std::to_string(value));
  if (!failure) return;
  const NumberText multiplier(value);
  ScreenText text;
  text.Add(texts, TextId::SaveFailed, {{Placeholder::Multiplier, multiplier.view()}});
  timedHelp.Show(text.c_str(), kSaveFailedHelpMs);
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

void ChangeStakesFromKeyboard(Settings& settings, const Texts& texts, TimedHelp& timedHelp,
                              const QuillmoreMainLoop& tracker, bool up) {
  const StakesState state = tracker.state();
  // A game the loss limit left alone plays at its own stakes whatever they are set to.
  if (state != StakesState::Idle && state != StakesState::AwaitingBuyIn &&
      !tracker.skippedByLossLimit()) {
    timedHelp.Show(texts.Template(TextId::StakesSetForGame), kRefusalHelpMs);
    return;
  }
  const MinigameId table = state == StakesState::Idle ? MinigameId::None : tracker.minigame();
  const Setting setting = MultiplierSettingFor(settings, table);
  const std::int32_t current = CurrentValue(settings, setting);
  const std::int32_t next = NextStakesStep(current, up);
  ShowStakes(settings, texts, timedHelp, table, next,
             LossLimitCents(settings) > 0 && tracker.tally().lossLimit().reached());
  if (next == current) return;
  settings.SetText(SettingName(setting), std::to_string(next));
  WriteLogLine(std::string(SettingName(setting)) + " set to " + std::to_string(next) +
               " from the keyboard");
  Save(settings, texts, timedHelp, setting, next);
}

void AnnounceTableStakes(const Settings& settings, const Texts& texts, TimedHelp& timedHelp,
                         MinigameId minigame, const Tally& tally) {
  if (!settings.SettingFlag(Setting::AnnounceStakes)) return;
  const char* name = MinigameScreenName(texts, minigame);
  const Setting setting = MultiplierSettingFor(settings, minigame);
  // A bad value is reported when the buy-in needs it; no number is better than a wrong one.
  if (name == nullptr || settings.IsUnreadable(setting)) return;
  const NumberText multiplier(settings.SettingInt(setting));
  ScreenText text;
  text.Add(texts, TextId::StakesAtTableSentence,
           {{Placeholder::Minigame, name}, {Placeholder::Multiplier, multiplier.view()}});
  const KeyBinding& raise = settings.BindingOf(KeyAction::StakesUp);
  const KeyBinding& lower = settings.BindingOf(KeyAction::StakesDown);
  const std::string raiseName = KeyNameText(raise);
  const std::string lowerName = KeyNameText(lower);
  if (!raise.IsOff() && !lower.IsOff()) {
    text.Add(texts, TextId::KeysRaiseLower,
             {{Placeholder::Raise, raiseName}, {Placeholder::Lower, lowerName}});
  } else if (!raise.IsOff()) {
    text.Add(texts, TextId::KeyRaises, {{Placeholder::Raise, raiseName}});
  } else if (!lower.IsOff()) {
    text.Add(texts, TextId::KeyLowers, {{Placeholder::Lower, lowerName}});
  }
  AddLimitAnnouncement(text, texts, LossLimitCents(settings), tally.SessionFigures().cents,
                       tally.lossLimit().reached());
  timedHelp.Show(text.c_str(), kAnnouncementMs);
}

}  // namespace quillmore
