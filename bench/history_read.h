// Reading Quillmore-history.csv at start-up, measured at 100,000 rows.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

inline constexpr int kHistoryRows = 100000;
inline constexpr double kHistoryReadLimitMs = 50.0;

// Writes the rows into the working folder, then reads them as start-up does; a mean read over
// the limit is added to `failures`.
void HistoryRead(benchmark::State& run, std::vector<std::string>& failures);

}  // namespace bench
