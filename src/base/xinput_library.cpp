#include "base/xinput_library.h"

namespace quillmore {

xinput::GetStateFunction LoadXInput() {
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

}  // namespace quillmore
