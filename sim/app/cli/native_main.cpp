// quillmore-sim with the plug-in linked in: loading the library is calling its entry point.
#include "app/cli/cli.h"
#include "app/play/playback.h"
#include "check/plugin_state.h"
#include "host/platform.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

int main(int argc, char** argv) {
  sim::app::SetPluginInspector(check::ReadPluginState);
  return sim::app::RunCli(argc, argv, [](std::string&) {
    DllMain(reinterpret_cast<HINSTANCE>(0x180000000ull), 1, nullptr);
    return true;
  });
}
