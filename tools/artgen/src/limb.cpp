// The outline follows a Catmull-Rom spline through the joints, sampled
// finely, offset by half the interpolated width on either side.
#include "limb.hpp"

#include <cmath>

namespace artgen {
namespace {

// The curve passes through b at t = 0 and c at t = 1, while a and d only shape its slope there.
// Width is interpolated linearly, so it stays between the two joints' widths: 4 and 2 give 3 at t
// = 0.5.
Joint spline(const Joint& a, const Joint& b, const Joint& c, const Joint& d, double t) {
  auto cr = [&](double p0, double p1, double p2, double p3) {
    return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
  };
  return {cr(a.x, b.x, c.x, d.x), cr(a.y, b.y, c.y, d.y), b.width + (c.width - b.width) * t};
}

}  // namespace

void limb_path(cairo_t* cr, const std::vector<Joint>& j) {
  if (j.size() < 2) return;
  std::vector<Joint> pts;
  const int steps = 12;
  for (size_t i = 0; i + 1 < j.size(); ++i) {
    // The end segments have no outer neighbour, so the end joint stands in for it.
    const Joint& a = j[i == 0 ? 0 : i - 1];
    const Joint& d = j[i + 2 < j.size() ? i + 2 : j.size() - 1];
    // Stops short of t = 1, which the next segment supplies as its own t = 0, so inner joints are
    // not doubled; three joints give 2 * 12 + 1 = 25 points.
    for (int s = 0; s < steps; ++s) pts.push_back(spline(a, j[i], j[i + 1], d, double(s) / steps));
  }
  pts.push_back(j.back());
  std::vector<double> nx(pts.size()), ny(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    const Joint& p = pts[i == 0 ? 0 : i - 1];
    const Joint& q = pts[i + 1 < pts.size() ? i + 1 : i];
    double dx = q.x - p.x, dy = q.y - p.y, l = std::hypot(dx, dy);
    // Coinciding neighbours give a zero normal here instead of a division by zero.
    if (l <= 0) l = 1;
    nx[i] = -dy / l;
    ny[i] = dx / l;
  }
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < pts.size(); ++i) {
    double h = pts[i].width / 2;
    if (i == 0)
      cairo_move_to(cr, pts[i].x + nx[i] * h, pts[i].y + ny[i] * h);
    else
      cairo_line_to(cr, pts[i].x + nx[i] * h, pts[i].y + ny[i] * h);
  }
  // Round end at the last joint, back along the other side, round start.
  const size_t n = pts.size() - 1;
  // Starts at the normal's angle, where the first side ended. For a limb heading along +x that is
  // 90 degrees, and falling to -90 passes through 0, so the cap bulges forward.
  double a_end = std::atan2(ny[n], nx[n]);
  cairo_arc_negative(cr, pts[n].x, pts[n].y, pts[n].width / 2, a_end, a_end - M_PI);
  // Testing before decrementing lets the unsigned index reach 0 without wrapping.
  for (size_t i = n + 1; i-- > 0;) {
    double h = pts[i].width / 2;
    cairo_line_to(cr, pts[i].x - nx[i] * h, pts[i].y - ny[i] * h);
  }
  double a_start = std::atan2(-ny[0], -nx[0]);
  cairo_arc_negative(cr, pts[0].x, pts[0].y, pts[0].width / 2, a_start, a_start - M_PI);
  cairo_close_path(cr);
}

}  // namespace artgen
