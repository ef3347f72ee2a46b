// The simulated game's natives, looked up by hash. The hashes are written out here on their
// own, not taken from the plug-in, so a wrong hash in the plug-in shows as an unknown native.
#pragma once

#include <cstdint>

#include "core/native_call.h"

namespace sim {

using NativeHandler = void (*)(NativeCall&);

struct NativeInfo {
  std::uint64_t hash;
  const char* name;
  NativeHandler handler;
};

// Null for a hash the simulated game does not know.
const NativeInfo* FindNative(std::uint64_t hash);

// The tables of each area, joined by FindNative.
struct NativeTable {
  const NativeInfo* begin;
  const NativeInfo* end;
};
NativeTable PlayerNatives();
NativeTable TextNatives();
NativeTable DevToolNatives();

}  // namespace sim
