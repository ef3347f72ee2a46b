// The whole plug-in under the fuzzer: each input is a settings file and a sequence of frames
// with what the game does between them (fuzz/game/input.h). After every frame the rules of the
// one checker (check/checker.h) must hold; the first that breaks stops the run with its line.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/input.h"
#include "game/run.h"
#include "plugin_heap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Quillmore.ini and Quillmore.log live in the working folder: give the run one of its own.
  std::string folder =
      (std::filesystem::temp_directory_path() / "quillmore-game-fuzz-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) std::abort();
  std::filesystem::current_path(folder);
  game_fuzz::StartCountingPluginHeap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const game_fuzz::GameInput input =
      game_fuzz::DecodeGameInput(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string broken = game_fuzz::GameRun(game_fuzz::PluginHeapBytes).Play(input);
  if (!broken.empty()) {
    std::fprintf(stderr, "\n%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
