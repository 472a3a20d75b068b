// The day table of kvelo-tool days for 1700-2199 (182,621 lines) and for the
// whole range of years 1-9999, written to nowhere: the listing itself, which
// should take a small part of a second.
#include <benchmark/benchmark.h>

#include "calendar/day_listing.h"
#include "calendar/liturgical_year.h"

namespace kvelo {
namespace {

void BM_ListDays(benchmark::State& state, CivilDate from, CivilDate to) {
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    ListDays(from, to, [&](std::string_view chunk) { bytes += chunk.size(); });
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["days"] = static_cast<double>(DateSerial(to) - DateSerial(from) + 1);
}
BENCHMARK_CAPTURE(BM_ListDays, 1700_2199, CivilDate{1, 1, 1700}, CivilDate{31, 12, 2199})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListDays, 0001_9999, CivilDate{1, 1, 1}, CivilDate{31, 12, 9999})->Unit(benchmark::kMillisecond);

// The church year of one day, which the listing does once a line.
void BM_ComputeLiturgicalDate(benchmark::State& state) {
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ComputeLiturgicalDate(static_cast<Int>(1 + day % 28), static_cast<Int>(1 + day / 28 % 12), 2024));
    ++day;
  }
}
BENCHMARK(BM_ComputeLiturgicalDate);

}  // namespace
}  // namespace kvelo
