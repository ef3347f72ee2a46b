// Inputs of the game fuzzer that once broke an invariant, replayed through the same decoder,
// game and checks as the fuzzer (fuzz/game/). Each must now play through with every invariant
// holding. Each row runs in a process of its own (ctest), as the plug-in needs.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "../../fuzz/game/describe.h"
#include "../../fuzz/game/input.h"
#include "../../fuzz/game/run.h"
#include "core/working_folder.h"

namespace {

// Replays a table of recorded game inputs and fails as soon as one breaks an invariant, changes
// its meaning or stops early. A row's hexadecimal text goes through FromHex to raw bytes,
// DecodeGameInput turns these into commands, and Describe must give back the row's game text
// before GameRun plays them. The fixture holds a working folder around the test body, created
// before it and given up after it. The row's name has three uses: it is the test's name, the text
// printed for the parameter and part of the folder's name, so it must be unique in the table and
// made of characters a test name allows.
struct Regression {
  const char* name;
  const char* what;   // the fault, and the sound behaviour the input now shows
  const char* bytes;  // the input, in hexadecimal
  // The game the bytes decode to (fuzz/game/describe.h). When the input encoding changes, the
  // bytes mean another game and this no longer matches: make the input anew for this game.
  const char* game;
};

// Adjacent literals join into one string, so a row is four strings however many lines it takes,
// and a missing comma would silently merge two of them. Amounts are in cents. In
// GainNearTheLargestBalance the net win is 100000000 - 500 = 99999500; ten times that on
// 2000000000 is 2999995000, more than the 2147483647 a signed 32-bit balance holds. In
// TimerGoesBackDuringTheWait four jumps of 661088103 and one of 658335591 make 3302688003 ms, past
// 2^31 = 2147483648.
const Regression kRegressions[] = {
    {"MultiplierBelowZero",
     "Multiplier=-3 turned a $5.00 poker win into a $20.00 loss; the game is now skipped and "
     "nothing moves",
     "004d756c7469706c6965723d2d330a0001061027000000010301000102060cfeffff00040206e80300000002"
     "0300000204010002",
     "settings \"Multiplier=-3\\x0A\"\n"
     "set money 10000\n"
     "run frames 2\n"
     "minigame 1\n"
     "run frames 2\n"
     "change money -500\n"
     "run frames 5\n"
     "change money 1000\n"
     "run frames 3\n"
     "minigame 0\n"
     "run frames 3\n"
     "notification 1\n"
     "run frames 3\n"},
    {"GainNearTheLargestBalance",
     "a tenfold blackjack win of $1,000,000 from $20,000,000 wrapped the balance negative; the "
     "add now stops at 2147483647 cents",
     "004d756c7469706c6965723d31300a0001060094357700010302000102060cfeffff0004020600e1f5050002"
     "0300000204010002",
     "settings \"Multiplier=10\\x0A\"\n"
     "set money 2000000000\n"
     "run frames 2\n"
     "minigame 2\n"
     "run frames 2\n"
     "change money -500\n"
     "run frames 5\n"
     "change money 100000000\n"
     "run frames 3\n"
     "minigame 0\n"
     "run frames 3\n"
     "notification 1\n"
     "run frames 3\n"},
    {"MultiplierNoNumberDuringAGame",
     "Multiplier=ten fails the buy-in on every pass for 300 frames: each pass reports it within "
     "the log bound, nothing is paid and the tracker settles once the game ends",
     "004d756c7469706c6965723d74656e0a0001061027000000010303000102060cfeffff0f11000b0300000204"
     "010f0b0007",
     "settings \"Multiplier=ten\\x0A\"\n"
     "set money 10000\n"
     "run frames 2\n"
     "minigame 3\n"
     "run frames 2\n"
     "change money -500\n"
     "run long frames 288\n"
     "run frames 12\n"
     "minigame 0\n"
     "run frames 3\n"
     "notification 1\n"
     "run long frames 192\n"
     "run frames 8\n"},
    {"LeavesTheTableBeforeTheBuyIn",
     "a player who sat at poker and left before any money changed kept the tracker in "
     "AwaitingBuyIn until the money next changed: settings edits were not read, and the next "
     "game, at any table, was measured from the old balance with poker's multiplier; the "
     "tracker is now back in Idle on that pass",
     // found by the fuzzer, minimised
     "0000000103010005030004010005",
     "settings \"\"\n"
     "run frames 2\n"
     "minigame 1\n"
     "run frames 6\n"
     "minigame 0\n"
     "notification 1\n"
     "run frames 6\n"},
    {"TimerJumpsPastItsWrapDuringTheWait",
     "the game timer jumped by more than 2^31 ms between two frames while the tracker waited for "
     "the notification; the plug-in's wrapping measure then reads a wait shorter than 5000 ms, "
     "and the checker, which had added the jumps up, called the tracker stuck. It now measures "
     "the wait as the game timer tells it, as the plug-in does (no game jumps so far)",
     // found by the fuzzer, minimised
     "01000055030102e80300010300000107ffffffff0757575757075757ffff0f",
     "no settings file\n"
     "run frames 86\n"
     "minigame 1\n"
     "change money 3\n"
     "run frames 2\n"
     "minigame 0\n"
     "run frames 2\n"
     "timer jump 1073741823\n"
     "timer jump 391599959\n"
     "timer jump 1073698647\n"
     "run long frames 16\n"},
    {"LossOfTwoToTheThirtyOneGivenBackAtZero",
     "x0 of a loss of 2^31 cents on a balance of -2147482648 moved 2147483647 cents, one short, as "
     "the difference was kept in 32 bits; the 2^31 cents now move in two calls of the money "
     "natives, which carry 32 bits each",
     // found by the game fuzzer
     "00416e6e6f756e63655374616b65733d6f6e5b0a4d756c7469706c6965723d300a000106102700000001033d"
     "000102070301dcdc0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c"
     "0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c000102060cfeffff00030206e803000000010300000204010f00"
     "0000",
     "settings \"AnnounceStakes=on[\\x0AMultiplier=0\\x0A\"\n"
     "set money 10000\n"
     "run frames 2\n"
     "minigame 1\n"
     "run frames 2\n"
     "change money 536870911\n"
     "set money -2147483428\n"
     "remove settings x54\n"
     "run frames 2\n"
     "change money -500\n"
     "run frames 4\n"
     "change money 1000\n"
     "run frames 2\n"
     "minigame 0\n"
     "run frames 3\n"
     "notification 1\n"
     "run long frames 16\n"
     "run frames 1\n"},
    {"TimerGoesBackDuringTheWait",
     "game timer jumps of more than 2^31 ms in all between two frames, while the tracker waited "
     "for the notification, made the wait read negative: the tracker waited on while a second "
     "game was played and ended, and the checker, measuring that game's wait, called it stuck. A "
     "wait that reads negative now ends as a timeout, in the plug-in and the checker alike",
     // found by the game fuzzer
     "456e61626c65643d27000000010301000102060cfeffff00090206456e61620c05640d270000000103010001"
     "02060cfeffff00090206e80300000002030005640d2700000300000002030000670767676767076767676707"
     "6767676707676767670767673d27000000010301000102060cfeffff00090206456e61620c05640d27000000"
     "010301000102060cfeffff00090206e80300000002030005640d270000030000000203000067076767676707"
     "676767670767676767076767676707676767670767676767076767676707010301000102060c0effff000902"
     "06e80300000002030005640d2700000300000002036707676767670767676767076767676707676767670767"
     "676767076767676707676767670204010009",
     "no settings file\n"
     "run frames 1\n"
     "set money 2147483646\n"
     "run frames 2\n"
     "change money -500\n"
     "run frames 10\n"
     "change money 1650552389\n"
     "remove settings\n"
     "key 88 extra 1\n"
     "target 2147483647\n"
     "run frames 2\n"
     "minigame 1\n"
     "run frames 2\n"
     "change money -500\n"
     "run frames 10\n"
     "change money 1000\n"
     "run frames 3\n"
     "minigame 0\n"
     "key 88 extra 1\n"
     "target 2147483647\n"
     "minigame 0\n"
     "run frames 1\n"
     "change money 2147483647\n"
     "run frames 104\n"
     "timer jump 661088103 x4\n"
     "timer jump 658335591\n"
     "run frames 1\n"
     "run frames 2\n"
     "minigame 1\n"
     "run frames 2\n"
     "change money -500\n"
     "run frames 10\n"
     "change money 1650552389\n"
     "remove settings\n"
     "key 88 extra 1\n"
     "target 2147483647\n"
     "run frames 2\n"
     "minigame 1\n"
     "run frames 2\n"
     "change money -500\n"
     "run frames 10\n"
     "change money 1000\n"
     "run frames 3\n"
     "minigame 0\n"
     "key 88 extra 1\n"
     "target 2147483647\n"
     "minigame 0\n"
     "run frames 1\n"
     "change money 2147483647\n"
     "run frames 104\n"
     "timer jump 661088103 x7\n"
     "timer jump 66305\n"
     "set money -6\n"
     "remove settings\n"
     "weapon 151060479\n"
     "change money 1000\n"
     "run frames 3\n"
     "minigame 0\n"
     "key 88 extra 1\n"
     "target 2147483647\n"
     "minigame 0\n"
     "run frames 1\n"
     "change money 2147483544\n"
     "timer jump 661088103 x7\n"
     "change money -2147483647\n"
     "run frames 10\n"},
};

// ctest names each row by this.
void PrintTo(const Regression& row, std::ostream* out) {
  *out << row.name;
}

// Turns two hexadecimal digits at a time into one byte, so "004d" gives the bytes 0x00 and 0x4D.
// The result is a std::string that carries its length, which matters because the inputs contain
// zero bytes and would end at the first of them as C strings.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  // The bound i + 1 < size keeps substr on full pairs: a single digit left at the end is dropped,
  // and an empty text gives no bytes.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    // stoi gives 0 to 255 for a pair, and the cast keeps its eight bits even where char is signed,
    // so "ff" is stored as the byte 0xFF. A pair that does not start as a number makes stoi throw,
    // which fails the test.
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// Gives a row its working folder. The optional lets the folder be made in SetUp, where GetParam
// can be asked for the name, and destroyed at a chosen moment in TearDown, once the outcome is
// known.
class FuzzRegression : public ::testing::TestWithParam<Regression> {
 protected:
  void SetUp() override {
    // The row's name goes into the folder's name, so a folder kept after a failure can be matched
    // to its row.
    folder_.emplace(
        sim::FreshFolder{"quillmore-fuzz-regression-" + std::string(GetParam().name) + "-"});
  }
  // Runs after the test body, also when an ASSERT left it early. By then the body's GameRun is
  // already destroyed, so the folder outlives the game that was played in it.
  void TearDown() override {
    if (HasFailure()) {
      // Keep must come before the reset below, which destroys the folder object; the path is
      // printed here for the same reason.
      folder_->Keep();
      std::cerr << "kept the failed test's folder: " << folder_->path() << "\n";
    }
    folder_.reset();
  }

 private:
  std::optional<sim::WorkingFolder> folder_;
};

// Decodes, compares, plays and counts, in that order: the later checks mean something only if the
// bytes still stand for the recorded game.
TEST_P(FuzzRegression, EveryInvariantHolds) {
  const game_fuzz::GameInput input = game_fuzz::DecodeGameInput(FromHex(GetParam().bytes));
  // An ASSERT, as playing some other game would prove nothing about the fault this row was kept
  // for.
  ASSERT_EQ(game_fuzz::Describe(input), GetParam().game)
      << "the bytes no longer decode to the game they were kept for";
  game_fuzz::GameRun run;
  // Play reports a broken invariant as text, so the empty string is the passing result; the row's
  // description is added to a failure.
  EXPECT_EQ(run.Play(input), "") << GetParam().what;
  // The frames the commands ask for are summed apart from the run. For MultiplierBelowZero that is
  // 2 + 2 + 5 + 3 + 3 + 3 = 18.
  std::uint64_t frames = 0;
  for (const game_fuzz::Command& command : input.commands) {
    // Both kinds of frame command carry their frame count in value, and both have to be counted:
    // MultiplierNoNumberDuringAGame has 288 long frames followed by 12 ordinary ones.
    if (command.op == game_fuzz::Op::RunFrames || command.op == game_fuzz::Op::RunLongFrames) {
      frames += static_cast<std::uint64_t>(command.value);
    }
  }
  // Without this, a run that ended early and reported nothing would pass.
  EXPECT_EQ(run.frames(), frames) << "the input was not played to its end";
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegression, ::testing::ValuesIn(kRegressions),
                         [](const ::testing::TestParamInfo<Regression>& row) {
                           // The generator replaces the default numbering, so a row keeps its test
                           // name when rows are added before it.
                           return std::string(row.param.name);
                         });

}  // namespace
