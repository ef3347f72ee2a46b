#pragma once

#include "stakes/tracker.h"

namespace quillmore {

// Prepares everything the script loop needs; true when all of it ran. Runs again, from scratch,
// when the host starts the script anew after a session reload.
bool RunStartup();

namespace startup_detail {
// Owned by start-up; here so that the pass reaches the tracker without a call.
extern QuillmoreMainLoop* TrackerPointer;
}  // namespace startup_detail

// The one stakes tracker, created by start-up; nullptr before it ran.
inline QuillmoreMainLoop* StakesTracker() {
  return startup_detail::TrackerPointer;
}

// False when start-up could not open Quillmore.log: the player is told once.
bool LogWritableAtStartup();

}  // namespace quillmore
