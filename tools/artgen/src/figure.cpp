// The chalice's outline: a deep bowl, a knop on the stem, a spreading
// foot. The glass window leads it as one piece of glass.
#include "figure.hpp"

namespace artgen {

void chalice_path(cairo_t* cr, double cx, double top, double w, double h) {
  double hw = w / 2;
  cairo_move_to(cr, cx - hw, top);
  cairo_curve_to(cr, cx - hw, top + 0.3 * h, cx - 0.25 * hw, top + 0.42 * h, cx - 0.1 * hw, top + 0.46 * h);
  cairo_line_to(cr, cx - 0.1 * hw, top + 0.56 * h);
  cairo_curve_to(cr, cx - 0.32 * hw, top + 0.58 * h, cx - 0.32 * hw, top + 0.66 * h, cx - 0.1 * hw, top + 0.68 * h);
  cairo_line_to(cr, cx - 0.12 * hw, top + 0.84 * h);
  cairo_curve_to(cr, cx - 0.3 * hw, top + 0.9 * h, cx - 0.75 * hw, top + 0.94 * h, cx - 0.8 * hw, top + h);
  cairo_line_to(cr, cx + 0.8 * hw, top + h);
  cairo_curve_to(cr, cx + 0.75 * hw, top + 0.94 * h, cx + 0.3 * hw, top + 0.9 * h, cx + 0.12 * hw, top + 0.84 * h);
  cairo_line_to(cr, cx + 0.1 * hw, top + 0.68 * h);
  cairo_curve_to(cr, cx + 0.32 * hw, top + 0.66 * h, cx + 0.32 * hw, top + 0.58 * h, cx + 0.1 * hw, top + 0.56 * h);
  cairo_line_to(cr, cx + 0.1 * hw, top + 0.46 * h);
  cairo_curve_to(cr, cx + 0.25 * hw, top + 0.42 * h, cx + hw, top + 0.3 * h, cx + hw, top);
  cairo_close_path(cr);
}

}  // namespace artgen
