// The stand-in host's entry for the runner: the same command-line tool as the native one, with
// the real Quillmore.asi loaded the way the game loads it.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "app/cli/cli.h"

namespace {

// Quillmore.asi beside the runner, unless QUILLMORE_ASI names another file.
std::string PluginPath() {
  if (const char* path = std::getenv("QUILLMORE_ASI"); path != nullptr && *path != '\0')
    return path;
  char exe[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string folder(exe, length);
  const std::size_t slash = folder.find_last_of("\\/");
  folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
  return folder + "\\Quillmore.asi";
}

std::string LoadFailure(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "the file is missing";
    case ERROR_MOD_NOT_FOUND:
      return "a DLL it needs is missing";
    case ERROR_BAD_EXE_FORMAT:
      return "it is not a 64-bit Windows DLL";
    case ERROR_DLL_INIT_FAILED:
      return "its DllMain failed";
    default:
      break;
  }
  return "Windows could not load it";
}

}  // namespace

extern "C" int SimulatorMain(int argc, char** argv) {
  const std::string path = PluginPath();
  return sim::app::RunCli(argc, argv, [path](std::string& error) {
    if (LoadLibraryA(path.c_str()) != nullptr) return true;
    const DWORD code = GetLastError();
    error =
        "cannot load " + path + ": " + LoadFailure(code) + " (error " + std::to_string(code) + ")";
    return false;
  });
}
