// Within a frame the timeline prints what happened in the order it happened: log lines, what
// was shown and money moved, as the plug-in itself did them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "config/version.h"

namespace {

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lines under a frame's header, up to the blank line that ends its block.
std::vector<std::string> FrameLines(const std::string& timeline, int frame) {
  std::vector<std::string> lines;
  const std::size_t header = timeline.find("\nframe " + std::to_string(frame) + " ");
  if (header == std::string::npos) return lines;
  std::istringstream block(timeline.substr(timeline.find('\n', header + 1) + 1));
  for (std::string line; std::getline(block, line) && !line.empty();) lines.push_back(line);
  return lines;
}

TEST(TimelineOrder, PrintsAFramesLinesInTheOrderTheyHappened) {
  const cli_run::Outcome outcome =
      cli_run::Play(ReadFile(QUILLMORE_ORDER_SCENARIO), {}, cli_run::RealPlugin());
  ASSERT_EQ(outcome.status, 0) << outcome.err;

  // The key was polled by the first pass, after start-up wrote its lines.
  EXPECT_EQ(FrameLines(outcome.out, 1),
            (std::vector<std::string>{
                std::string("  log         Quillmore - ") + quillmore::kVersion,
                "  log         if you want to report an issue, please attach this file's contents.",
                "  log         " + std::string(75, '='),
                "  log         loading settings file: Quillmore.ini",
                "  log         settings file loaded",
                "  log         initialization completed, took: 0ms",
                "  message     Debug tools ON",
            }))
      << outcome.out;

  // The payout: the game's notice goes, a line, the plug-in's notice, the money, a line; then
  // the tally's line and the row it kept.
  EXPECT_EQ(FrameLines(outcome.out, 21),
            (std::vector<std::string>{
                "  game        the game's money notification shows",
                "  notice      the game's money notification is taken away",
                "  log         notification detected - overriding with a custom one with the "
                "updated sum",
                "  notice      money notification $50.00 in 0x067FA8F3 for 1000 ms",
                "  money       +$45.00 added by the plug-in (ADD_REASON_DEFAULT)",
                "  log         added to player's balance: $45.000000",
                "  log         tally: this session +$50.00 in 1 game, all time +$50.00 in 1 game",
                "  history     Poker,10,5.00,5.00,45.00,50.00,150.00",
            }))
      << outcome.out;
}

}  // namespace
