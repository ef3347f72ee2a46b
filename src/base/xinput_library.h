// XInput is loaded by name at start-up, never imported: the plug-in must load on a machine
// that has no XInput library, and DllMain must not load libraries under the loader lock.
#pragma once

#include "host/xinput.h"

namespace quillmore {

// The first of xinput1_4.dll, xinput1_3.dll and xinput9_1_0.dll that loads, by the standard
// search order (so a copy in the game folder counts), and its XInputGetState; nullptr when none
// loads or it lacks the function. The first start-up asks, and the Process keeps the answer
// across session reloads.
xinput::GetStateFunction LoadXInput();

}  // namespace quillmore
