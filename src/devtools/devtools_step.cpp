/*
 * One pass of the developer tools. Step first renews the entity switch, then posts robbery events
 * to the feed and looks at what the player targets, and only then reads its own keys: F1 logs a
 * position, Z toggles the test propset, N makes a fixed game call. Its result is true only when
 * the propset toggle reports that it waited.
 */
#include "devtools/devtools.h"

#include <array>
#include <string>

#include "base/keys.h"
#include "config/log.h"
#include "host/name_hash.h"
#include "host/natives.h"
#include "ui/feed.h"

namespace quillmore {
namespace {

constexpr std::int32_t kEventGroup = 0;
constexpr std::int32_t kEventItems = 3;

std::int32_t PlayerId() {
  return Invoke<std::int32_t>(natives::kPlayerId);
}

// Asks for the Z press and drops the answer; Step asks for Z again after InspectTarget, later in
// the same pass.
void DiscardZPress() {
  IsKeyJustPressed(kKeyZ, true);
}

void HoldSwitchOn(const Player& player) {
  Invoke(natives::kEntitySwitch, player.Handle(), 1);
  const auto tied = Invoke<std::int32_t>(natives::kPlayerTiedEntity, PlayerId());
  Invoke(natives::kEntitySwitch, tied, 1);
}

void ReportRobbedPeds() {
  const auto count = Invoke<std::int32_t>(natives::kEventCount, kEventGroup);
  std::array<std::int32_t, 100> data{};  // what the game leaves unwritten reads as 0
  for (std::int32_t i = 0; i < count; ++i) {
    const auto type = Invoke<std::uint32_t>(natives::kEventType, kEventGroup, i);
    if (type != GetNameHash("EVENT_PLAYER_ROBBED_PED")) continue;
    Invoke(natives::kEventData, kEventGroup, i, data.data(), kEventItems);
    const std::string text = "player robbed ped " + std::to_string(data[0]) + " " +
                             std::to_string(data[1]) + " " + std::to_string(data[2]);
    ShowMessage(text.c_str());
  }
}

// Unarmed, the game's yes alone is enough and the flag's value is shown; with any other weapon the
// entity must also be non-zero, and nothing is shown.
void InspectTarget(const Player& player, HelpText& helpText) {
  const std::uint32_t unarmed = GetNameHash("WEAPON_UNARMED");
  std::uint32_t weapon = 0;
  Invoke(natives::kHeldWeapon, player.Handle(), &weapon, 0, 0, 0);
  std::int32_t entity = 0;
  if (weapon == unarmed) {
    if (Invoke<bool>(natives::kTargetUnarmed, PlayerId(), &entity)) {
      helpText.Show(Invoke<std::int32_t>(natives::kNamedFlag, entity, "PedSeatedForMinigame"));
      DiscardZPress();
    }
  } else if (Invoke<bool>(natives::kTargetArmed, PlayerId(), &entity) && entity != 0) {
    DiscardZPress();
  }
}

// Logs the character's x and y with the ground height in place of z; the height stays 0 if the
// game writes none.
void LogPosition(const Player& player) {
  const auto position = Invoke<Vector3>(natives::kEntityPosition, player.Handle(), 1, 0);
  float height = 0.0f;
  Invoke(natives::kGroundHeight, position.x, position.y, position.z, &height, 0);
  WriteLogLine(FormatPosition(Vector3{position.x, position.y, height}));
}

}  // namespace

bool DevTools::Step() {
  HoldSwitchOn(player_);
  ReportRobbedPeds();
  InspectTarget(player_, helpText_);
  if (IsKeyJustPressed(kKeyF1, true)) LogPosition(player_);
  const bool waited = IsKeyJustPressed(kKeyZ, true) && propset_.Toggle(player_);
  if (IsKeyJustPressed(kKeyN, true)) Invoke(natives::kFixedNCall, 22, 0, 0);
  return waited;
}

}  // namespace quillmore
