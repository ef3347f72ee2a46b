#pragma once

#include "stakes/tracker.h"

namespace quillmore {

// Prepares everything the script loop needs; true when all of it ran. Runs again, from scratch,
// when the host starts the script anew after a session reload.
bool RunStartup();

// The one stakes tracker, created by start-up; nullptr before it ran.
QuillmoreMainLoop* StakesTracker();

// False when start-up could not open Quillmore.log: the player is told once.
bool LogWritableAtStartup();

}  // namespace quillmore
