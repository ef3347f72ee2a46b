/*
 * Times repeated reads of a generated history file and compares their mean with a limit. The file
 * is written once before the timed loop and removed right after it, ahead of the checks, so the
 * early return does not leave it behind. A misread skips the run with an error, while a correct
 * but slow read is reported through the caller's list.
 */
#include "history_read.h"

#include <cstdio>
#include <ctime>

#include "config/minigames.h"
#include "stakes/history_file.h"

namespace bench {
namespace {

// Rows as the plug-in writes them, of all four minigames, gains and losses.
void WriteHistory(int rows) {
  std::FILE* file = std::fopen(quillmore::kHistoryFileName, "wb");
  if (file == nullptr) return;
  std::fputs("time,minigame,multiplier,buy_in,result,added,total,balance\r\n", file);
  for (int i = 0; i < rows; ++i) {
    // i % 7 - 3 runs from -3 to 3, so row 0 loses 3702 cents, row 3 breaks even and row 6 gains
    // 3702.
    const quillmore::Cents delta = (i % 7 - 3) * 1234;
    const quillmore::MinigameId minigame =
        quillmore::kMinigames[static_cast<std::size_t>(i) % quillmore::kMinigameCount].id;
    const quillmore::SettledGame game{minigame, 10, 500 + i % 100, delta, 9 * delta, 1000000 + i};
    // Row 3661 is stamped 21:01:01; the stamps start over every 3600 rows.
    const SYSTEMTIME time{
        2026, 12, 3, 16, 21, static_cast<WORD>(i / 60 % 60), static_cast<WORD>(i % 60), 0};
    const std::string row = quillmore::HistoryRow(game, time) + "\r\n";
    std::fwrite(row.data(), 1, row.size(), file);
  }
  std::fclose(file);
}

}  // namespace

void HistoryRead(benchmark::State& run, std::vector<std::string>& failures) {
  WriteHistory(kHistoryRows);
  quillmore::HistoryTotals totals;
  bool read = true;
  // Processor time, as the other figures: the machine is shared, and waiting for it is not
  // the plug-in's cost.
  std::clock_t spent = 0;
  for (auto _ : run) {
    const std::clock_t start = std::clock();
    // The call stands left of && so that it runs on every iteration, even after a failure; one
    // failure keeps read false.
    read = !quillmore::ReadHistoryTotals(quillmore::kHistoryFileName, totals) && read;
    spent += std::clock() - start;
    benchmark::DoNotOptimize(totals);
  }
  std::remove(quillmore::kHistoryFileName);
  if (!read || totals.games != kHistoryRows || totals.badLines != 0) {
    run.SkipWithError("the rows written did not read back");
    return;
  }
  run.counters["rows"] = kHistoryRows;
  // 0.1 s of processor time over 4 iterations gives 25 ms.
  const double meanMs =
      1000.0 * static_cast<double>(spent) / CLOCKS_PER_SEC / static_cast<double>(run.iterations());
  if (meanMs > kHistoryReadLimitMs) {
    failures.push_back("reading " + std::to_string(kHistoryRows) + " history rows took " +
                       std::to_string(meanMs) + " ms, more than " +
                       std::to_string(kHistoryReadLimitMs));
  }
}

}  // namespace bench
