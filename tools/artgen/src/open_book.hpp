// The Gospel lying open on a table, seen from the front and a little
// above: leather boards, the page block, the leaves curving into the
// gutter, John 6 in textura under an illuminated D, and a silk ribbon.
#pragma once
#include "canvas.hpp"

namespace artgen {

// Drawn in the still life's picture units: the book's far edge at about
// y 48, its near edge at 72, across x 5..57.
void open_book(Canvas& c);

}  // namespace artgen
