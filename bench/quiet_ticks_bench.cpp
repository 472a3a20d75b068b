// How often the loop wakes: the turns of a message loop that sleeps through
// quiet ticks, per minute of saver time, against the ticks it runs, over ten
// simulated minutes from the start (the first pass and the cycles after it).
// The figure the running saver's wake-ups per minute cannot go below.
#include <benchmark/benchmark.h>

#include "hosts/headless/headless_saver.h"

namespace kvelo {
namespace {

void BM_LoopTurnsPerMinute(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  constexpr int64_t kMinutes = 10;
  double turns = 0, ticks = 0;
  for (auto _ : state) {
    HeadlessSaver saver(1920 * scale, 1080 * scale, {15, 7, 2001}, 7, {"/s"}, "/nonexistent/", scale);
    saver.host.SkipQuietTicks = true;
    long fired = 0;
    const auto tick = saver.f.Timer1.OnTimer;
    saver.f.Timer1.OnTimer = [&] {
      tick();
      ++fired;
    };
    long woken = 0;
    while (saver.host.Milliseconds() < kMinutes * 60000 && !saver.app.Terminated()) {
      saver.host.Wake(saver.app);
      ++woken;
    }
    turns = static_cast<double>(woken) / kMinutes;
    ticks = static_cast<double>(fired) / kMinutes;
  }
  state.counters["turns_per_min"] = turns;
  state.counters["ticks_per_min"] = ticks;
}
BENCHMARK(BM_LoopTurnsPerMinute)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kvelo
