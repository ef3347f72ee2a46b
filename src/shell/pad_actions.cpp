/*
 * Runs the actions bound to controller buttons and holds back the game's own use of the D-pad
 * during a chord. RunButtonActions takes the mask of actions already done in this pass and skips
 * those, so a key and a button pressed together act once. It returns only what it did itself,
 * without the mask it was given.
 */
#include "shell/pad_actions.h"

#include <bit>

#include "host/natives.h"
#include "shell/process.h"
#include "shell/session.h"
#include "shell/settings_reload.h"
#include "stakes/stakes_keys.h"

namespace quillmore {
namespace {

constexpr int kDpadDirections = 4;  // the D-pad's buttons are numbered 0 to 3

}  // namespace

void ChangeStakesByBinding(Process& process, Session& session, bool up, bool fromController) {
  if (StakesKeyWouldStep(session.settings, session.tracker)) LookAtSettingsFile(process, session);
  ChangeStakesFromKeyboard(session.settings, session.texts, session.timedHelp, session.tracker, up,
                           fromController);
}

// CanFire is asked first, so the binding of an action that cannot fire is not looked at.
bool ButtonFires(const Settings& settings, const Pad& pad, KeyAction action) {
  const ButtonBindings& buttons = settings.buttonBindings();
  if (!buttons.CanFire(action)) return false;
  const ButtonBinding& binding = buttons.Of(action);
  return pad.Completes(binding.held, binding.pressed);
}

std::uint32_t RunButtonActions(Process& process, Session& session, std::uint32_t acted) {
  Settings& settings = session.settings;
  std::uint32_t done = 0;
  for (const KeyAction action : {KeyAction::StakesUp, KeyAction::StakesDown}) {
    if ((acted & ActionBit(action)) != 0 || !ButtonFires(settings, session.pad, action)) continue;
    ChangeStakesByBinding(process, session, action == KeyAction::StakesUp, true);
    done |= ActionBit(action);
  }
  if ((acted & ActionBit(KeyAction::Tally)) == 0 &&
      ButtonFires(settings, session.pad, KeyAction::Tally)) {
    process.tally.Show(settings, session.texts, session.timedHelp);
    done |= ActionBit(KeyAction::Tally);
  }
  // The tools' binding can fire only while DevTools is on.
  if ((acted & ActionBit(KeyAction::DevTools)) == 0 &&
      ButtonFires(settings, session.pad, KeyAction::DevTools)) {
    session.devTools.Toggle();
    done |= ActionBit(KeyAction::DevTools);
  }
  return done;
}

void KeepChordPressesFromGame(const Settings& settings, const Pad& pad) {
  const ButtonBindings& buttons = settings.buttonBindings();
  const std::uint32_t holds = pad.held() & buttons.chordHolds();
  if (holds == 0) return;
  // A direction once, however many chords press it.
  std::uint32_t directions = 0;
  for (const KeyAction action :
       {KeyAction::StakesUp, KeyAction::StakesDown, KeyAction::Tally, KeyAction::DevTools}) {
    const ButtonBinding& binding = buttons.Of(action);
    if (!buttons.CanFire(action) || !binding.IsChord()) continue;
    // The table has rows for buttons 0 to 3 only, so this test also keeps the index used below in
    // range.
    if ((holds & PadBit(binding.held)) == 0 || binding.pressed >= kDpadDirections) continue;
    directions |= PadBit(binding.pressed);
  }
  // Takes the lowest set bit each turn: up and left, 0b0101, give row 0, leave 0b0100, then give
  // row 2 and end.
  for (; directions != 0; directions &= directions - 1) {
    const auto direction = static_cast<std::size_t>(std::countr_zero(directions));
    for (const natives::ControlAction& action : natives::kDpadControlActions[direction]) {
      // The game ignores the action for the current frame only, so this has to run again in each
      // pass while the button is held.
      Invoke<void>(natives::kDisableControlAction, 0, action.hash, false);
    }
  }
}

}  // namespace quillmore
