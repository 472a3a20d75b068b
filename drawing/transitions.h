// The five transitions that bring every item onto the black screen and take
// it off again. Each is a step function: one call per tick with the same
// arguments, until a call leaves Busy at 0; an effect of n frames takes
// n + 1 calls and the last draws nothing. All add OffsetX and OffsetY.
#pragma once
#include "platform/arithmetic.h"

namespace kvelo {

class TForm1;

// Panel slides from outside an edge of the screen to its top-left (x, y).
void SlideInFromLeft(TForm1& f, Int x, Int y);
void SlideInFromTop(TForm1& f, Int x, Int y);
void SlideInFromBottom(TForm1& f, Int x, Int y);
// Panel grows from the centre of its place at (x, y), 21 frames.
void ZoomIn(TForm1& f, Int x, Int y);
// Erases the rectangle with black hatch lines in five interleaved passes.
void HatchWipe(TForm1& f, Int left, Int top, Int right, Int bottom);

}  // namespace kvelo
