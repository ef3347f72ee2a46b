// Ctrl-C, SIGTERM and a closed terminal (SIGHUP; a Ctrl-C or a closed console under Windows)
// end a run the way a crash does: one line, the temporary working folder removed, then the process
// ends by the signal, as a shell expects of a program it interrupted.
#pragma once

namespace sim::app {

void InstallInterruptHandlers();

#ifndef _WIN32
// "SIGINT", "SIGTERM", "SIGHUP", or nullptr for another signal.
const char* InterruptName(int signal);
// The line, the tidy-up, and the end by the signal itself; safe in a signal handler.
[[noreturn]] void EndByInterrupt(int signal);
#endif

}  // namespace sim::app
