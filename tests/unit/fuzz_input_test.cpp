// The game fuzzer's seeds carry a scenario's game language through the input's bytes: what the
// writer encodes, the decoder must read back, unknown codes included, or the seeds would start
// their games in another language than the scenarios they come from.
#include <gtest/gtest.h>

#include <cstdint>

#include "../../fuzz/game/encode.h"
#include "../../fuzz/game/input.h"

namespace {

TEST(GameFuzzInput, TheGamesLanguageReadsBackAsWritten) {
  for (const std::int32_t code : {0, 2, 10, 12, 13, 14, 15, -1, -16}) {
    game_fuzz::InputWriter out(std::nullopt, false);
    out.GameLanguage(code);
    const game_fuzz::GameInput input = game_fuzz::DecodeGameInput(out.bytes());
    ASSERT_EQ(input.commands.size(), 1u) << code;
    EXPECT_EQ(input.commands[0].op, game_fuzz::Op::GameLanguage) << code;
    EXPECT_EQ(input.commands[0].value, code);
  }
}

}  // namespace
