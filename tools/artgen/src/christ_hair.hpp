// The hair and beard of Christ's head painted per pixel: a lit mass
// combed into strands that fan from the parting and fall to the
// shoulders, or run down the beard to its ends.
#pragma once
#include <cairo.h>

#include "canvas.hpp"
#include "christ_head.hpp"

namespace artgen {

enum class HairMass { Head, Beard };

// Fills the current path (built in the head's frame) with the hair's
// paint, through the mask (in the head's frame) if one is given, leaving
// the path and the frame as they were.
void fill_with_hair(cairo_t* cr, const ChristHead& h, HairMass mass, cairo_pattern_t* mask = nullptr);

}  // namespace artgen
