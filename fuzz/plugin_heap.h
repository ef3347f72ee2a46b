// The heap the plug-in itself holds: bytes allocated by plug-in code on the script's stack,
// outside the game's native calls, and not yet freed, across every input of the run. The
// simulator's own memory (it keeps the last 4096 composed texts, for one) stays out of it.
#pragma once

#include <cstddef>

namespace game_fuzz {

// Installs the allocation hooks; once, before the first input.
void StartCountingPluginHeap();
std::size_t PluginHeapBytes();

// Set by the script context while the script runs.
void SetScriptRunning(bool running);

}  // namespace game_fuzz
