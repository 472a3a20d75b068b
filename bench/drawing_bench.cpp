// Headless drawing speed: ticks of the first pass on a 1920 x 1080 screen
// (a verse of three lines zooming in, its reference, the hatch wipe), and
// single zoom and slide frames. Counts heap allocations per tick too: once
// a panel has its size, a tick should allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "drawing/text_panel.h"
#include "drawing/transitions.h"
#include "drawing/verse_layout.h"
#include "hosts/headless/headless_saver.h"
#include "saver/timeline.h"

// The counting operator new below pairs with free(); GCC cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kvelo {
namespace {

struct Saver : HeadlessSaver {
  Saver() : HeadlessSaver(1920, 1080, {15, 7, 2001}, 7, {"/s"}, "/nonexistent/") {}
};

const char* kThreeLines =
    "Blahoslavení, kdo hladovějí a žízní po spravedlnosti, neboť oni budou nasyceni. Blahoslavení milosrdní, "
    "neboť oni dojdou milosrdenství. /Matouš 5:6-7";

// One tick of the verse step, then of the wipe, over and over.
void BM_FirstPassTick(benchmark::State& state) {
  Saver s;
  s.f.TextLeft = 90;
  s.f.TextTop = 50;
  const ShortString verse = ShortString::FromUtf8(kThreeLines);
  bool wiping = false;
  long ticks = 0, allocated_in_ticks = 0;
  for (auto _ : state) {
    const long before = allocations.load(std::memory_order_relaxed);
    s.f.Step = 40;
    if (!wiping) {
      HoldStep(s.f, ShowVerse(StageOf(s.f), s.f, s.f, verse));
      if (s.f.Step == 40 && !s.f.RefPending && s.f.LineNo == 0 && s.f.Busy == 0) wiping = true;
    } else {
      HoldStep(s.f, HatchWipe(StageOf(s.f), s.f, s.f.TextLeft, s.f.TextTop, s.f.TextRight, s.f.TextBottom));
      if (s.f.Busy == 0) wiping = false;
    }
    s.host.Present(s.f);
    if (ticks++ > 400) allocated_in_ticks += allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
  state.counters["allocs/tick"] =
      ticks > 400 ? static_cast<double>(allocated_in_ticks) / static_cast<double>(ticks - 400) : 0;
}
BENCHMARK(BM_FirstPassTick);

void BM_ZoomInFrame(benchmark::State& state) {
  Saver s;
  SetPanelFont(s.f.Panel, "Times New Roman CE", 18, fsBold | fsItalic, clWhite);
  DrawTextPanel(s.f.Panel, ShortString::FromUtf8("Blahoslavení, kdo hladovějí a žízní po "));
  for (auto _ : state) {
    HoldStep(s.f, ZoomIn(StageOf(s.f), s.f, 400, 300));
    if (s.f.Busy == 0) HoldStep(s.f, ZoomIn(StageOf(s.f), s.f, 400, 300));
  }
  state.counters["panel"] = s.f.Panel.Width();
}
BENCHMARK(BM_ZoomInFrame);

void BM_SlideFrame(benchmark::State& state) {
  Saver s;
  s.f.VersePicIndex = 9;  // the tallest verse picture
  ClearPanel(s.f.Panel, 80, 156);
  for (auto _ : state) {
    HoldStep(s.f, SlideInFromLeft(StageOf(s.f), s.f, 800, 300));
    if (s.f.Busy == 0) HoldStep(s.f, SlideInFromLeft(StageOf(s.f), s.f, 800, 300));
  }
}
BENCHMARK(BM_SlideFrame);

// A whole run of the saver through the timeline, a minute of saver time.
void BM_SaverMinute(benchmark::State& state) {
  for (auto _ : state) {
    Saver s;
    s.Tick(2000);
  }
  state.counters["ticks/s"] =
      benchmark::Counter(2000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SaverMinute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelo
