#include "plugin_heap.h"

#include <sanitizer/allocator_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace game_fuzz {
namespace {

// The hooks run inside the allocator and may not allocate: a fixed open-addressing table of
// the plug-in's live blocks. The plug-in holds a few hundred; far more is a leak by itself.
constexpr std::size_t kSlots = std::size_t{1} << 16;
constexpr std::size_t kMaxLive = kSlots / 2;

struct Block {
  const volatile void* address;
  std::size_t size;
};
Block Blocks[kSlots];
std::size_t Live = 0;
std::size_t Bytes = 0;
bool ScriptRunning = false;
bool InNative = false;  // the simulated game works for the plug-in

// Set while the game serves a native call, whose allocations are the game's.
struct NativeCallScope {
  NativeCallScope() { InNative = true; }
  ~NativeCallScope() { InNative = false; }
  NativeCallScope(const NativeCallScope&) = delete;
  NativeCallScope& operator=(const NativeCallScope&) = delete;
};

std::size_t Home(const volatile void* address) {
  return (reinterpret_cast<std::uintptr_t>(address) >> 4) * 0x9E3779B97F4A7C15ull >> 48;
}

void OnAllocate(const volatile void* address, std::size_t size) {
  if (!ScriptRunning || InNative || address == nullptr) return;
  if (Live >= kMaxLive) {
    std::fprintf(stderr,
                 "rule \"bounded work\" broken: the plug-in holds more than %zu "
                 "heap blocks\n",
                 kMaxLive);
    std::abort();
  }
  std::size_t slot = Home(address);
  while (Blocks[slot].address != nullptr) slot = (slot + 1) % kSlots;
  Blocks[slot] = {address, size};
  ++Live;
  Bytes += size;
}

// Called for every free of the process: only the plug-in's own code, on the script's stack and
// outside the game's native calls, can free a block of its own, so the table is searched only
// then.
void OnFree(const volatile void* address) {
  if (address == nullptr || Live == 0 || !ScriptRunning || InNative) return;
  std::size_t slot = Home(address);
  while (Blocks[slot].address != address) {
    if (Blocks[slot].address == nullptr) return;  // not the plug-in's
    slot = (slot + 1) % kSlots;
  }
  Bytes -= Blocks[slot].size;
  --Live;
  // Shift the blocks after it back, so every lookup still ends at an empty slot.
  std::size_t hole = slot;
  for (std::size_t next = (slot + 1) % kSlots; Blocks[next].address != nullptr;
       next = (next + 1) % kSlots) {
    const std::size_t home = Home(Blocks[next].address);
    const bool movable =
        hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
    if (movable) {
      Blocks[hole] = Blocks[next];
      hole = next;
    }
  }
  Blocks[hole] = {nullptr, 0};
}

}  // namespace

void StartCountingPluginHeap() {
  __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree);
}

std::size_t PluginHeapBytes() {
  return Bytes;
}

void SetScriptRunning(bool running) {
  ScriptRunning = running;
}

}  // namespace game_fuzz

// The link wraps the plug-in's calls of the native operations (-Wl,--wrap): the simulator's own
// test for its operations counts per thread, and a script dropped at its wait on the fuzzer's
// one thread would leave it counting for good.
extern "C" {
void __real_nativeInit(std::uint64_t hash);
void __real_nativePush64(std::uint64_t value);
std::uint64_t* __real_nativeCall();

void __wrap_nativeInit(std::uint64_t hash) {
  const game_fuzz::NativeCallScope scope;
  __real_nativeInit(hash);
}
void __wrap_nativePush64(std::uint64_t value) {
  const game_fuzz::NativeCallScope scope;
  __real_nativePush64(value);
}
std::uint64_t* __wrap_nativeCall() {
  const game_fuzz::NativeCallScope scope;
  return __real_nativeCall();
}
}
