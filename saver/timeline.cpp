// The step table of one cycle, steps 1 to 100, and the first tick that
// starts the first pass at step 40 (verse first, the date block only from
// the second cycle on):
//
//   1 shuffle   2 pick verse   9-10 date block   15 wait 5 s
//  20-21 strip  30 wipe date   40 verse   (45-46 strip, first pass only)
//  50-51 verse picture   60 wait 20 s   70-71 erase strip   80 wipe verse
// 100 back to 0
//
// An action that needs many ticks sets Busy and lowers Step on every tick it
// still has work, so the next tick's increment dispatches the same step.
// Step 40 also waits (with Busy 0) while the verse choice of step 2 waits
// for a verse file that a worker still reads.
#include "saver/timeline.h"

#include <algorithm>

#include "drawing/text_panel.h"
#include "drawing/transitions.h"
#include "drawing/verse_layout.h"
#include "saver/date_block.h"
#include "saver/form1.h"
#include "saver/picture_sequences.h"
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

// The steps whose action draws on the screen. Every other step only
// computes (the shuffle, the verse, the next picture), fills Panel off the
// screen, waits, or is idle.
bool StepDraws(Int step, bool first_cycle) {
  switch (step) {
    case 10: case 21: case 30: case 40: case 51: case 71: case 80: return true;
    case 46: return first_cycle;
    default: return false;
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
  switch (f.Step) {
    case 1: ShuffleOffsets(f); break;
    case 2: PickVerse(f); break;
    case 9: NextDatPicture(f); break;
    case 10: ShowDateBlock(f, f.datobr, f.kveloobr, 0, f.TextTop); break;
    case 15: WaitSeconds(f, 5); break;
    case 20: NextListPicture(f); break;
    case 21: HoldStep(f, SlideInFromTop(StageOf(f), f, 0, 0)); break;
    case 30: HoldStep(f, HatchWipe(StageOf(f), f, f.TextLeft, f.TextTop, f.TextRight, f.TextBottom)); break;
    case 40: HoldStep(f, f.VerseChoicePending || ShowVerse(StageOf(f), f, f, f.CurrentVerse)); break;
    case 45: if (f.FirstCycle) NextListPicture(f); break;
    case 46: if (f.FirstCycle) HoldStep(f, SlideInFromTop(StageOf(f), f, 0, 0)); break;
    case 47: f.FirstCycle = false; break;
    case 50: NextVersePicture(f); break;
    case 51: HoldStep(f, SlideInFromLeft(StageOf(f), f, 0, f.TextTop)); break;
    case 60: WaitSeconds(f, 20); break;
    case 70: ClearPanel(f.Panel, Wrap16(f.lista.Width()), Wrap16(f.lista.Height())); break;
    case 71: HoldStep(f, SlideInFromTop(StageOf(f), f, 0, 0)); break;
    case 80: HoldStep(f, HatchWipe(StageOf(f), f, f.TextLeft, f.TextTop, f.TextRight, f.TextBottom)); break;
    case 100: f.Step = 0; break;
    default: break;  // an idle tick
  }
}

Int QuietTicksAhead(TForm1& f) {
  if (f.FirstTick) return 0;
  // Step 71's black panel first slides down over black screen, above the
  // strip it erases: frames that change nothing, forecast when it begins.
  if (f.Step == 70 && f.Busy == 0) return UnchangedFramesOfSlideInFromTop(StageOf(f), f, 0, 0, kLongestForecast);
  // Step 10's date block: the zoom of an empty line.
  if (f.Step == 9) return QuietTicksOfDateBlock(f, f.datobr, kLongestForecast);
  // The hatch wipes of steps 30 and 80: the lines that fall on black.
  if (f.Step == 29 || f.Step == 79)
    return UnchangedCallsOfHatchWipe(StageOf(f), f, f.TextLeft, f.TextTop, f.TextRight, f.TextBottom, kLongestForecast);
  // The coming ticks as Timer1Timer and RunStep would run them, up to the
  // first that draws; of the steps that draw nothing, only the waits, step
  // 47 and step 100 change what follows them.
  Int step = f.Step, busy = f.Busy;
  bool first_cycle = f.FirstCycle;
  Int quiet = 0;
  while (quiet < kLongestForecast) {
    step = Wrap16(step + 1);
    if (StepDraws(step, first_cycle)) break;
    switch (step) {
      case 15: HoldWait(step, busy, WaitTicks(5, f.Timer1.Interval)); break;
      case 47: first_cycle = false; break;
      case 60: HoldWait(step, busy, WaitTicks(20, f.Timer1.Interval)); break;
      case 100: step = 0; break;
      default: break;
    }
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
