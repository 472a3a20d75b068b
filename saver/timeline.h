// The timeline: one tick of the 30 ms timer advances the step counter and
// runs the action the step names; a multi-tick action holds its step by
// lowering Step again until it is done (the hold protocol, see timeline.cpp).
#pragma once
#include "drawing/stage.h"
#include "platform/arithmetic.h"

namespace kvelo {

class TForm1;
struct SaverState;

// What the saver window gives the transitions to draw with, at the block's
// offsets of this moment.
Stage StageOf(TForm1& f);
// The hold protocol: an action that still holds the step lowers Step, so
// the next tick's increment dispatches the same step again.
void HoldStep(SaverState& f, bool holds);

// Holds the current step for `seconds`, counted in ticks.
void WaitSeconds(TForm1& f, Int seconds);
// The block's random walk for a new cycle.
void ShuffleOffsets(TForm1& f);
void UsePrevOffsets(TForm1& f);
void UseNextOffsets(TForm1& f);

// How many of the coming ticks change nothing on the screen: they only
// count, compute or wait, or draw what the screen already shows, so the
// loop may sleep through them.
Int QuietTicksAhead(TForm1& f);

// Exposed for tests: the first tick's set-up and one step of the table.
void InitialiseTimeline(TForm1& f);
void RunStep(TForm1& f);

}  // namespace kvelo
