/*
 * Wires up a new session: members are built in declaration order, so the tracker, declared last,
 * receives finished ones.
 */
#include "shell/session.h"

#include "shell/process.h"

namespace quillmore {

Session::Session(Process& process)
    : devTools(player, process.helpText),
      tracker(settings, texts, devTools.flag(), timedHelp, process.helpText, process.tally, pad) {}

}  // namespace quillmore
