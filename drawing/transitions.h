// The five transitions that bring every item onto the black screen and take
// it off again. Each is a step function: one call per tick with the same
// arguments, and it returns true while it holds the timeline's step (the
// caller then lowers Step, so the next tick calls it again); an effect of n
// frames takes n + 1 calls and the last draws nothing. All add the stage's
// offsets.
#pragma once
#include "drawing/stage.h"
#include "platform/arithmetic.h"

namespace kvelo {

struct ZoomRectangle {
  Int Left = 0, Top = 0, Right = 0, Bottom = 0;  // Right and Bottom exclusive
};

// The progress a transition keeps between its calls; only one runs at a
// time, so they share it.
struct TransitionState {
  Int Busy = 0;            // 0 = none running; 999 for slides and wipes, the zoom's frame 1 .. 21
  Int CurX = 0;            // panel being slid in, or the wipe's column
  Int CurY = 0;            // likewise its row
  Int WipePhase = 0;       // pass 1 .. 5 of the hatch wipe
  ZoomRectangle ZoomRect;  // where the zoom stretches Panel to
};

// Panel slides from outside an edge of the screen to its top-left (x, y).
bool SlideInFromLeft(const Stage& stage, TransitionState& t, Int x, Int y);
bool SlideInFromTop(const Stage& stage, TransitionState& t, Int x, Int y);
bool SlideInFromBottom(const Stage& stage, TransitionState& t, Int x, Int y);
// How many of the coming frames of SlideInFromTop, from the progress in `t`,
// would leave the screen as it is (a black panel over black), up to `limit`.
Int UnchangedFramesOfSlideInFromTop(const Stage& stage, TransitionState t, Int x, Int y, Int limit);
// Panel grows from the centre of its place at (x, y), 21 frames.
bool ZoomIn(const Stage& stage, TransitionState& t, Int x, Int y);
// How many of the coming calls of ZoomIn, from the progress in `t`, would
// leave the screen as it is, the call that ends it included, up to `limit`;
// found for a panel of one colour only, 0 for any other.
Int UnchangedFramesOfZoomIn(const Stage& stage, TransitionState t, Int x, Int y, Int limit);
// Erases the rectangle with black hatch lines in five interleaved passes.
bool HatchWipe(const Stage& stage, TransitionState& t, Int left, Int top, Int right, Int bottom);
// How many of the coming calls of HatchWipe, from the progress in `t`, would
// leave the screen as it is (lines over black, and the call that ends it),
// up to `limit`.
Int UnchangedCallsOfHatchWipe(const Stage& stage, TransitionState t, Int left, Int top, Int right, Int bottom,
                              Int limit);

}  // namespace kvelo
