// The developer tools' test propset: Z places it in front of the character, Z again removes it.
#pragma once

#include <cstdint>
#include <string>

#include "base/player.h"
#include "host/native.h"

namespace quillmore {

// The propset placed and not yet removed. A session holds one: the instance of a session the
// game has dropped is not remembered, and the next Z places a new one.
class TestPropset {
 public:
  // True when the placement waited frames for the propset.
  bool Toggle(const Player& player);

 private:
  std::int32_t placed_ = 0;  // instance handle, or 0
};

struct Placement {
  std::int32_t instance = 0;  // 0 when nothing was placed
  bool waited = false;        // frames went by inside the pass while the propset loaded
};
// May wait for the propset inside the pass.
Placement PlacePropset(const Vector3& position, std::uint32_t propset, float heading);
// x,y,z with six significant digits each, as a default-formatted stream writes them.
std::string FormatPosition(const Vector3& position);

}  // namespace quillmore
