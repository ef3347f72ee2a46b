#include "stakes/stakes_keys.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "config/log.h"
#include "config/settings_save.h"
#include "stakes/game_multiplier.h"
#include "stakes/loss_limit.h"
#include "stakes/minigame_names.h"
#include "ui/screen_text.h"
#include "ui/utf8_cut.h"

namespace quillmore {
namespace {

constexpr std::array<std::int32_t, 9> kSteps = {1, 2, 3, 4, 5, 10, 20, 50, 100};
constexpr std::int32_t kKeyHelpMs = 3000;
constexpr std::int32_t kSaveFailedHelpMs = 5000;
constexpr std::int32_t kAnnouncementMs = 5000;
// The player's own text, quoted back: enough to recognise it, never a screenful.
constexpr std::size_t kQuotedCharacters = 40;
// A multiplier no game would be raised by: one below 0 or one that does not read.
bool RaisesNothing(const Settings& settings, Setting setting) {
  return settings.IsUnreadable(setting) || settings.SettingInt(setting) < 0;
}

// "Poker stakes: not raised (PokerMultiplier in Quillmore.ini is "-3")": nothing after it,
// since neither the keys nor a loss limit mean anything until the value reads.
void AddNotRaised(ScreenText& text, const Settings& settings, const Texts& texts, MinigameId table,
                  Setting setting) {
  const char* name = MinigameScreenName(texts, table);
  const std::string value = settings.GetText(SettingName(setting));
  const std::string_view written(value);
  text.Add(
      texts, name != nullptr ? TextId::StakesNotRaisedAtTable : TextId::StakesNotRaisedAway,
      {{Placeholder::Minigame, name != nullptr ? name : ""},
       {Placeholder::Setting, SettingName(setting)},
       {Placeholder::Value, written.substr(0, FirstCharactersBytes(written, kQuotedCharacters))}});
}

// skipped: the game at this table goes on at its own stakes, so the value counts from the next.
// While the loss limit is reached no next game is raised either, so the text says that alone.
void ShowStakes(const Settings& settings, const Texts& texts, TimedHelp& timedHelp,
                MinigameId table, std::int32_t value, bool skipped, bool limitReached) {
  // The multiplier still changes while the limit is reached: it holds once the limit is lifted.
  const NumberText multiplier(value);
  TextId id = TextId::StakesAway;
  if (MinigameDisplayName(table) != nullptr) {
    id = limitReached ? TextId::StakesAtTableSentence
                      : (skipped ? TextId::StakesFromNextGame : TextId::StakesAtTable);
  } else if (AnyOwnMultiplier(settings)) {
    id = limitReached ? TextId::StakesAwayOwnKeptSentence : TextId::StakesAwayOwnKept;
  } else if (limitReached) {
    id = TextId::StakesAwaySentence;
  }
  const char* name = MinigameScreenName(texts, table);
  ScreenText text;
  text.Add(texts, id,
           {{Placeholder::Minigame, name != nullptr ? name : ""},
            {Placeholder::Multiplier, multiplier.view()}});
  if (limitReached) text.Add(texts, TextId::LossLimitReached);
  timedHelp.Show(text.c_str(), kKeyHelpMs);
}

// A failed save answers for the key press: its text takes the place of the press's own.
void Save(Settings& settings, const Texts& texts, TimedHelp& timedHelp, Setting setting,
          std::int32_t value) {
  const std::optional<std::string> failure =
      SaveSetting(settings, kSettingsFileName, SettingName(setting), std::to_string(value));
  if (!failure) return;
  const NumberText multiplier(value);
  ScreenText text;
  text.Add(texts, TextId::SaveFailed, {{Placeholder::Multiplier, multiplier.view()}});
  timedHelp.ReplaceLast(text.c_str(), kSaveFailedHelpMs);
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

void ChangeStakesFromKeyboard(Settings& settings, const Texts& texts, TimedHelp& timedHelp,
                              const QuillmoreMainLoop& tracker, bool up, bool fromController) {
  // Off by a reading after start-up: the keys would change stakes nobody raises.
  if (!settings.SettingFlag(Setting::Enabled)) {
    return timedHelp.Show(texts.Template(TextId::QuillmoreOff), kKeyHelpMs);
  }
  const StakesState state = tracker.state();
  if (!KeysStepIn(state)) {
    return timedHelp.Show(texts.Template(TextId::StakesSetForGame), kKeyHelpMs);
  }
  const MinigameId table = state == StakesState::Idle ? MinigameId::None : tracker.minigame();
  const Setting setting = MultiplierSettingFor(settings, table);
  const bool raisesNothing = RaisesNothing(settings, setting);
  // Down from a value that raises nothing has nowhere to go; up starts the ladder at 1.
  if (raisesNothing && !up) {
    ScreenText text;
    AddNotRaised(text, settings, texts, table, setting);
    return timedHelp.Show(text.c_str(), kKeyHelpMs);
  }
  const std::int32_t current = raisesNothing ? 0 : settings.SettingInt(setting);
  const std::int32_t next = NextStakesStep(current, up);
  ShowStakes(settings, texts, timedHelp, table, next, state == StakesState::Skipped,
             LossLimitCents(settings) > 0 && tracker.tally().lossLimit().reached());
  if (next == current) return;
  settings.SetText(SettingName(setting), std::to_string(next));
  WriteLogLine(std::string(SettingName(setting)) + " set to " + std::to_string(next) +
               (fromController ? " from the controller" : " from the keyboard"));
  Save(settings, texts, timedHelp, setting, next);
}

void AnnounceTableStakes(const Settings& settings, const Texts& texts, TimedHelp& timedHelp,
                         MinigameId minigame, const Tally& tally, bool namesButtons) {
  if (!settings.SettingFlag(Setting::AnnounceStakes)) return;
  const char* name = MinigameScreenName(texts, minigame);
  const Setting setting = MultiplierSettingFor(settings, minigame);
  if (name == nullptr) return;
  ScreenText text;
  // No number rather than a wrong one: the game will not be raised, and the value says why.
  if (RaisesNothing(settings, setting)) {
    AddNotRaised(text, settings, texts, minigame, setting);
    return timedHelp.Show(text.c_str(), kAnnouncementMs);
  }
  const NumberText multiplier(settings.SettingInt(setting));
  text.Add(texts, TextId::StakesAtTableSentence,
           {{Placeholder::Minigame, name}, {Placeholder::Multiplier, multiplier.view()}});
  const BindingNames names = namesButtons ? ButtonNames(settings) : KeyNames(settings);
  if (!names.raise.empty() && !names.lower.empty()) {
    text.Add(texts, TextId::KeysRaiseLower,
             {{Placeholder::Raise, names.raise}, {Placeholder::Lower, names.lower}});
  } else if (!names.raise.empty()) {
    text.Add(texts, TextId::KeyRaises, {{Placeholder::Raise, names.raise}});
  } else if (!names.lower.empty()) {
    text.Add(texts, TextId::KeyLowers, {{Placeholder::Lower, names.lower}});
  }
  AddLimitAnnouncement(text, texts, LossLimitCents(settings), tally.SessionFigures().cents,
                       tally.lossLimit().reached());
  timedHelp.Show(text.c_str(), kAnnouncementMs);
}

}  // namespace quillmore
