// The developer tools' on/off switch: off at every start, flipped by F2 while DevTools is on.
#pragma once

#include "base/debug_flag.h"

namespace quillmore {

void ToggleDebugTools();
// A new start of the script (the game reloaded its session) begins like the first one: the
// tools off and no propset of the previous session remembered. Silent: the game has reset
// its own side already.
void ResetDebugTools();

}  // namespace quillmore
