// One cycle, and the first pass that the first tick starts at step 40 (the
// verse first; the date block only from the second cycle on):
//
//   1 shuffle   2 pick verse   9-10 date block   15 wait 5 s
//  20-21 strip  30 wipe date   40 verse   (45-46 strip, first pass only)
//  50-51 verse picture   60 wait 20 s   70-71 erase strip   80 wipe verse
// 100 back to 0
#include "saver/step_table.h"

#include <array>

#include "drawing/text_panel.h"
#include "drawing/transitions.h"
#include "drawing/verse_layout.h"
#include "saver/date_block.h"
#include "saver/form1.h"
#include "saver/picture_sequences.h"
#include "saver/timeline.h"
#include "saver/verse_of_the_day.h"

namespace kvelo {
namespace {

void SlideStrip(TForm1& f) { HoldStep(f, SlideInFromTop(StageOf(f), f, 0, 0)); }
void WipeBlock(TForm1& f) { HoldStep(f, HatchWipe(StageOf(f), f, f.TextLeft, f.TextTop, f.TextRight, f.TextBottom)); }
Int QuietTicksOfWipe(TForm1& f, Int limit) {
  return UnchangedCallsOfHatchWipe(StageOf(f), f, f.TextLeft, f.TextTop, f.TextRight, f.TextBottom, limit);
}

constexpr StepRow kRows[] = {
    {1, [](TForm1& f) { ShuffleOffsets(f); }},
    {2, [](TForm1& f) { PickVerse(f); }},
    {9, [](TForm1& f) { NextDatPicture(f); }},
    // The zoom of an empty line is quiet.
    {10, [](TForm1& f) { ShowDateBlock(f, f.datobr, f.kveloobr, 0, f.TextTop); }, Draws::Always, 0, Effect::None,
     [](TForm1& f, Int limit) { return QuietTicksOfDateBlock(f, f.datobr, limit); }},
    {15, [](TForm1& f) { WaitSeconds(f, 5); }, Draws::Never, 5},
    {20, [](TForm1& f) { NextListPicture(f); }},
    {21, SlideStrip, Draws::Always},
    // The wipe's lines that fall on black are quiet.
    {30, WipeBlock, Draws::Always, 0, Effect::None, QuietTicksOfWipe},
    {40, [](TForm1& f) { HoldStep(f, f.VerseChoicePending || ShowVerse(StageOf(f), f, f, f.CurrentVerse)); },
     Draws::Always},
    {45,
     [](TForm1& f) {
       if (f.FirstCycle) NextListPicture(f);
     }},
    {46,
     [](TForm1& f) {
       if (f.FirstCycle) SlideStrip(f);
     },
     Draws::InFirstPass},
    {47, [](TForm1& f) { f.FirstCycle = false; }, Draws::Never, 0, Effect::EndsFirstPass},
    {50, [](TForm1& f) { NextVersePicture(f); }},
    {51, [](TForm1& f) { HoldStep(f, SlideInFromLeft(StageOf(f), f, 0, f.TextTop)); }, Draws::Always},
    {60, [](TForm1& f) { WaitSeconds(f, 20); }, Draws::Never, 20},
    {70, [](TForm1& f) { ClearPanel(f.Panel, Wrap16(f.lista.Width()), Wrap16(f.lista.Height())); }},
    // The black panel first slides down over black screen, above the strip
    // it erases: frames that change nothing, forecast when it begins.
    {71, SlideStrip, Draws::Always, 0, Effect::None,
     [](TForm1& f, Int limit) { return UnchangedFramesOfSlideInFromTop(StageOf(f), f, 0, 0, limit); }, true},
    {80, WipeBlock, Draws::Always, 0, Effect::None, QuietTicksOfWipe},
    {100, [](TForm1& f) { f.Step = 0; }, Draws::Never, 0, Effect::EndsCycle},
};

constexpr int kLastStep = 100;

constexpr std::array<StepRow, kLastStep + 1> ByStep() {
  std::array<StepRow, kLastStep + 1> rows{};
  for (int step = 0; step <= kLastStep; ++step) rows[step].Step = static_cast<Int>(step);
  for (const StepRow& row : kRows) rows[row.Step] = row;
  return rows;
}

constexpr std::array<StepRow, kLastStep + 1> kByStep = ByStep();
constexpr StepRow kIdle{};

}  // namespace

const StepRow& StepRowFor(Int step) { return step >= 0 && step <= kLastStep ? kByStep[step] : kIdle; }

bool RowDraws(const StepRow& row, bool first_cycle) {
  return row.Drawing == Draws::Always || (row.Drawing == Draws::InFirstPass && first_cycle);
}

}  // namespace kvelo
