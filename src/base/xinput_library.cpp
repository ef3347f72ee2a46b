#include "base/xinput_library.h"

namespace quillmore {
namespace {

xinput::GetStateFunction FindGetState() {
  for (const char* name : xinput::kLibraryNames) {
    const HMODULE library = LoadLibraryA(name);
    if (library == nullptr) continue;
    const FARPROC found = GetProcAddress(library, xinput::kGetStateName);
    if (found == nullptr) return nullptr;
    // Through void (*)(), the type that converts to every other without a warning; the
    // function is then called through its documented type.
    return reinterpret_cast<xinput::GetStateFunction>(reinterpret_cast<void (*)()>(found));
  }
  return nullptr;
}

}  // namespace

xinput::GetStateFunction LoadXInput() {
  static const xinput::GetStateFunction getState = FindGetState();
  return getState;
}

}  // namespace quillmore
