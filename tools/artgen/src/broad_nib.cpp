// The broad pen's sweep: a quadrilateral per segment between the nib's
// two corners at each end, all wound one way so that WINDING joins them.
#include "broad_nib.hpp"

#include <cmath>

namespace artgen {
namespace {

bool upright(cairo_t* cr, cairo_matrix_t& m) {
  cairo_get_matrix(cr, &m);
  return std::fabs(m.xy) < 1e-9 && std::fabs(m.yx) < 1e-9 && m.xx > 0 && m.yy > 0;
}

}  // namespace

void nib_sweep(cairo_t* cr, const std::vector<NibPoint>& s, double breadth, double angle_degrees) {
  const double angle = angle_degrees * M_PI / 180;
  const double nx = 0.5 * breadth * std::cos(angle), ny = -0.5 * breadth * std::sin(angle);
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    NibPoint a = s[i], c = s[i + 1];
    NibPoint q[4] = {{a.x - nx, a.y - ny}, {a.x + nx, a.y + ny}, {c.x + nx, c.y + ny}, {c.x - nx, c.y - ny}};
    double area = 0;
    for (int k = 0; k < 4; ++k) area += q[k].x * q[(k + 1) % 4].y - q[(k + 1) % 4].x * q[k].y;
    cairo_new_sub_path(cr);
    if (area >= 0) {
      cairo_move_to(cr, q[0].x, q[0].y);
      for (int k = 1; k < 4; ++k) cairo_line_to(cr, q[k].x, q[k].y);
    } else {
      cairo_move_to(cr, q[3].x, q[3].y);
      for (int k = 2; k >= 0; --k) cairo_line_to(cr, q[k].x, q[k].y);
    }
    cairo_close_path(cr);
  }
}

double upright_shift(cairo_t* cr, const std::vector<NibPoint>& s, double stem, double min_device) {
  cairo_matrix_t m;
  if (!upright(cr, m) || stem * m.xx < min_device) return 0;
  double longest = 0, stem_x = 0;
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (std::fabs(s[i].x - s[i + 1].x) < 1e-6 && std::fabs(s[i].y - s[i + 1].y) > longest)
      longest = std::fabs(s[i].y - s[i + 1].y), stem_x = s[i].x;
  if (longest == 0) return 0;
  double left = m.xx * (stem_x - stem / 2) + m.x0;
  return (std::round(left) - left) / m.xx;
}

double snapped_y(cairo_t* cr, double y, double min_scale) {
  cairo_matrix_t m;
  if (!upright(cr, m) || m.yy < min_scale) return y;
  double d = m.yy * y + m.y0;
  return (std::round(d) - m.y0) / m.yy;
}

}  // namespace artgen
