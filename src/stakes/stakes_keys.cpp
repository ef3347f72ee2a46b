#include "stakes/stakes_keys.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "config/log.h"
#include "config/settings_save.h"
#include "stakes/game_multiplier.h"
#include "stakes/loss_limit.h"
#include "ui/utf8_cut.h"

namespace quillmore {
namespace {

constexpr std::array<std::int32_t, 9> kSteps = {1, 2, 3, 4, 5, 10, 20, 50, 100};
constexpr std::int32_t kKeyHelpMs = 3000;
constexpr std::int32_t kSaveFailedHelpMs = 5000;
constexpr std::int32_t kAnnouncementMs = 5000;
// The player's own text, quoted back: enough to recognise it, never a screenful.
constexpr std::size_t kQuotedCharacters = 40;
constexpr const char* kGameFollowedText = "The stakes are set until this game is over.";
constexpr const char* kOffText = "Quillmore is off (Enabled in Quillmore.ini).";

// A multiplier no game would be raised by: one below 0 or one that does not read.
bool RaisesNothing(const Settings& settings, Setting setting) {
  return settings.IsUnreadable(setting) || settings.SettingInt(setting) < 0;
}

// "Poker stakes: not raised (PokerMultiplier in Quillmore.ini is "-3")": nothing after it,
// since neither the keys nor a loss limit mean anything until the value reads.
std::string NotRaisedText(const Settings& settings, MinigameId table, Setting setting) {
  const char* name = MinigameDisplayName(table);
  const std::string value = settings.GetText(SettingName(setting));
  const std::string_view written(value);
  std::string text(name != nullptr ? name : "Stakes");
  text += name != nullptr ? " stakes: not raised (" : ": not raised (";
  text += SettingName(setting);
  text += " in Quillmore.ini is \"";
  text += written.substr(0, FirstCharactersBytes(written, kQuotedCharacters));
  text += "\")";
  return text;
}

// skipped: the game at this table goes on at its own stakes, so the value counts from the next.
// While the loss limit is reached no next game is raised either, so the text says that alone.
void ShowStakes(const Settings& settings, TimedHelp& timedHelp, MinigameId table,
                std::int32_t value, bool skipped, bool limitReached) {
  const char* next = skipped && !limitReached ? " from the next game" : "";
  // The multiplier still changes while the limit is reached: it holds once the limit is lifted.
  const char* limit = limitReached ? ". Loss limit reached." : "";
  char text[160];
  if (const char* name = MinigameDisplayName(table)) {
    std::snprintf(text, sizeof text, "%s stakes: x%d%s%s", name, static_cast<int>(value), next,
                  limit);
  } else {
    std::snprintf(text, sizeof text, "Stakes: x%d%s%s", static_cast<int>(value),
                  AnyOwnMultiplier(settings) ? " (tables with their own multiplier keep it)" : "",
                  limit);
  }
  timedHelp.Show(text, kKeyHelpMs);
}

// A failed save answers for the key press: its text takes the place of the press's own.
void Save(Settings& settings, TimedHelp& timedHelp, Setting setting, std::int32_t value) {
  const std::optional<std::string> failure =
      SaveSetting(settings, kSettingsFileName, SettingName(setting), std::to_string(value));
  if (!failure) return;
  char text[160];
  std::snprintf(text, sizeof text,
                "Quillmore cannot save Quillmore.ini (is it read-only or open in another "
                "program?). x%d holds until you quit the game or the file is changed.",
                static_cast<int>(value));
  timedHelp.ReplaceLast(text, kSaveFailedHelpMs);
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

// Away from a table, at one before its buy-in, or in a game left at its own stakes.
bool KeysStepIn(StakesState state) {
  return state == StakesState::Idle || state == StakesState::AwaitingBuyIn ||
         state == StakesState::Skipped;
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

bool StakesKeyWouldStep(const Settings& settings, const QuillmoreMainLoop& tracker) {
  return settings.SettingFlag(Setting::Enabled) && KeysStepIn(tracker.state());
}

void ChangeStakesFromKeyboard(Settings& settings, TimedHelp& timedHelp,
                              const QuillmoreMainLoop& tracker, bool up, bool fromController) {
  // Off by a reading after start-up: the keys would change stakes nobody raises.
  if (!settings.SettingFlag(Setting::Enabled)) return timedHelp.Show(kOffText, kKeyHelpMs);
  const StakesState state = tracker.state();
  if (!KeysStepIn(state)) return timedHelp.Show(kGameFollowedText, kKeyHelpMs);
  const MinigameId table = state == StakesState::Idle ? MinigameId::None : tracker.minigame();
  const Setting setting = MultiplierSettingFor(settings, table);
  const bool raisesNothing = RaisesNothing(settings, setting);
  // Down from a value that raises nothing has nowhere to go; up starts the ladder at 1.
  if (raisesNothing && !up) {
    return timedHelp.Show(NotRaisedText(settings, table, setting).c_str(), kKeyHelpMs);
  }
  const std::int32_t current = raisesNothing ? 0 : settings.SettingInt(setting);
  const std::int32_t next = NextStakesStep(current, up);
  ShowStakes(settings, timedHelp, table, next, state == StakesState::Skipped,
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
  if (name == nullptr) return;
  // No number rather than a wrong one: the game will not be raised, and the value says why.
  if (RaisesNothing(settings, setting)) {
    return timedHelp.Show(NotRaisedText(settings, minigame, setting).c_str(), kAnnouncementMs);
  }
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
