// The date block: "Dnes je " and the weekday, the date, the feast and the
// season zoom in line by line in the season's colour; then the previous
// cycle's verse picture is erased under a zooming black panel; last, the
// date picture slides up from the bottom edge to the left of the text.
#pragma once
#include "platform/arithmetic.h"
#include "platform/graphics_types.h"

namespace kvelo {

class TForm1;
class TImage;
struct SaverState;

// One tick of the block; LineNo carries it through its six sub-steps.
void ShowDateBlock(TForm1& f, const TImage& datePicture, const TImage& erasePicture, Int eraseX, Int eraseY);

// How many of the coming ticks of the block, from where it is, change
// nothing on the screen, up to `limit`: the rest of a line's zoom where the
// line is empty.
Int QuietTicksOfDateBlock(TForm1& f, const TImage& datePicture, Int limit);

// The colour of the block's lines by SeasonName and FeastName; on Holy
// Saturday it also empties SeasonName, so the season line stays empty until
// the next verse choice finds the season again.
TColor DateBlockColour(SaverState& f);

}  // namespace kvelo
