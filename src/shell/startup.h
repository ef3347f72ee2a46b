#pragma once

#include "shell/process.h"
#include "shell/session.h"

namespace quillmore {

// Opens the log afresh, builds a new session in the process (releasing the previous one) and
// prepares it for the script loop: the settings read, their watch started, the tally's history
// read. Runs again, from scratch, when the host starts the script anew after a session reload.
Session& RunStartup(Process& process);

}  // namespace quillmore
