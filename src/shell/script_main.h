#pragma once

namespace quillmore {

struct Process;  // shell/process.h
struct Session;  // shell/session.h

// The script function the host runs in its script context: start-up, then one pass per frame.
// The host runs it again after a session reload; start-up then builds a new session.
void ScriptMain();

// One pass of the script loop, without the wait that ends it: every step gets its state from
// the process and the session handed here.
void RunScriptPass(Process& process, Session& session) noexcept;

// The plug-in's state for as long as it is loaded. ScriptMain is its user; tools that link the
// plug-in in (the checker's view of its state, tests, benchmarks) look at it here.
Process& PluginProcess();

}  // namespace quillmore
