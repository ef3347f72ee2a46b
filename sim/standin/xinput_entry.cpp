// A stand-in XInput library for the runner under Wine, built under each of the three names the
// plug-in tries (QUILLMORE_XINPUT_NAME): it loads only when the scenario's machine has XInput
// under its name, and answers XInputGetState from the simulated game's pads.
#include <windows.h>

extern "C" {
__declspec(dllimport) DWORD SimXInputGetState(DWORD slot, void* state);
__declspec(dllimport) int SimXInputLibraryPresent(const char* fileName);

// A refusal makes LoadLibrary fail, as for a DLL the machine does not have.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  return SimXInputLibraryPresent(QUILLMORE_XINPUT_NAME) != 0 ? TRUE : FALSE;
}

__declspec(dllexport) DWORD WINAPI XInputGetState(DWORD slot, void* state) {
  return SimXInputGetState(slot, state);
}
}
