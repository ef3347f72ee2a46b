#pragma once

#include <memory>

#include "shell/executable.h"

namespace quillmore {

// Prepares everything the script loop needs; true when all of it ran. Runs again, from scratch,
// when the host starts the script anew after a session reload.
bool RunStartup();

// The one stakes tracker, created by start-up.
Executable* StakesTracker();

}  // namespace quillmore
