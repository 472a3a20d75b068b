// The running ornament between the frieze's motifs: a fruit, pomegranate
// or grapes, with a gold stem on each side rolling into a curl.
#pragma once
#include <cairo.h>

#include "rng.hpp"

namespace artgen {

// Centred on xm at height y, each stem reaching about half across.
void fruit_scroll(cairo_t* cr, double xm, double y, double half, bool grapes, Rng& rng);

}  // namespace artgen
