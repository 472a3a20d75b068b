// The tendril's curvature grows with the square of the distance along
// it, so it runs out nearly straight and ends in a tight coil, as the
// real ones do once they have caught nothing.
#include "tendril.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "limb.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

std::vector<Joint> thread(double x, double y, double angle, double length, double turn, double width) {
  std::vector<Joint> j;
  const int n = 48;
  const double ds = length / n;
  double a = angle;
  for (int i = 0; i <= n; ++i) {
    const double u = double(i) / n;
    j.push_back({x, y, width * (1 - 0.6 * u)});
    a += turn * (0.4 + 28 * u * u) / n;
    x += ds * std::cos(a), y += ds * std::sin(a);
  }
  return j;
}

}  // namespace

void tendril(cairo_t* cr, double x, double y, double angle, double length, double turn, double width, Rgb colour,
             const TendrilBox& box, bool fork) {
  std::vector<std::vector<Joint>> parts{thread(x, y, angle, length, turn, width)};
  if (fork) {
    const Joint& at = parts[0][12];
    const Joint& next = parts[0][13];
    double a = std::atan2(next.y - at.y, next.x - at.x) - 0.7 * (turn > 0 ? 1 : -1);
    parts.push_back(thread(at.x, at.y, a, 0.55 * length, -turn, at.width * 0.8));
  }
  // Shrink about the base until every point is inside the box.
  double k = 1;
  for (const auto& part : parts)
    for (const Joint& p : part) {
      const double dx = p.x - x, dy = p.y - y;
      if (dx > 1e-6) k = std::min(k, (box.x1 - x) / dx);
      if (dx < -1e-6) k = std::min(k, (box.x0 - x) / dx);
      if (dy > 1e-6) k = std::min(k, (box.y1 - y) / dy);
      if (dy < -1e-6) k = std::min(k, (box.y0 - y) / dy);
    }
  k = std::max(k, 0.2);
  set_rgb(cr, colour);
  for (auto& part : parts) {
    std::vector<Joint> joints;
    for (size_t i = 0; i < part.size(); i += 2)
      joints.push_back({x + (part[i].x - x) * k, y + (part[i].y - y) * k, std::max(0.4, part[i].width)});
    limb_path(cr, joints);
    cairo_fill(cr);
  }
}

}  // namespace artgen
