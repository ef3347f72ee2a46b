// The game fuzzer's seeds carry a scenario's game language and Quillmore-texts.ini through the
// input's bytes: what the writer encodes, the decoder must read back, unknown codes and any bytes
// included, or the seeds would start their games in another language or with other texts than
// the scenarios they come from.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

// Whatever encoding the input gave Quillmore.ini, the texts file keeps its own bytes: its
// encoding is the plug-in's to find out.
TEST(GameFuzzInput, TheTextsFileKeepsItsBytes) {
  const std::string texts("\xFF\xFES\0=\0\xE9\x80\r\nStakesAtTable={multiplier}", 36);
  // Quillmore.ini in UTF-16, so a texts file taken as one of its edits would change.
  game_fuzz::InputWriter out(std::string("\xFF\xFEM\0=\0"
                                         "5\0",
                                         8),
                             false);
  out.WriteTexts(texts);
  const game_fuzz::GameInput input = game_fuzz::DecodeGameInput(out.bytes());
  ASSERT_EQ(input.commands.size(), 1u);
  EXPECT_EQ(input.commands[0].op, game_fuzz::Op::WriteTexts);
  EXPECT_EQ(input.commands[0].text, texts);
}

}  // namespace
