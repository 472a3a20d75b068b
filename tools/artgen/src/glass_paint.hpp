// The glass painter's grisaille: trace lines laid with a pointed brush,
// thick in the middle and fine at the ends, and matt washes of half-tone,
// both in the same brown-black vitreous paint.
#pragma once
#include <cairo.h>

#include <vector>

#include "canvas.hpp"
#include "colour.hpp"
#include "limb.hpp"

namespace artgen {

inline constexpr Rgb kGrisaille{0.14, 0.10, 0.08};

// Sets the glass texture as the source in picture coordinates, whatever
// frame the path is drawn in, so a rotated head keeps its glass.
void use_glass(cairo_t* cr, Texture& glass);
// A trace line through the joints (each with its own width), filled.
void trace(cairo_t* cr, const std::vector<Joint>& joints, double alpha = 0.9);
// A lock of fleece at (x, y), about r across, its tail falling along the
// angle a: the painter's matt wiped off the lock (clean glass shows), and
// a trace line under it where it overlaps the lock below.
// ink is the trace's strength: the painter lays it lighter in the light.
void wool_lock(cairo_t* cr, double x, double y, double r, double a, Texture& clean, double ink = 0.85);
// A matt wash: a soft-edged ellipse of half-tone, as the badger leaves it.
void matt(cairo_t* cr, double x, double y, double rx, double ry, double alpha);

}  // namespace artgen
