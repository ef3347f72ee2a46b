// quillmore-sim's exit statuses, as docs/simulator.md documents them.
#pragma once

namespace sim::app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitExpectationFailed = 1;
inline constexpr int kExitUsage = 2;         // the scenario, the command line or its folder
inline constexpr int kExitPluginFailed = 3;  // crashed, faulted or stopped yielding

// Under --wine the runner adds this to its status, so that the Linux side can tell the runner's
// own statuses from Wine's (Wine ends with 1 when it cannot start a program, 53 when a DLL is
// missing).
inline constexpr int kRunnerStatusBase = 100;

}  // namespace sim::app
