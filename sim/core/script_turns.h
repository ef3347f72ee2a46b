// Natively the plug-in's script runs on a thread of its own that takes turns with the host's.
// What the two share outlives the script's context, which the host may drop while the script
// waits (a session reload) or give up while it runs on (a stall): from then on the script is
// never given a turn again and reaches nothing of the simulator.
#pragma once

#include <condition_variable>
#include <mutex>

namespace sim {

struct ScriptTurns {
  std::mutex mutex;
  std::condition_variable changed;
  bool scriptsTurn = false;
  bool finished = false;
  bool abandoned = false;  // dropped or given up: never the script's turn again
  // Held by the script's thread through each host operation it makes (host.cpp), so that the
  // host cannot give the script up halfway through one. Only that thread touches it.
  std::unique_lock<std::mutex> operation;
};

// The turns of the script that runs on the calling thread; nullptr on every other thread (the
// host's, and wherever a script runs on a fiber).
extern thread_local ScriptTurns* ThisThreadsScript;

// Holds an abandoned script at its wait for good; `lock` holds the turns' mutex.
[[noreturn]] inline void ParkForGood(ScriptTurns& turns, std::unique_lock<std::mutex>& lock) {
  for (;;) turns.changed.wait(lock);
}

}  // namespace sim
