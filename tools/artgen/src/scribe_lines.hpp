// Where a scribe ends the lines of a justified column: over the whole
// text at once, so no line is left gaping or crushed to spare the next,
// the lines a little close rather than loose, a lone word the last resort.
#pragma once
#include <cstddef>
#include <vector>

namespace artgen {

struct ScribeWord {
  double width;     // as written, in picture units
  double draw;      // how far its last letter may be drawn out at a line's end
  size_t letters;
};

struct ScribeMeasure {
  double room;      // the column's width
  double space;     // a word space as written
  double tightest;  // the share of the room a line may be written closer
  double letter;    // a letter's height, the unit a space may widen by
};

// The end of each line (one past its last word), in order; the last is
// words.size(). A word wider than the room gets a line of its own.
std::vector<size_t> scribe_lines(const std::vector<ScribeWord>& words, const ScribeMeasure& m);

}  // namespace artgen
