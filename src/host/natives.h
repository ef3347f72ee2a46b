// Every game native the plug-in calls, with what the plug-in relies on. Arguments and results
// follow the marshalling of Invoke (host/native.h).
#pragma once

#include "host/native.h"

namespace quillmore::natives {

// Shell and timers
inline constexpr NativeHash kPlayerCharacter =
    0x096275889B8E0EE0;  // () -> handle of the player's character
inline constexpr NativeHash kGameTimer =
    0x4F67E8ECA7D3F667;  // () -> game time in ms; differences are durations

// Names and minigames
inline constexpr NativeHash kNameHash =
    0xFD340785ADF8CFB7;  // (text) -> the game's 32-bit hash, stable per text
inline constexpr NativeHash kRunningMinigame =
    0xDDCEB0F26C89C00F;  // (4) -> 64-bit; equals a minigame name's hash while it runs

// Money and the money notification
// The kind the game gives its money notification, in the two calls that name it.
inline constexpr std::int32_t kMoneyNotificationKind = 7;
inline constexpr NativeHash kIsNotificationShowing =
    0xC17F69E1418CD11F;  // (kind) -> non-zero while the game's money notification shows
inline constexpr NativeHash kPlayerMoney = 0x0C02DABFA3B98176;  // () -> the player's money in cents
// GET_CURRENT_LANGUAGE () -> the game's language: 0 en, 1 fr, 2 de, 3 it, 4 es, 5 pt, 6 pl, 7 ru,
// 8 ko, 9 zh-TW, 10 ja, 11 es-MX, 12 zh-CN; we take any other answer for English.
inline constexpr NativeHash kCurrentLanguage = 0xDB917DA5C6835FCC;
inline constexpr NativeHash kRemoveNotification =
    0xDD1232B332CBB9E7;  // (kind, 1, 1) takes the game's money notification away
inline constexpr NativeHash kComposeText =
    0xFA925AC00EB830B9;  // (format id, format name, values...) -> GameString
inline constexpr NativeHash kShowCashNotification =
    0xB249EBCB30DD88E0;  // (&display, &content, 1) shows the notification the records describe
inline constexpr NativeHash kAddMoney =
    0xBC3422DC91667621;  // (cents, reason hash) adds to the player's money
inline constexpr NativeHash kRemoveMoney =
    0x466BC8769CF26A7A;  // (cents >= 0) takes from the player's money

// Help text
inline constexpr NativeHash kTextColour =
    0x16FA5CE47F184F1E;  // (r, g, b, a) colour of the next text drawn
inline constexpr NativeHash kTextScale =
    0xA1253A3C870B6843;  // (float, float) size of the next text drawn
inline constexpr NativeHash kTextLayout =
    0xBE5261939FBECB8C;  // (0 or 1) layout option of the next text drawn
inline constexpr NativeHash kDrawText =
    0x16794E044C9EFB58;  // (GameString, x, y) draws in the current frame

// Feed messages
inline constexpr NativeHash kFeedText =
    0xFA233F8FE190514C;  // (GameString) first of three calls that post a message
inline constexpr NativeHash kFeedPrepare = 0xE9990552DEC71600;  // () second of the three
inline constexpr NativeHash kFeedPost =
    0xDFF0D417277B41F8;  // () last of the three; the message is on screen
inline constexpr NativeHash kShowTimedHelp =
    0x049D5C615BD38BAD;  // (&display, &content, 1) shows a help text for a time

// Developer tools
inline constexpr NativeHash kEntitySwitch =
    0xA5C38736C426FCB8;  // (entity, 0 or 1) per-entity on/off switch
inline constexpr NativeHash kToolsOffCall =
    0x28A4BD2CEE236E19;  // (5) sent once when the tools are switched off
inline constexpr NativeHash kPlayerId =
    0x217E9DC48139933D;  // () -> player identifier for player queries
inline constexpr NativeHash kPlayerTiedEntity =
    0xB48050D326E9A2F3;  // (player id) -> an entity tied to the player
inline constexpr NativeHash kEventCount =
    0x5CE8DE5909565748;  // (group) -> events queued this frame
inline constexpr NativeHash kEventType =
    0xA85E614430EFF816;  // (group, index) -> event type, a name hash
inline constexpr NativeHash kEventData =
    0x57EC5FA4D4D6AFCA;  // (group, index, &buffer, items) fills the buffer
inline constexpr NativeHash kHeldWeapon =
    0x3A87E44BB9A01D54;  // (character, &weapon, 0, 0, 0) writes the held weapon's hash
inline constexpr NativeHash kTargetUnarmed =
    0xAE663DDD99C8A670;  // (player id, &entity) -> targeting something, unarmed
inline constexpr NativeHash kTargetArmed =
    0xA6817C110B830EAD;  // (player id, &entity) -> targeting something, armed
inline constexpr NativeHash kNamedFlag =
    0xDEF3F1B071ABB197;  // (entity, name) -> the named flag's value
inline constexpr NativeHash kEntityPosition = 0xA86D5F069399F44D;  // (entity, 1, 0) -> position
inline constexpr NativeHash kGroundHeight =
    0x24FA4267BB8D2431;  // (x, y, z, &height, 0) writes a height for x, y
inline constexpr NativeHash kFixedNCall = 0x3A52C59FFB2DEED8;  // (22, 0, 0) the N key's game call
inline constexpr NativeHash kEntityDirection =
    0x2412D9C05BB09B97;  // (entity) -> a direction the entity faces
inline constexpr NativeHash kPreparePlacement =
    0x3B882A96EA77D5B1;  // (x, y, z, 30.0, 0x7FFFFFFF) before a propset is placed
inline constexpr NativeHash kEntityHeading = 0xC230DD956E2F5507;  // (entity) -> heading as a float
inline constexpr NativeHash kRequestPropset =
    0xF3DE57A46D5585E9;  // (propset) asks the game to load it
inline constexpr NativeHash kIsPropsetLoaded =
    0x48A88FC684C55FDC;  // (propset) -> true once it can be placed
inline constexpr NativeHash kCreatePropset =
    0x899C97A1CCE7D483;  // (propset, x, y, z, 0, heading, 0.0, 1, 1) -> instance, 0 for none
inline constexpr NativeHash kReleasePropset =
    0xB1964A83B345B4AB;  // (propset) after creation; the instance stays
inline constexpr NativeHash kDeletePropset =
    0x58AC173A55D9D7B4;  // (instance, 1, 1) removes the instance

// Controls
inline constexpr NativeHash kDisableControlAction =
    0xFE99B66D079CF6BC;  // (control 0, action hash, false) the game ignores the action this frame

// An action of the game's controls, by the name the game hashes (joaat) to its hash.
struct ControlAction {
  const char* name;
  std::uint32_t hash;
};

// The game's actions on each D-pad direction, in its frontend, menu and minigame contexts: what
// a chord's press must keep from the game (at a table, the D-pad steps the table's own bet).
// Indexed by the direction's button number (host/xinput.h: DpadUp 0, DpadDown 1, DpadLeft 2,
// DpadRight 3); no other button has actions of its own kept from the game.
inline constexpr ControlAction kDpadControlActions[4][3] = {
    {{"INPUT_MINIGAME_INCREASE_BET", 0xC7CB8D5F},
     {"INPUT_GAME_MENU_UP", 0x911CB09E},
     {"INPUT_FRONTEND_UP", 0x6319DB71}},
    {{"INPUT_MINIGAME_DECREASE_BET", 0xD3EBF425},
     {"INPUT_GAME_MENU_DOWN", 0x4403F97F},
     {"INPUT_FRONTEND_DOWN", 0x05CA7C52}},
    {{"INPUT_MINIGAME_HELP_PREV", 0xC5F53156},
     {"INPUT_GAME_MENU_LEFT", 0xAD7FCC5B},
     {"INPUT_FRONTEND_LEFT", 0xA65EBAB4}},
    {{"INPUT_MINIGAME_HELP_NEXT", 0x83608AC0},
     {"INPUT_GAME_MENU_RIGHT", 0x65F9EC5B},
     {"INPUT_FRONTEND_RIGHT", 0xDEB34313}},
};

}  // namespace quillmore::natives
