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
#include <vector>

#include "game/input.h"
#include "game/run.h"
#include "plugin_heap.h"
#include "stakes/money.h"

namespace {

#ifdef QUILLMORE_PLANTED_TWICE_THE_MONEY
// A fault planted for the fuzzer's own test (quillmore_fuzz_game_planted, run by
// scripts/fuzz-game.sh): each history row says twice the money the payout moved, in its added
// and total columns, as a plug-in that doubled them would write it. The checker must find it.
void TwiceTheMoney(std::vector<std::string>& rows) {
  for (std::string& row : rows) {
    std::vector<std::string> columns;
    for (std::size_t from = 0;;) {
      const std::size_t comma = row.find(',', from);
      columns.push_back(row.substr(from, comma - from));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    if (columns.size() != 8) continue;  // the header
    for (const std::size_t column : {5, 6}) {
      std::int64_t cents = 0;
      if (quillmore::ParseDecimalDollars(columns[column], cents)) {
        columns[column] = quillmore::DecimalDollars(2 * cents);
      }
    }
    row = columns[0];
    for (std::size_t i = 1; i < columns.size(); ++i) row += "," + columns[i];
  }
}
constexpr game_fuzz::GameRun::RowHook kRowHook = TwiceTheMoney;
#else
constexpr game_fuzz::GameRun::RowHook kRowHook = nullptr;
#endif

}  // namespace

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
  const std::string broken = game_fuzz::GameRun(game_fuzz::PluginHeapBytes, kRowHook).Play(input);
  if (!broken.empty()) {
    std::fprintf(stderr, "\n%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
