// The library entry point only registers with the host: nothing else is safe under the loader
// lock.
#include "base/keys.h"
#include "host/host.h"
#include "shell/script_main.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == 1) {
    scriptRegister(module, quillmore::ScriptMain);
    keyboardHandlerRegister(quillmore::RecordKeyEvent);
  } else if (reason == 0) {
    scriptUnregister(module);
    keyboardHandlerUnregister(quillmore::RecordKeyEvent);
  }
  return TRUE;
}
