// Self checks of a finished picture before it is written: exact size, a
// black border, and for the larger scales that it shows what the 1x shows.
#pragma once
#include "quantize.hpp"

namespace artgen {

// Every pixel within margin of an edge uses a palette entry that is black.
bool margin_is_black(const Indexed& im, int margin);

// How far the s-times picture, reduced s x s by averaging, is from the 1x
// one: the mean absolute difference per colour channel (0..255), over the
// whole picture and over its worst 8 x 8 block.
struct Likeness {
  double mean = 0, worst_block = 0;
};
Likeness compare_reduced(const Indexed& one, const Indexed& scaled, int s);

}  // namespace artgen
