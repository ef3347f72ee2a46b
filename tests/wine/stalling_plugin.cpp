// A plug-in whose script never waits, built beside the real one: quillmore-sim --wine must
// report its stall as the native tool does, in one line and with status 3.
#include "host/host.h"

namespace {

void NeverWaits() {
  for (volatile bool spin = true; spin;) {
  }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == 1) scriptRegister(module, NeverWaits);
  return TRUE;
}
