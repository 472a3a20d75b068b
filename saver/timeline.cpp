// The timeline: one tick advances Step and runs its row of the step table
// (saver/step_table.*). An action that needs many ticks sets Busy and
// lowers Step on every tick it still has work, so the next tick's increment
// dispatches the same step. Step 40 also waits (with Busy 0) while the verse
// choice of step 2 waits for a verse file that a worker still reads.
#include "saver/timeline.h"

#include <algorithm>

#include "saver/form1.h"
#include "saver/picture_sequences.h"
#include "saver/step_table.h"
#include "saver/settings_dialog.h"
#include "saver/verse_of_the_day.h"

namespace kvelo {

Stage StageOf(TForm1& f) { return Stage{f.Canvas(), f.Panel, Wrap16(f.ClientHeight()), f.OffsetX, f.OffsetY}; }

void HoldStep(SaverState& f, bool holds) {
  if (holds) f.Step = Wrap16(f.Step - 1);
}

namespace {

// The ticks of a wait: the product in 16-bit arithmetic, then rounded.
Int WaitTicks(Int seconds, int interval) {
  return Wrap16(RoundHalfEven(static_cast<double>(Wrap16(seconds * 1000)) / interval));
}

void HoldWait(Int& step, Int& busy, Int ticks) {
  if (busy > ticks) {
    busy = 0;
  } else {
    busy = Wrap16(busy + 1);
    step = Wrap16(step - 1);
  }
}

// Longer quiet stretches are announced in parts.
constexpr Int kLongestForecast = 2000;

}  // namespace

void WaitSeconds(TForm1& f, Int seconds) { HoldWait(f.Step, f.Busy, WaitTicks(seconds, f.Timer1.Interval)); }

void ShuffleOffsets(TForm1& f) {
  f.PrevOffsetX = f.OffsetX;
  f.PrevOffsetY = f.OffsetY;
  // The draws come in this order: X's walk, X's clamps, then Y's.
  f.OffsetX = Wrap16(f.OffsetX + f.Random(200) - 100);
  if (f.OffsetX > f.RangeX) f.OffsetX = Wrap16(f.RangeX - f.Random(50));
  if (f.OffsetX < 0) f.OffsetX = Wrap16(f.Random(50));
  f.OffsetY = Wrap16(f.OffsetY + f.Random(200) - 100);
  if (f.OffsetY > f.RangeY) f.OffsetY = Wrap16(f.RangeY - f.Random(50));
  if (f.OffsetY < 0) f.OffsetY = Wrap16(f.Random(50));
  f.NextOffsetX = f.OffsetX;
  f.NextOffsetY = f.OffsetY;
}

void UsePrevOffsets(TForm1& f) {
  f.OffsetX = f.PrevOffsetX;
  f.OffsetY = f.PrevOffsetY;
}

void UseNextOffsets(TForm1& f) {
  f.OffsetX = f.NextOffsetX;
  f.OffsetY = f.NextOffsetY;
}

void InitialiseTimeline(TForm1& f) {
  f.VerseIndex = 1;
  // After a resize the choice may still wait for the verse file: the
  // reading under way finishes it (CollectVerseFile).
  if (!f.VerseChoicePending) PickVerse(f);
  f.Step = 40;
  f.ListIndex = Wrap16(f.Random(6) + 1);
  f.VersePicIndex = Wrap16(f.Random(11) + 1);
  f.DatIndex = Wrap16(f.Random(10) + 1);
  f.TextLeft = 90;
  f.TextTop = 50;
  // The text block needs 450 pixels right of TextLeft, and the strips above
  // it, which start at the block's left edge, up to 693: both stay on the
  // screen.
  f.RangeX = Wrap16(f.ClientWidth() - std::max(450 + f.TextLeft, WidestStripWidth(f)));
  f.RangeY = Wrap16(f.ClientHeight() - 230 - f.TextTop);
  // The first block is centred in its free room.
  f.PrevOffsetX = Wrap16(RoundHalfEven(f.RangeX / 2.0));
  f.PrevOffsetY = Wrap16(RoundHalfEven(f.RangeY / 2.0));
  f.OffsetX = Wrap16(RoundHalfEven(f.RangeX / 2.0));
  f.OffsetY = Wrap16(RoundHalfEven(f.RangeY / 2.0));
  f.FirstCycle = true;
  f.FirstTick = false;
}

void RunStep(TForm1& f) {
  if (const StepRow& row = StepRowFor(f.Step); row.Run) row.Run(f);
}

Int QuietTicksAhead(TForm1& f) {
  if (f.FirstTick) return 0;
  // A step that draws may know which of its own coming ticks are quiet.
  const StepRow& next = StepRowFor(Wrap16(f.Step + 1));
  if (next.QuietTicks && RowDraws(next, f.FirstCycle) && (!next.ForecastOnlyAtStart || f.Busy == 0))
    return next.QuietTicks(f, kLongestForecast);
  // The coming ticks as Timer1Timer and RunStep would run them, up to the
  // first that draws; of the steps that draw nothing, only the waits and
  // the ends of the first pass and of the cycle change what follows them.
  Int step = f.Step, busy = f.Busy;
  bool first_cycle = f.FirstCycle;
  Int quiet = 0;
  while (quiet < kLongestForecast) {
    step = Wrap16(step + 1);
    const StepRow& row = StepRowFor(step);
    if (RowDraws(row, first_cycle)) break;
    if (row.WaitSeconds > 0) HoldWait(step, busy, WaitTicks(row.WaitSeconds, f.Timer1.Interval));
    if (row.After == Effect::EndsFirstPass) first_cycle = false;
    if (row.After == Effect::EndsCycle) step = 0;
    ++quiet;
  }
  return quiet;
}

void TForm1::Timer1Timer() {
  // Settings mode: the minimized saver window gives way to the dialog.
  if (WindowState == TWindowState::wsMinimized) {
    Timer1.Enabled = false;
    Hide();
    Form2->ShowModal();
    Close();
    return;
  }
  Step = Wrap16(Step + 1);
  JiggleCursor();
  CollectVerseFile(*this);
  if (FirstTick) InitialiseTimeline(*this);
  // A tick forecast as quiet draws nothing that is not already on the
  // screen: its drawing is left out (the panel is still prepared).
  Surface.SkipDrawing(Timer1.FiringQuietly);
  RunStep(*this);
  Surface.SkipDrawing(false);
  // The message loop may sleep through the ticks that change nothing on
  // the screen; a new forecast where the last one ends.
  if (Timer1.QuietFirings == 0) Timer1.QuietFor(QuietTicksAhead(*this));
}

}  // namespace kvelo
