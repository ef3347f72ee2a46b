// The tally: its texts, the history file's rows read and written, and a game counted in the
// game: the log line after the payout, the row with the player's local time, the key.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "stakes/history_file.h"
#include "stakes/tally.h"
#include "support/stakes_game.h"

namespace {

using quillmore::TallyFigures;

constexpr std::uint32_t kEndKey = 0x23;  // Windows' VK_END, the default TallyKey
using testing_support::StakesTest;

// Figures are given as cents and then the number of games.
struct TextCase {
  TallyFigures session;
  // When false, allTime is not used and both texts must leave out their second half.
  bool keepHistory;
  TallyFigures allTime;
  std::string help;
  std::string log;
};

// Without games the amount is replaced by words, whatever the cents are. The sign has to come from
// the whole amount: -99 cents is 0 whole dollars, and a sign taken from the dollars would be lost.
// The amount of -4294967296 cents does not fit into 32 bits, so the sums must be kept in 64.
TEST(TallyText, SignTwoDecimalsSingularAndNoGamesYet) {
  const TextCase cases[] = {
      {{12000, 7},
       true,
       {-3550, 52},
       "This session: +$120.00 in 7 games. All time: -$35.50 in 52 games.",
       "tally: this session +$120.00 in 7 games, all time -$35.50 in 52 games"},
      {{0, 1},
       true,
       {5, 1},
       "This session: +$0.00 in 1 game. All time: +$0.05 in 1 game.",
       "tally: this session +$0.00 in 1 game, all time +$0.05 in 1 game"},
      {{-99, 2},
       false,
       {},
       "This session: -$0.99 in 2 games.",
       "tally: this session -$0.99 in 2 games"},
      {{0, 0},
       true,
       {0, 0},
       "This session: no games yet. All time: no games yet.",
       "tally: this session no games yet, all time no games yet"},
      {{0, 0},
       true,
       {-4294967296, 90000},
       "This session: no games yet. All time: -$42949672.96 in 90000 games.",
       "tally: this session no games yet, all time -$42949672.96 in 90000 games"},
      {{0, 0}, false, {}, "This session: no games yet.", "tally: this session no games yet"},
  };
  const quillmore::Texts english;
  for (const TextCase& c : cases) {
    // A null pointer, not a pair of zeros, says that no history is kept; zeros would read as no
    // games yet.
    const TallyFigures* allTime = c.keepHistory ? &c.allTime : nullptr;
    quillmore::ScreenText help;
    quillmore::AddTallyText(help, english, c.session, allTime);
    EXPECT_EQ(help.view(), c.help);
    EXPECT_EQ(quillmore::TallyLogLine(c.session, allTime), c.log);
  }
}

// A game holds the minigame, the multiplier, the buy-in, the result, the amount added and the
// balance, in cents. The row has one more column, the total, which is result plus added: 500 and
// 4500 give 50.00.
TEST(HistoryRow, WritesDollarsWithTwoDecimalsAndAMinusAndReadsThemBack) {
  using quillmore::MinigameId;
  struct RowCase {
    quillmore::SettledGame game;
    // SYSTEMTIME lists the day of the week between month and day, so the 3 in the first case is a
    // Wednesday. Neither it nor the milliseconds are written, and 999 ms do not round the second
    // up.
    SYSTEMTIME time;
    std::string row;
  };
  // The last two cases use the ends of the 32-bit range. The smallest value has no positive
  // counterpart in 32 bits, so writing it by negating it first would overflow.
  const RowCase cases[] = {
      {{MinigameId::Poker, 10, 500, 500, 4500, 10500},
       {2026, 12, 3, 16, 21, 4, 11, 0},
       "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,50.00,105.00"},
      {{MinigameId::FiveFingerFillet, 3, 5, -355, -710, 0},
       {2027, 1, 5, 2, 3, 4, 5, 999},
       "2027-01-02 03:04:05,Five finger fillet,3,0.05,-3.55,-7.10,-10.65,0.00"},
      {{MinigameId::Blackjack, 0, 1, -1, 1, 2147483647},
       {2026, 6, 0, 30, 0, 0, 0, 0},
       "2026-06-30 00:00:00,Blackjack,0,0.01,-0.01,0.01,0.00,21474836.47"},
      {{MinigameId::Dominoes, 1, 0, INT32_MIN, 0, 0},
       {2026, 2, 0, 28, 23, 59, 59, 0},
       "2026-02-28 23:59:59,Dominoes,1,0.00,-21474836.48,0.00,-21474836.48,0.00"},
  };
  for (const RowCase& c : cases) {
    const std::string row = quillmore::HistoryRow(c.game, c.time);
    EXPECT_EQ(row, c.row);
    std::int64_t total = 0;
    // Reading the row back yields the total alone, which is what the all-time figure is added up
    // from.
    EXPECT_TRUE(quillmore::ReadHistoryRow(row, total)) << row;
    EXPECT_EQ(total, c.game.total()) << row;
  }
}

// One flaw per line. Column count, full time stamp and the exact minigame name are required, and
// an amount needs digits before the point, at most two after it and no plus sign. The large amount
// is 4294967297 cents, one more than 2 to the power of 32.
TEST(HistoryRow, LinesThatAreNoRowAreRefused) {
  const char* const lines[] = {
      "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,50.00",           // cut off
      "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,50.00,105.00,1",  // a column too many
      "2026-12-16 21:04,Poker,10,5.00,5.00,45.00,50.00,105.00",
      "2026-12-16 21:04:11,poker,10,5.00,5.00,45.00,50.00,105.00",
      "2026-12-16 21:04:11,Chess,10,5.00,5.00,45.00,50.00,105.00",
      "2026-12-16 21:04:11,Poker,ten,5.00,5.00,45.00,50.00,105.00",
      "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,50.000,105.00",
      "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,50.,105.00",
      "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,.50,105.00",
      "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,50;00,105.00",
      "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,-.50,105.00",
      "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,+50.00,105.00",
      "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,42949672.97,105.00",  // beyond 2^32 cents
      "\"2026-12-16 21:04:11\",Poker,10,5.00,5.00,45.00,50.00,105.00",
      "",
  };
  for (const char* line : lines) {
    // The empty line is refused here as a row, though the reader of whole files passes over blank
    // lines without calling them bad.
    std::int64_t total = 0;
    EXPECT_FALSE(quillmore::ReadHistoryRow(line, total)) << line;
  }
}

// Works on real files in a folder of its own, without the simulated game.
class HistoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder, so tests run side by side do not share a
    // file.
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("quillmore-history-") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run may have left when it broke off before TearDown.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    file_ = (folder_ / "Quillmore-history.csv").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Replaces the whole file. Binary mode keeps the line ends as given, and the temporary stream
  // has closed the file when the call returns.
  void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string Read() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  std::string file_;
};

struct ReaderCase {
  const char* name;
  std::string text;
  std::int64_t cents;
  std::int64_t games;
  // Line numbers count from 1 and include the header and blank lines. At most five are named,
  // while badLines counts beyond that.
  std::vector<std::int64_t> namedBadLines;
  std::int64_t badLines;
};

void PrintTo(const ReaderCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kHeader = "time,minigame,multiplier,buy_in,result,added,total,balance\r\n";
// Its total column is 50.00, so each copy adds 5000 cents and one game to the expected sums.
const std::string kRow = "2026-12-16 21:04:11,Poker,10,5.00,5.00,45.00,50.00,105.00\r\n";

class HistoryReaderTest : public ::testing::TestWithParam<ReaderCase> {};

// Whole, and cut into blocks of one byte, so that a line, a line end or the byte-order mark
// split between two blocks reads the same.
TEST_P(HistoryReaderTest, CountsRowsAndNamesTheLinesLeftOut) {
  const ReaderCase& c = GetParam();
  quillmore::HistoryReader whole;
  whole.Read(c.text);
  quillmore::HistoryReader bytes;
  // The view points at the loop variable and is valid for this one call, so the reader has to keep
  // its own copy of an unfinished line.
  for (const char byte : c.text) bytes.Read(std::string_view(&byte, 1));
  for (quillmore::HistoryReader* reader : {&whole, &bytes}) {
    // Finish must be called before the totals are used, because a last line without a line end is
    // still waiting to be counted.
    const quillmore::HistoryTotals& totals = reader->Finish();
    EXPECT_EQ(totals.cents, c.cents);
    EXPECT_EQ(totals.games, c.games);
    EXPECT_EQ(totals.badLines, c.badLines);
    const std::vector<std::int64_t> named(
        totals.firstBadLines.begin(),
        totals.firstBadLines.begin() +
            std::min<std::int64_t>(totals.badLines, quillmore::kNamedBadLines));
    EXPECT_EQ(named, c.namedBadLines);
  }
}

INSTANTIATE_TEST_SUITE_P(
    History, HistoryReaderTest,
    ::testing::Values(
        ReaderCase{"Empty", "", 0, 0, {}, 0}, ReaderCase{"HeaderAlone", kHeader, 0, 0, {}, 0},
        ReaderCase{"AsWritten", kHeader + kRow + kRow, 10000, 2, {}, 0},
        ReaderCase{
            "ByteOrderMarkIsNoLine", "\xEF\xBB\xBF" + kHeader + kRow + "bad\r\n", 5000, 1, {3}, 1},
        // Only before the header: elsewhere the mark is part of a damaged line.
        ReaderCase{"ByteOrderMarkLater", kHeader + "\xEF\xBB\xBF" + kRow, 0, 0, {2}, 1},
        ReaderCase{"SavedByAnEditorWithLfAndNoLastEnd",
                   "time,minigame,multiplier,buy_in,result,added,total,balance\n"
                   "2026-12-16 21:05:11,Dominoes,2,1.00,-3.00,-3.00,-6.00,99.00\n"
                   "2026-12-16 21:06:11,Blackjack,10,1.00,1.00,9.00,10.00,109.00",
                   400,
                   2,
                   {},
                   0},
        ReaderCase{"NoneOneOrTwoDecimals",
                   kHeader + "2026-12-16 21:04:11,Poker,10,5,5,45,50,105\r\n" +
                       "2026-12-16 21:04:12,Poker,10,5.5,-5.5,-49.5,-55.5,50\r\n" +
                       "2026-12-16 21:04:13,Poker,10,5.05,0.05,0.45,0.50,50.5\r\n" +
                       "2026-12-16 21:04:14,Poker,10,5.00,5.00,45.00,50.005,105.00\r\n",
                   5000 - 5550 + 50,
                   3,
                   {5},
                   1},
        ReaderCase{"BlankLinesCountAsLinesButAreNotBad",
                   kHeader + "\r\n\r\n" + "cut off\r\n" + kRow + "2026-12-16 21:07:11,Poker,10,5",
                   5000,
                   1,
                   {4, 6},
                   2},
        ReaderCase{"FiveNamed",
                   kHeader + "a\r\nb\r\n" + kRow + "c\r\nd\r\ne\r\n",
                   5000,
                   1,
                   {2, 3, 5, 6, 7},
                   5},
        ReaderCase{"PastFiveCounted",
                   kHeader + "a\r\n" + kRow + "b\r\nc\r\nd\r\ne\r\nf\r\ng\r\n" + kRow + "h\r\n",
                   10000,
                   2,
                   {2, 4, 5, 6, 7},
                   8}),
    [](const ::testing::TestParamInfo<ReaderCase>& param) {
      // GoogleTest makes this part of the test's name, so the case names are plain letters without
      // spaces.
      return std::string(param.param.name);
    });

// One bad line takes the singular. With nine bad lines and five named, the text says 4 more; with
// exactly five it says nothing of others.
TEST(HistoryBadLines, NamesTheFirstFiveAndCountsTheRest) {
  struct Case {
    std::vector<std::int64_t> named;
    std::int64_t all;
    const char* text;
  };
  const Case cases[] = {
      {{3}, 1, "Quillmore-history.csv: line 3 could not be read and is left out of the totals"},
      {{3, 7},
       2,
       "Quillmore-history.csv: lines 3, 7 could not be read and are left out of the totals"},
      {{3, 7, 9, 12, 15},
       5,
       "Quillmore-history.csv: lines 3, 7, 9, 12, 15 could not be read and are left out of the "
       "totals"},
      {{3, 7, 9, 12, 15},
       9,
       "Quillmore-history.csv: lines 3, 7, 9, 12, 15 and 4 more could not be read and are left "
       "out of the totals"},
  };
  for (const Case& c : cases) {
    quillmore::HistoryTotals totals;
    // Copies into the fixed array, so a case may name no more lines than it holds. The count set
    // below decides how many entries are read.
    std::copy(c.named.begin(), c.named.end(), totals.firstBadLines.begin());
    totals.badLines = c.all;
    EXPECT_EQ(quillmore::BadLinesText(totals), c.text);
  }
}

TEST_F(HistoryFileTest, AMissingFileHoldsNoGamesAndOneThatCannotBeReadSaysWhy) {
  quillmore::HistoryTotals totals;
  // A leftover figure, to show that the call resets the totals instead of adding to them.
  totals.games = 7;
  // No value means no error: a history that does not exist yet is the normal state before the
  // first kept game.
  EXPECT_EQ(quillmore::ReadHistoryTotals(file_.c_str(), totals), std::nullopt);
  EXPECT_EQ(totals.games, 0);

  Write(kHeader + kRow + "bad\r\n");
  // A damaged line is not a failed reading. It is counted in the totals, and the good row beside
  // it still is too.
  EXPECT_EQ(quillmore::ReadHistoryTotals(file_.c_str(), totals), std::nullopt);
  EXPECT_EQ(totals.cents, 5000);
  EXPECT_EQ(totals.badLines, 1);

  std::filesystem::remove(file_);
  std::filesystem::create_directory(file_);  // what another program holding it looks like
  EXPECT_EQ(quillmore::ReadHistoryTotals(file_.c_str(), totals), "access is denied");
  // The call before left one game in the totals; a failed reading must not pass that on as if it
  // came from the file.
  EXPECT_EQ(totals.games, 0);
}

TEST_F(HistoryFileTest, AppendsCreateTheHeaderOnceAndNeverJoinACutOffLine) {
  // The first append finds no file and writes the header before its row; the second finds one and
  // writes its row alone.
  ASSERT_EQ(quillmore::AppendHistoryRow(file_.c_str(), "first"), std::nullopt);
  ASSERT_EQ(quillmore::AppendHistoryRow(file_.c_str(), "second"), std::nullopt);
  EXPECT_EQ(Read(),
            "time,minigame,multiplier,buy_in,result,added,total,balance\r\nfirst\r\nsecond\r\n");

  // A file whose last line broke off, without a line end. The next append has to end that line
  // first, or the new row would be joined to the fragment and both would be lost.
  Write("time,minigame,multiplier,buy_in,result,added,total,balance\r\n2026-12-16 21:07");
  ASSERT_EQ(quillmore::AppendHistoryRow(file_.c_str(), "third"), std::nullopt);
  EXPECT_EQ(Read(),
            "time,minigame,multiplier,buy_in,result,added,total,balance\r\n2026-12-16 "
            "21:07\r\nthird\r\n");

  std::filesystem::remove(file_);
  std::filesystem::create_directory(file_);  // what another program holding it looks like
  EXPECT_EQ(quillmore::AppendHistoryRow(file_.c_str(), "fourth"), "access is denied");
}

// Gives the bytes of the file as they are, or an empty string if it cannot be opened.
std::string HistoryText(const std::filesystem::path& folder) {
  std::ifstream in(folder / "Quillmore-history.csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The row is written with the player's local time, and the tally line follows the payout's last
// line; the key shows the figures for 8000 ms.
TEST_F(StakesTest, ACountedGameIsLoggedKeptWithItsLocalTimeAndShownOnTheKey) {
  Start("Multiplier=10\n");
  // The game ends 500 cents above its start, so at x10 the plug-in adds 9 times 500, which is
  // 4500. The total is 5000 and the balance 10500 + 4500 = 15000.
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 300, 10500, testing_support::Dominoes()));
  // 2027-01-02 03:04:05.000 at the frame that settles.
  game.localTimeMs = 1798859045000 - game.frameMs;
  const std::size_t mark = LogLines().size();
  ShowGameNotification();
  // The payout's lines come first and the tally last, so the figures already include this game.
  EXPECT_EQ(LogLinesSince(mark),
            (std::vector<std::string>{
                "notification detected - overriding with a custom one with the updated sum",
                "added to player's balance: $45.000000",
                "tally: this session +$50.00 in 1 game, all time +$50.00 in 1 game"}));
  EXPECT_EQ(HistoryText(folder),
            "time,minigame,multiplier,buy_in,result,added,total,balance\r\n"
            "2027-01-02 03:04:05,Dominoes,10,3.00,5.00,45.00,50.00,150.00\r\n");

  sim.PressKey(kEndKey);
  ASSERT_TRUE(sim.RunFrames(2));
  const auto shown = ScreenHistory(sim::ScreenKind::TimedHelp);
  // The history spans the whole run, so one entry means the press was answered once and not again
  // in the second frame.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "This session: +$50.00 in 1 game. All time: +$50.00 in 1 game.");
  EXPECT_EQ(shown[0].displayMs, 8000);
}

// A session reload starts the script again, not the session: its games still count, and the
// history, read once, is not counted twice.
TEST_F(StakesTest, ASessionReloadKeepsTheSessionAndReadsTheHistoryOnce) {
  // Written before the start, because the history is read there. It brings one earlier game with a
  // total of -200 cents.
  std::ofstream(folder / "Quillmore-history.csv", std::ios::binary)
      << "time,minigame,multiplier,buy_in,result,added,total,balance\r\n"
         "2026-12-15 20:00:00,Poker,2,1.00,-1.00,-1.00,-2.00,98.00\r\n";
  Start("Multiplier=2\n");
  // A result of 100 at x2 makes 200 for the session; with the earlier -200 the all-time sum is 0
  // in two games.
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 100, 10100));
  ShowGameNotification();
  EXPECT_EQ(LogLines().back(), "tally: this session +$2.00 in 1 game, all time +$0.00 in 2 games");

  sim.ReloadSession();
  ASSERT_TRUE(sim.RunFrame());
  // This game loses 100, doubled to -200, so the session comes back to 0 and all time falls to
  // -200. By now the file also holds the session's first game; reading it again and adding it
  // would show more than 3 games.
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 100, 9900));
  ShowGameNotification();
  EXPECT_EQ(LogLines().back(), "tally: this session +$0.00 in 2 games, all time -$2.00 in 3 games");
  EXPECT_EQ(Plugin().tally.SessionFigures().games, 2);
}

// Opens of Quillmore-history.csv, told by the kernel: an open that writes nothing leaves no
// other trace.
class HistoryOpens {
 public:
  // Non-blocking, so that a read with no events waiting returns at once instead of hanging the
  // test. The watch is on the folder and works even before the file exists.
  explicit HistoryOpens(const std::filesystem::path& folder)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
  }
  ~HistoryOpens() {
    if (fd_ >= 0) close(fd_);
  }
  // The object owns the descriptor; a copy would close it a second time.
  HistoryOpens(const HistoryOpens&) = delete;
  HistoryOpens& operator=(const HistoryOpens&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // Since the last call; the kernel merges an open repeated before it was read.
  int Take() {
    // Empties the queue, so each call starts from a clean slate. As opens can be merged, the
    // result is good for telling none from some, not for an exact number.
    int opens = 0;
    // The bytes are read below as inotify_event structures, so the buffer needs their alignment.
    alignas(inotify_event) std::array<char, 4096> buffer;
    // Ends when nothing is waiting, as the non-blocking read then returns -1.
    for (ssize_t length; (length = read(fd_, buffer.data(), buffer.size())) > 0;) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        // A length of 0 means the event has no name because it concerns the folder itself. The
        // name is padded with zero bytes, so it is compared as a C string.
        if (event->len > 0 && std::string(event->name) == "Quillmore-history.csv") ++opens;
        // Events vary in size: len covers the name with its padding, and the next event begins
        // right behind it.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return opens;
  }

 private:
  int fd_;
};

struct KeepCase {
  const char* name;
  const char* ini;
  bool keep;  // the history is read at start-up and written at the settled game
  const char* tally;
};

void PrintTo(const KeepCase& c, std::ostream* out) {
  *out << c.name;
}

class HistoryKept : public StakesTest, public ::testing::WithParamInterface<KeepCase> {};

// A timed-out and a skipped game are not counted and open no history; the settled game is
// counted, and kept only with KeepHistory on, which also reads the history at start-up.
TEST_P(HistoryKept, OnlyASettledGameCountsAndOnlyKeepHistoryOpensTheFile) {
  const KeepCase& c = GetParam();
  // A row without a header above it is still read, and its total of -2.00 is the start of the
  // all-time figure.
  const std::string earlier = "2026-12-15 20:00:00,Poker,2,1.00,-1.00,-1.00,-2.00,98.00\r\n";
  std::ofstream(folder / "Quillmore-history.csv", std::ios::binary) << earlier;
  // Created after the test has written the file, so that its own open is not counted, and before
  // the start, whose open is the one looked for.
  HistoryOpens opens(folder);
  ASSERT_TRUE(opens.Watching());
  Start(c.ini);
  // Taking the count here also clears it, so the opens of the start-up do not show up in the next
  // check.
  EXPECT_EQ(opens.Take() > 0, c.keep) << "read at start-up";

  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 100, 10200));
  ASSERT_TRUE(PassGameTime(5100));  // no notification: the game times out
  ASSERT_EQ(State(), quillmore::StakesState::Idle);
  ASSERT_NO_FATAL_FAILURE(SitDown(1000));
  // At x10 the buy-in would need $45.00 more, and $5.00 is left.
  game.money = 500;  // a buy-in of $5.00 the player cannot cover ten times over
  ASSERT_TRUE(sim.RunFrame());
  ASSERT_EQ(State(), quillmore::StakesState::Skipped);
  game.runningMinigame = 0;
  ASSERT_TRUE(sim.RunFrames(2));
  EXPECT_EQ(Plugin().tally.SessionFigures().games, 0);
  // Neither the timed-out nor the skipped game may touch the file, even with KeepHistory on.
  EXPECT_EQ(opens.Take(), 0) << "opened in a pass that counted no game";

  // A result of 200 at x10 adds 1800 and makes a total of 2000. All time is therefore 2000 - 200 =
  // 1800 in two games where the history is kept.
  ASSERT_NO_FATAL_FAILURE(FollowGameToNotification(10000, 100, 10200));
  ShowGameNotification();
  EXPECT_EQ(LogLines().back(), c.tally);
  // Asked before HistoryText below, which opens the file itself.
  EXPECT_EQ(opens.Take() > 0, c.keep) << "written at the settled game";
  // No header is put in, as the file already has content; with KeepHistory off it keeps its bytes.
  EXPECT_EQ(
      HistoryText(folder),
      c.keep ? earlier + "2026-12-16 21:04:16,Poker,10,1.00,2.00,18.00,20.00,120.00\r\n" : earlier);
}

INSTANTIATE_TEST_SUITE_P(
    KeepHistory, HistoryKept,
    ::testing::Values(
        KeepCase{"On", "Multiplier=10\n", true,
                 "tally: this session +$20.00 in 1 game, all time +$18.00 in 2 games"},
        KeepCase{"Off", "Multiplier=10\nKeepHistory=0\n", false,
                 "tally: this session +$20.00 in 1 game"},
        KeepCase{"OffInAWord", "Multiplier=10\nKeepHistory=No\n", false,
                 "tally: this session +$20.00 in 1 game"},
        // A typo must not lose the player's record: a value that does not read keeps it.
        KeepCase{"NotReadKeepsIt", "Multiplier=10\nKeepHistory=maybe\n", true,
                 "tally: this session +$20.00 in 1 game, all time +$18.00 in 2 games"}),
    [](const ::testing::TestParamInfo<KeepCase>& param) { return std::string(param.param.name); });

constexpr const char* kCannotWrite =
    "Quillmore cannot write Quillmore-history.csv (is it open in another program?), so this game "
    "is not in it.";

// Each failure is logged; the player is told of the first, and again of one that follows a
// game that was kept, session reloads or not. All time counts only the rows written.
TEST_F(StakesTest, EveryFailedWriteIsLoggedAndSaidAfterTheFirstAndAfterASuccess) {
  const std::filesystem::path file = folder / "Quillmore-history.csv";
  // Already there at the start, so the reading of the history fails as well. That failure is
  // logged but not shown to the player.
  std::filesystem::create_directory(file);  // held by another program
  Start("Multiplier=2\n");
  // Plays one game with the file held or free and returns the lines it logged. Each game wins 100
  // cents at x2, so it adds $2.00 to the session.
  const auto play = [&](bool held) {
    // A file written before may go: the rows it holds are not what this test reads.
    std::filesystem::remove(file);
    // With nothing at the path the plug-in can create the file anew, and the write succeeds.
    if (held) std::filesystem::create_directory(file);
    const std::size_t mark = LogLines().size();
    FollowGameToNotification(10000, 100, 10100);
    ShowGameNotification();
    return LogLinesSince(mark);
  };
  const std::vector<std::string> startUp = LogLines();
  EXPECT_NE(std::find(startUp.begin(), startUp.end(),
                      "cannot read Quillmore-history.csv: access is denied"),
            startUp.end());
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  const char* const tallies[] = {
      "tally: this session +$2.00 in 1 game, all time no games yet",
      "tally: this session +$4.00 in 2 games, all time no games yet",
      "tally: this session +$6.00 in 3 games, all time +$2.00 in 1 game",
      "tally: this session +$8.00 in 4 games, all time +$2.00 in 1 game",
      "tally: this session +$10.00 in 5 games, all time +$2.00 in 1 game",
  };
  // Games one and two fail, three is kept, four and five fail. The player is told at the first,
  // and again at the fourth because a success lies between. The fifth follows a reload and stays
  // silent, so whether the player has been told is remembered across it.
  const bool held[] = {true, true, false, true, true};
  const std::size_t toldAfter[] = {1, 1, 1, 2, 2};
  for (std::size_t played = 0; played < 5; ++played) {
    if (played == 4) {
      sim.ReloadSession();
      ASSERT_TRUE(sim.RunFrame());
    }
    const std::vector<std::string> lines = play(held[played]);
    // An ASSERT that fails inside the helpers leaves only them, so the test has to ask for it
    // here.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), tallies[played]) << "game " << played;
    // Compares two truths: the failure line must stand just before the tally when the file was
    // held, and must not stand there when it was free.
    EXPECT_EQ(lines[lines.size() - 2] == "cannot write Quillmore-history.csv: access is denied",
              held[played])
        << "game " << played;
    EXPECT_EQ(Messages().size(), toldAfter[played]) << "game " << played;
  }
  EXPECT_EQ(Messages(), std::vector<std::string>(2, kCannotWrite));
}

}  // namespace
