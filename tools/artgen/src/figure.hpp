// Figures painted in the manner of icons: half-length Christ in tunic and
// mantle, sleeves leading to the hands, the chalice; see face.hpp and
// hands.hpp for heads and hands, crucified.hpp for the body on the cross.
#pragma once
#include <cairo.h>

#include "drapery.hpp"
#include "face.hpp"
#include "hands.hpp"

namespace artgen {

// Tunic (chiton) with its gold band and mantle (himation) over the left
// shoulder, from the neck down to bottom, with folds and gold lines.
void icon_robes(cairo_t* cr, double cx, double neck_y, double half_width, double bottom, Rgb chiton, Rgb himation);
// The priest's vestment: a bell-shaped phelonion over both shoulders,
// with a gold collar, and the omophorion, a white band with crosses,
// round the shoulders and down the front; from the neck to bottom.
void phelonion(cairo_t* cr, double cx, double neck_y, double half_width, double bottom, Rgb cloth);
struct Point {
  double x, y;
};

// An arm in a sleeve, bent at the elbow, with a gold cuff at the wrist.
void sleeve(cairo_t* cr, Point shoulder, Point elbow, Point wrist, double width, Rgb cloth);
// The same arm modelled as the icon painters model a sleeve: a broad
// light down its lit side, the shade on the other, folds falling along
// the upper arm and gathering across the forearm, and `gold_lines` of
// chrysography hatched on each ridge (none for an unhallowed robe).
void modelled_sleeve(cairo_t* cr, Point shoulder, Point elbow, Point wrist, double width, Rgb cloth, int gold_lines);
// A chalice with bowl, knop and foot; top is the rim.
void chalice(cairo_t* cr, double cx, double top, double width, double height);
// Its outline alone, as the current path, for a chalice cut from glass.
void chalice_path(cairo_t* cr, double cx, double top, double width, double height);

}  // namespace artgen
