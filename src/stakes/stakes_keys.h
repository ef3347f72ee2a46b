// Raising and lowering the stakes from the keyboard, between games: the multiplier the next game
// would use moves along a fixed ladder of steps, holds at once and is saved to Quillmore.ini.
#pragma once

#include <cstdint>

#include "config/settings.h"
#include "stakes/tracker.h"
#include "ui/feed.h"
#include "ui/texts.h"

namespace quillmore {

// The ladder 1, 2, 3, 4, 5, 10, 20, 50, 100: up to the smallest step above the value, down to
// the largest below it; at or beyond either end the value stays. A value below 1 counts as 0.
std::int32_t NextStakesStep(std::int32_t value, bool up);

// Whether a stakes key would step now rather than be refused: Quillmore on, and the tracker
// Idle, AwaitingBuyIn or Skipped. Only such a press reads an edited Quillmore.ini first.
bool StakesKeyWouldStep(const Settings& settings, const QuillmoreMainLoop& tracker);

// A press of StakesUpKey (up) or StakesDownKey, or of their buttons (fromController), given what
// the tracker follows now: away from a
// table, at one before its buy-in, or in a game left at its own stakes (the value then counts
// from the next game there). The new value holds in the settings at once and is saved to the
// file they were read from. From a value below 0 or one that does not read, up sets 1 and down
// changes nothing; with Enabled read as off, or while a game's stakes are set, nothing changes.
void ChangeStakesFromKeyboard(Settings& settings, const Texts& texts, TimedHelp& timedHelp,
                              const QuillmoreMainLoop& tracker, bool up,
                              bool fromController = false);

// "Poker stakes: x3. PageUp raises them, PageDown lowers them.", with the keys as bound (the
// buttons, after an input on the controller: "RightThumb+DpadUp raises them, ..."), when
// AnnounceStakes is on and the tracker starts to follow a minigame; with a session loss limit,
// what is left of it or that it is reached. A multiplier below 0 or one that does not read is
// quoted instead: 'Poker stakes: not raised (PokerMultiplier in Quillmore.ini is "-3")'.
void AnnounceTableStakes(const Settings& settings, const Texts& texts, TimedHelp& timedHelp,
                         MinigameId minigame, const Tally& tally, bool namesButtons = false);

}  // namespace quillmore
