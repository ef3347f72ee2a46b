// The simulated game: the state that the natives read and change, and what the plug-in put on
// screen or into the player's money, frame by frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The game's name hash: Jenkins one-at-a-time over the lower-cased text.
std::uint32_t NameHash(std::string_view text);

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// One native call as the plug-in made it: raw 64-bit argument slots, result slots, and the
// texts found behind arguments that the native reads as text.
struct CallRecord {
  std::uint64_t frame = 0;
  std::uint64_t hash = 0;
  std::vector<std::uint64_t> args;
  std::array<std::uint64_t, 3> result{};
  std::map<std::size_t, std::string> texts;  // argument index -> text read there
};

enum class ScreenKind { Message, HelpText, TimedHelp, MoneyNotification };

struct ScreenItem {
  ScreenKind kind = ScreenKind::Message;
  std::string text;            // message, help text (markup removed) or timed help text
  std::string markup;          // help text as handed to the game
  std::int32_t displayMs = 0;  // timed help and money notification
  std::int32_t amount = 0;     // money notification, cents as shown
  std::uint32_t colour = 0;    // money notification
  std::uint32_t icon = 0;      // money notification
  std::string iconDictionary;  // money notification
  // help text style in force when it was drawn
  std::array<std::int32_t, 4> rgba{};
  std::array<float, 2> scale{};
  std::int32_t layout = 0;
  float x = 0.0f;
  float y = 0.0f;
};

struct MoneyChange {
  std::uint64_t frame = 0;
  std::int32_t cents = 0;    // positive: added, negative: taken
  std::uint32_t reason = 0;  // hash given with an addition
};

struct GameEvent {
  std::uint32_t type = 0;  // name hash, e.g. of "EVENT_PLAYER_ROBBED_PED"
  std::vector<std::int32_t> data;
};

struct PropsetInstance {
  std::int32_t handle = 0;
  std::uint32_t propset = 0;
  Vec3 position;
  float heading = 0.0f;
};

// One of XInput's four slots, as the game's machine reports it.
struct PadSlot {
  bool connected = false;
  std::uint16_t buttons = 0;  // XInput's wButtons bits
  std::uint8_t leftTrigger = 0;
  std::uint8_t rightTrigger = 0;
};

struct Game {
  // Clocks. The game timer and the Windows tick count advance by frameMs every frame.
  std::uint64_t frame = 0;
  std::int32_t gameTimer = 100000;
  std::int32_t frameMs = 33;
  std::uint32_t tickCount = 50000;
  // The player's local time for GetLocalTime, in milliseconds from 1970-01-01 00:00:00 of the
  // same zone: 2026-12-16 21:04:11 at the start. The native build writes it into the history
  // file, so a run is the same on any machine and day.
  std::int64_t localTimeMs = 1797455051000;

  // The player
  std::int32_t playerCharacter = 0x1F01;
  std::int32_t playerId = 0;
  std::int32_t tiedEntity = 0x1F02;
  std::int32_t money = 0;
  std::int32_t language = 0;  // what GET_CURRENT_LANGUAGE answers: 0 English, 2 German, ...
  Vec3 position{12.5f, -6.25f, 100.0f};
  Vec3 direction{0.0f, 1.0f, 0.0f};
  float heading = 0.0f;
  float groundHeight = 99.5f;

  // Texts the game hashes to a value of the test's choosing instead of NameHash (a hash with
  // its top bit set, say).
  std::map<std::string, std::uint32_t, std::less<>> nameHashOverrides;

  // A native whose every call throws std::runtime_error("simulated failure") into the plug-in
  // (0: none); only the native build, where the plug-in calls the game directly, can use it.
  std::uint64_t throwingNative = 0;

  // Minigames: the answer of the running-minigame query (0 when none runs).
  std::uint64_t runningMinigame = 0;
  // The game's own money notification (kind 7); the plug-in may take it away.
  bool moneyNotificationShowing = false;

  // Developer-tools world
  std::map<std::int32_t, std::int32_t> entitySwitch;
  std::int32_t toolsOffCalls = 0;
  std::int32_t fixedNCalls = 0;
  std::vector<GameEvent> events;  // event group 0, this frame only
  std::uint32_t heldWeapon = NameHash("WEAPON_UNARMED");
  std::int32_t targetedEntity = 0;                  // 0: the player targets nothing
  std::map<std::int32_t, std::int32_t> seatedFlag;  // entity -> "PedSeatedForMinigame"
  // Frames a requested propset needs to become available; negative: never.
  std::int32_t propsetLoadFrames = 0;
  std::map<std::uint32_t, std::int64_t> propsetRequestedAt;  // propset -> frame of first request
  std::set<std::uint32_t> propsetsLoaded;
  std::map<std::int32_t, PropsetInstance> instances;
  std::int32_t nextInstance = 0x3001;
  std::int32_t placementPreparations = 0;

  // What happened in the current frame (cleared at its start) ...
  std::vector<CallRecord> frameCalls;
  // Off: frameCalls keep each call's hash, frame and result but not its arguments and texts,
  // which costs no allocation per call (long runs that only count and order the calls).
  bool recordCallDetails = true;
  std::vector<ScreenItem> frameScreen;
  std::vector<MoneyChange> frameMoney;
  // ... and over the whole run, unless keepHistory is off (long runs).
  bool keepHistory = true;
  std::vector<ScreenItem> screenHistory;
  std::vector<MoneyChange> moneyHistory;

  // The controller. The XInput library the machine has (loaded by this name alone; empty: none),
  // the names the plug-in asked to load in order, and the four slots.
  std::string xinputLibrary = "xinput1_4.dll";
  std::vector<std::string> librariesAsked;
  std::array<PadSlot, 4> pads{};
  // XInputGetState calls of the current frame, per slot, and the control actions the plug-in
  // disabled in it (cleared at its start).
  std::array<std::int32_t, 4> framePadReads{};
  std::vector<std::uint32_t> frameDisabledActions;

  // Another program holds Quillmore.ini open without sharing it: replacing it fails with
  // ERROR_ACCESS_DENIED, as it does on Windows.
  bool settingsFileHeld = false;

  // Faults of the plug-in that the simulator detected: a nested call, an unknown native,
  // a wrong number of arguments, text the game could not read.
  std::vector<std::string> faults;

  // A feed message between its first and last call.
  std::string feedText;
  bool feedPrepared = false;

  // Help-text style set by the style natives for the next draw.
  std::array<std::int32_t, 4> textRgba{};
  std::array<float, 2> textScale{};
  std::int32_t textLayout = 0;
};

}  // namespace sim
