// Shared pieces of the sacred pictures: gold leaf, burnished metal,
// haloes, lead lines and painted frames.
#pragma once
#include <cairo.h>

#include "canvas.hpp"
#include "rng.hpp"

namespace artgen {

// Colours of the painter's box, used across icons, glass and manuscripts.
namespace paint {
inline constexpr Rgb kCinnabar{0.74, 0.13, 0.09};
inline constexpr Rgb kCrimson{0.55, 0.07, 0.10};
inline constexpr Rgb kUltramarine{0.10, 0.22, 0.62};
inline constexpr Rgb kDeepBlue{0.05, 0.10, 0.35};
inline constexpr Rgb kGreen{0.16, 0.42, 0.22};
inline constexpr Rgb kSkin{0.86, 0.64, 0.44};
inline constexpr Rgb kSkinShade{0.58, 0.38, 0.22};
inline constexpr Rgb kHair{0.26, 0.14, 0.07};
inline constexpr Rgb kOutline{0.13, 0.07, 0.04};
inline constexpr Rgb kLead{0.07, 0.06, 0.06};
inline constexpr Rgb kParchment{0.93, 0.86, 0.68};
inline constexpr Rgb kWhite{0.96, 0.95, 0.90};
}  // namespace paint

void set_rgb(cairo_t* cr, Rgb c, double alpha = 1.0);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Gold leaf laid in square sheets, each a slightly different tone.
Rgb gold_leaf_at(double x, double y, unsigned seed);
// Burnished metal for objects (chalices, candlesticks): a horizontal
// gradient dark-bright-dark, so round things look turned.
void set_metal_gold(cairo_t* cr, double x0, double x1);
// A halo disc; with a cross for Christ.
void halo(cairo_t* cr, double cx, double cy, double r, bool cross);
// Christ's name abbreviated as icons write it, IC and XC each under its
// titlo, centred at (left_x, y) and (right_x, y), letters h high.
void christ_monogram(cairo_t* cr, double left_x, double right_x, double y, double h, Rgb colour);
void stroke_lead(cairo_t* cr, double width);
// A painted icon board: dark edge, red fillet, gold ground inside.
// Returns nothing; the ground occupies [x0+inset, x1-inset].
void icon_board(Canvas& c, double x0, double y0, double x1, double y1, double border,
                Rgb ground_tint = {1, 1, 1}, bool gold_ground = true, Rgb ground = {});
}  // namespace artgen
