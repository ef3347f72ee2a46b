// The host's eight operations, as the plug-in imports them, routed to the active simulator.
// The stand-in ScriptHookRDR2.dll exports them under the real host's decorated names.
#include "host/host.h"
#include "core/simulator.h"

using sim::Simulator;

extern "C" {

void scriptRegister(HINSTANCE module, ScriptFunction script) {
  if (Simulator* s = Simulator::Active()) s->OnScriptRegister(module, script);
}

void scriptUnregister(HINSTANCE module) {
  if (Simulator* s = Simulator::Active()) s->OnScriptUnregister(module);
}

void scriptWait(std::uint32_t ms) {
  if (Simulator* s = Simulator::Active()) s->OnScriptWait(ms);
}

void keyboardHandlerRegister(KeyboardHandler handler) {
  if (Simulator* s = Simulator::Active()) s->OnKeyboardHandlerRegister(handler);
}

void keyboardHandlerUnregister(KeyboardHandler handler) {
  if (Simulator* s = Simulator::Active()) s->OnKeyboardHandlerUnregister(handler);
}

void nativeInit(std::uint64_t hash) {
  if (Simulator* s = Simulator::Active()) s->OnNativeInit(hash);
}

void nativePush64(std::uint64_t value) {
  if (Simulator* s = Simulator::Active()) s->OnNativePush64(value);
}

std::uint64_t* nativeCall() {
  static std::uint64_t empty[8] = {};
  Simulator* s = Simulator::Active();
  return s ? s->OnNativeCall() : empty;
}

#ifndef _WIN32
// Windows' tick count, on the simulated clock so that key timing can be tested to the ms.
DWORD GetTickCount() {
  const Simulator* s = Simulator::Active();
  return s ? s->game().tickCount : 0;
}
#endif
}
