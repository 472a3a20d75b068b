// Drawing at the scales that are not whole, on the screens that get them:
// 3840 x 2160 at 2.8125 and 1920 x 1080 at 1.40625. Whole slides of the
// verse picture (from the left), the date picture (from the bottom) and a
// strip (from the top), and a verse line's zoom, frame after frame, each
// run starting on a black screen; with the device pixels each frame shows.
#include <benchmark/benchmark.h>

#include <functional>

#include "drawing/text_panel.h"
#include "drawing/transitions.h"
#include "hosts/headless/headless_saver.h"
#include "saver/picture_sequences.h"
#include "saver/timeline.h"

namespace kvelo {
namespace {

struct ScaledSaver : HeadlessSaver {
  // Arguments: the screen's width and height, and the scale in millionths.
  explicit ScaledSaver(const benchmark::State& state)
      : HeadlessSaver(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), {15, 7, 2001}, 7, {"/s"},
                      "/nonexistent/", static_cast<double>(state.range(2)) / 1e6) {
    f.TextLeft = 90;
    f.TextTop = 50;
  }

  void Blacken() {
    TCanvas& screen = f.Surface.Canvas();
    screen.Brush.Color = clBlack;
    screen.FillRect({0, 0, f.ClientWidth(), f.ClientHeight()});
    f.Damage.Clear();
  }
};

// Runs `frame` (true while the transition goes on) once per iteration; a
// transition that has ended starts again on a black screen.
void RunFrames(benchmark::State& state, ScaledSaver& s, const std::function<bool()>& frame) {
  double shown = 0;
  long frames = 0;
  s.Blacken();
  for (auto _ : state) {
    if (!frame()) {
      state.PauseTiming();
      s.Blacken();
      state.ResumeTiming();
      continue;
    }
    ++frames;
    for (int i = 0; i < s.f.Damage.Count(); ++i)
      shown += static_cast<double>(s.f.Damage[i].Width()) * s.f.Damage[i].Height();
    s.f.Damage.Clear();
  }
  state.counters["shown_px/frame"] = frames > 0 ? shown / static_cast<double>(frames) : 0;
}

void BM_VersePictureSlideFromLeft(benchmark::State& state) {
  ScaledSaver s(state);
  s.f.VersePicIndex = 9;  // the tallest verse picture
  NextVersePicture(s.f);
  RunFrames(state, s, [&] { return SlideInFromLeft(StageOf(s.f), s.f, 0, s.f.TextTop); });
}

void BM_DatePictureSlideFromBottom(benchmark::State& state) {
  ScaledSaver s(state);
  s.f.DatIndex = 1;
  NextDatPicture(s.f);
  LoadPanelFromImage(s.f, s.f.datobr);
  RunFrames(state, s, [&] { return SlideInFromBottom(StageOf(s.f), s.f, s.f.TextLeft, s.f.TextTop); });
}

void BM_StripSlideFromTop(benchmark::State& state) {
  ScaledSaver s(state);
  s.f.ListIndex = 1;
  NextListPicture(s.f);
  RunFrames(state, s, [&] { return SlideInFromTop(StageOf(s.f), s.f, 0, 0); });
}

void BM_VerseLineZoom(benchmark::State& state) {
  ScaledSaver s(state);
  SetPanelFont(s.f.Panel, "Times New Roman CE", 18, fsBold | fsItalic, clWhite);
  DrawTextPanel(s.f.Panel, ShortString::FromUtf8("Blahoslavení, kdo hladovějí a žízní po "));
  RunFrames(state, s, [&] { return ZoomIn(StageOf(s.f), s.f, 400, 300); });
}

void Screens(benchmark::internal::Benchmark* b) {
  b->Args({3840, 2160, 2812500})->Args({1920, 1080, 1406250});
}

BENCHMARK(BM_VersePictureSlideFromLeft)->Apply(Screens);
BENCHMARK(BM_DatePictureSlideFromBottom)->Apply(Screens);
BENCHMARK(BM_StripSlideFromTop)->Apply(Screens);
BENCHMARK(BM_VerseLineZoom)->Apply(Screens);

}  // namespace
}  // namespace kvelo
