// The cycle's steps, 1 to 100, as one table that every reader walks: what
// each step does, whether it draws on the screen, how long it waits, and
// how its quiet ticks are forecast. RunStep runs a row; QuietTicksAhead
// replays the rows that draw nothing. A new step is one row.
#pragma once
#include "platform/arithmetic.h"

namespace kvelo {

class TForm1;

// Whether a step's action draws on the screen.
enum class Draws { Never, Always, InFirstPass };

// What a step that draws nothing changes for the steps after it.
enum class Effect { None, EndsFirstPass, EndsCycle };

struct StepRow {
  Int Step = 0;
  void (*Run)(TForm1& f) = nullptr;  // null: an idle tick
  Draws Drawing = Draws::Never;
  Int WaitSeconds = 0;  // a wait holds the step this long
  Effect After = Effect::None;
  // For a step that draws: how many of its coming ticks change nothing,
  // asked for on the tick before each of its own (null: none known).
  Int (*QuietTicks)(TForm1& f, Int limit) = nullptr;
  bool ForecastOnlyAtStart = false;  // asked for only before the step begins (Busy 0)
};

// The row of `step`; an idle row for a step the table does not name.
const StepRow& StepRowFor(Int step);

// Whether the row draws, in the first pass or in a later cycle.
bool RowDraws(const StepRow& row, bool first_cycle);

}  // namespace kvelo
