/*
 * Places the test propset ahead of the character, or removes the one already placed. Toggle works
 * out the point and heading, PlacePropset loads and creates, and the instance handle it returns
 * decides what the next press does. Point and heading go to the log whether or not the placement
 * succeeded.
 */
#include "devtools/propset.h"

#include <cstdio>
#include <sstream>

#include "base/game_timer.h"
#include "config/log.h"
#include "host/name_hash.h"
#include "host/natives.h"

namespace quillmore {
namespace {

constexpr const char* kTestPropset = "pg_mp_possecamp_tent_bounty06x";
constexpr float kDistanceAhead = 5.0f;
constexpr float kTurn = 90.0f;
constexpr std::int32_t kLoadWaitMs = 2000;

}  // namespace

std::string FormatPosition(const Vector3& position) {
  std::ostringstream text;
  text << position.x << ',' << position.y << ',' << position.z;
  return text.str();
}

Placement PlacePropset(const Vector3& position, std::uint32_t propset, float heading) {
  Placement placement;
  Invoke(natives::kRequestPropset, propset);
  const std::int32_t start = ReadGameTimer();
  // Each turn hands a frame back to the game so that loading can go on. The limit is strict: at
  // 2000 ms it still waits, at 2001 ms it gives up.
  while (!Invoke<bool>(natives::kIsPropsetLoaded, propset)) {
    const auto waited = static_cast<std::int32_t>(GameTimeBetween(start, ReadGameTimer()));
    if (waited > kLoadWaitMs) break;
    Invoke(natives::kRequestPropset, propset);
    scriptWait(0);
    placement.waited = true;
  }
  // Asked again because the loop also ends on the time limit.
  if (Invoke<bool>(natives::kIsPropsetLoaded, propset)) {
    placement.instance = Invoke<std::int32_t>(natives::kCreatePropset, propset, position.x,
                                              position.y, position.z, 0, heading, 0.0f, 1, 1);
    Invoke(natives::kReleasePropset, propset);
  } else {
    WriteLogLine("failed to load propset: " + std::to_string(static_cast<std::int32_t>(propset)));
  }
  return placement;
}

bool TestPropset::Toggle(const Player& player) {
  if (placed_ != 0) {
    Invoke(natives::kDeletePropset, placed_, 1, 1);
    placed_ = 0;
    return false;
  }
  const auto direction = Invoke<Vector3>(natives::kEntityDirection, player.Handle());
  const auto position = Invoke<Vector3>(natives::kEntityPosition, player.Handle(), 1, 0);
  // With the character at (10, 20, 3) facing (0, 1, 0), the point is (10, 25, 3).
  const Vector3 point{position.x + direction.x * kDistanceAhead,
                      position.y + direction.y * kDistanceAhead,
                      position.z + direction.z * kDistanceAhead};
  Invoke(natives::kPreparePlacement, point.x, point.y, point.z, 30.0f, 0x7FFFFFFF);
  const float heading = Invoke<float>(natives::kEntityHeading, player.Handle()) + kTurn;
  const std::uint32_t propset = GetNameHash(kTestPropset);
  const Placement placement = PlacePropset(point, propset, heading);
  // Stays 0 after a failed load, so the next Z tries again instead of deleting.
  placed_ = placement.instance;
  WriteLogLine(FormatPosition(point));
  char headingText[64];
  std::snprintf(headingText, sizeof headingText, "%f", static_cast<double>(heading));
  WriteLogLine(headingText);
  return placement.waited;
}

}  // namespace quillmore
