// Each span between two points becomes one cubic whose control points
// follow the tangent through its neighbours (a third of the chord).
#include "smooth_path.hpp"

namespace artgen {
namespace {

void spans(cairo_t* cr, const std::vector<Point>& p, bool closed) {
  const size_t n = p.size();
  auto at = [&](long i) -> const Point& {
    if (closed) return p[((i % long(n)) + long(n)) % long(n)];
    return p[i < 0 ? 0 : (i >= long(n) ? n - 1 : size_t(i))];
  };
  cairo_move_to(cr, p[0].x, p[0].y);
  const long last = closed ? long(n) : long(n) - 1;
  for (long i = 0; i < last; ++i) {
    const Point &a = at(i - 1), &b = at(i), &c = at(i + 1), &d = at(i + 2);
    cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6, c.x,
                   c.y);
  }
}

}  // namespace

void smooth_closed(cairo_t* cr, const std::vector<Point>& pts) {
  if (pts.size() < 3) return;
  cairo_new_sub_path(cr);
  spans(cr, pts, true);
  cairo_close_path(cr);
}

void smooth_open(cairo_t* cr, const std::vector<Point>& pts) {
  if (pts.size() < 2) return;
  spans(cr, pts, false);
}

}  // namespace artgen
