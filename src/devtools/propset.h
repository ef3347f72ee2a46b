// The developer tools' test propset: Z places it in front of the character, Z again removes it.
#pragma once

#include <cstdint>
#include <string>

#include "host/native.h"

namespace quillmore {

void TogglePropset();
// The instance belongs to a session the game has dropped; the next Z places a new one.
void ForgetPlacedPropset();
// Instance handle, or 0 when nothing was placed. May wait for the propset inside the pass.
std::int32_t PlacePropset(const Vector3& position, std::uint32_t propset, float heading);
// x,y,z with six significant digits each, as a default-formatted stream writes them.
std::string FormatPosition(const Vector3& position);

}  // namespace quillmore
