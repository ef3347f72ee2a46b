#include "base/debug_flag.h"

namespace quillmore {
namespace {

// Script context only: no lock, no atomic.
bool DebugToolsOn = false;

}  // namespace

bool IsDebugToolsOn() {
  return DebugToolsOn;
}

void SetDebugToolsFlag(bool on) {
  DebugToolsOn = on;
}

}  // namespace quillmore
