// Where the plug-in's script function runs: its own context that the host resumes once per
// frame and that hands control back at scriptWait. Windows uses fibers, as the real host does;
// elsewhere a thread takes turns with the host.
#pragma once

#include <chrono>
#include <memory>

#include "host/host.h"

// <windows.h> defines an obsolete no-op Yield() macro that would swallow the method below.
#ifdef Yield
#undef Yield
#endif

namespace sim {

enum class ResumeOutcome { Yielded, Returned, Stalled };

class ScriptContext {
 public:
  virtual ~ScriptContext() = default;  // drops the script where it waits, without unwinding it
  // Runs the script until it waits or returns; Stalled when it neither did within the limit.
  virtual ResumeOutcome Resume() = 0;
  // Called by the script (through scriptWait) to hand control back.
  virtual void Yield() = 0;
};

std::unique_ptr<ScriptContext> NewScriptContext(ScriptFunction script,
                                                std::chrono::milliseconds stallLimit);

#ifdef _WIN32
// A script on a fiber cannot be interrupted, so Resume never reports a stall: a watchdog thread
// calls this instead, while the script still runs, and it must end the process. The tool sets
// its own, which reports the stall as a native run does.
using StallEnd = void (*)(std::chrono::milliseconds stallLimit);
void SetStallEnd(StallEnd end);
#endif

}  // namespace sim
