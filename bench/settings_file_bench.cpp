// Reading Quillmore.ini whatever its lines: a file of 100,000 distinct names and a file of one
// 10 MB line of '=' signs. Besides the time, each reports the most heap it held at once, as a
// multiple of the file's size.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "config/settings.h"
#include "support/counted_new.h"

namespace {

std::string DistinctNames(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Name" + std::to_string(i) + "=1\n";
  return text;
}

void ReadSettingsFile(benchmark::State& run, const std::string& text) {
  const char* fileName = "bench-settings.ini";
  std::ofstream(fileName, std::ios::binary | std::ios::trunc) << text;
  counted_new::ResetPeakBytes();
  const std::uint64_t before = counted_new::HeldBytes();
  quillmore::Settings settings;
  for (auto _ : run) settings.LoadFile(fileName, quillmore::DefaultSettings());
  run.counters["file MB"] = static_cast<double>(text.size()) / 1e6;
  run.counters["peak heap / file"] =
      static_cast<double>(counted_new::PeakBytes() - before) / static_cast<double>(text.size());
}

void DistinctNames100k(benchmark::State& run) {
  ReadSettingsFile(run, DistinctNames(100000));
}

void OneLineOf10MB(benchmark::State& run) {
  ReadSettingsFile(run, std::string(10 * 1000 * 1000, '='));
}

BENCHMARK(DistinctNames100k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OneLineOf10MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
