// Flesh (or cloth) modelled per pixel: a form built of tapered round
// masses that melt into one another, with swellings and grooves laid on
// it, read as a height field and lit by one light, so the terminator runs
// soft round every limb. Each painter gives it his own palette and contour.
#pragma once
#include <initializer_list>
#include <vector>

#include "colour.hpp"

namespace artgen {

class Canvas;

// A tapered round mass from a (radius ra) to b (radius rb); a ball when
// a == b. lift raises it over its neighbours (a muscle over the bone),
// depth < 1 flattens its relief (a chest seen from the front is shallow).
struct Mass {
  double ax, ay, ra, bx, by, rb;
  double lift = 0, depth = 1;
};

// A swelling (amp > 0) or a groove (amp < 0) of half-width r along a to b:
// a rib, a crease, a muscle's edge. Grooves also darken what they hollow.
struct Relief {
  double ax, ay, bx, by, r, amp;
};

struct FleshTones {
  Rgb deep, shade, mid, light, high;  // the ramp from the turned-away side to the full light
  Rgb contour;
  double contour_width = 0.35;  // picture units
  double contour_alpha = 0.9;
  int steps = 0;                            // 0: smooth modelling; else layered tones with soft seams
  double lx = -0.55, ly = -0.45, lz = 0.7;  // towards the light
  double wrap = 0.3;                        // light reaching round the terminator
  double cavity = 0.6;                      // how much a groove darkens
};

struct BodyField {
  std::vector<Mass> masses;
  std::vector<Relief> reliefs;
  double blend = 0.7;  // how far masses melt into one another
};

// Paints the form inside the box (picture units) over what is there.
void paint_body(Canvas& c, const BodyField& b, const FleshTones& t, int x0, int y0, int x1, int y1, int ss = 4);

struct FormPoint {
  double x, y;
};

// Builds a form in figure units (fractions of the height from the top
// of the head, across from the cross's axis).
struct FigureForm {
  double cx, top, h;
  BodyField f;
  void mass(double u0, double v0, double r0, double u1, double v1, double r1, double lift = 0, double depth = 1) {
    f.masses.push_back({cx + u0 * h, top + v0 * h, r0 * h, cx + u1 * h, top + v1 * h, r1 * h, lift * h, depth});
  }
  void ball(double u, double v, double r, double lift = 0, double depth = 1) { mass(u, v, r, u, v, r, lift, depth); }
  void relief(double u0, double v0, double u1, double v1, double r, double amp) {
    f.reliefs.push_back({cx + u0 * h, top + v0 * h, cx + u1 * h, top + v1 * h, r * h, amp * h});
  }
  // A relief along a polyline.
  void relief_line(std::initializer_list<FormPoint> pts, double r, double amp);
  // Paints it inside the box u0..u1, v0..v1.
  void paint(Canvas& c, const FleshTones& t, double u0, double v0, double u1, double v1) const;
};

// The form's colour at (x, y) with its contour, and whether it covers
// the point (a = 1) or not (a = 0).
Rgba body_sample(const BodyField& b, const FleshTones& t, double x, double y);

// The form's lit tone at (x, y), whether or not it lies inside the form
// (for filling an outline drawn otherwise).
Rgb body_tone(const BodyField& b, const FleshTones& t, double x, double y);

// Tone of the ramp at v in [0, 1] (shared with strokes drawn over the form).
Rgb flesh_ramp(const FleshTones& t, double v);

}  // namespace artgen
