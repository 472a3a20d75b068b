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

std::vector<Joint> thread(double x, double y, double angle, double length, double turn, double width, double curl = 28,
                          double helix = 0, double turns = 0) {
  std::vector<Joint> j;
  const int n = 48;
  const double ds = length / n;
  double a = angle;
  for (int i = 0; i <= n; ++i) {
    const double u = double(i) / n;
    j.push_back({x, y, width * (1 - 0.6 * u)});
    a += turn * (0.4 + curl * u * u) / n;
    if (helix != 0) a += helix * 2 * M_PI * turns / n * std::cos(2 * M_PI * turns * u);
    x += ds * std::cos(a), y += ds * std::sin(a);
  }
  return j;
}

}  // namespace

void tendril(cairo_t* cr, double x, double y, double angle, double length, double turn, double width, Rgb colour,
             const TendrilBox& box, bool fork) {
  tendril(cr, x, y, angle, length, turn, width, colour, box, fork, TendrilHabit{});
}

void tendril(cairo_t* cr, double x, double y, double angle, double length, double turn, double width, Rgb colour,
             const TendrilBox& box, bool fork, const TendrilHabit& habit) {
  std::vector<std::vector<Joint>> parts{thread(x, y, angle, length, turn, width, habit.curl, habit.helix, habit.turns)};
  if (fork) {
    const size_t f = std::clamp<size_t>(size_t(std::lround(habit.fork_at * 48)), 1, 46);
    const Joint& at = parts[0][f];
    const Joint& next = parts[0][f + 1];
    double a = std::atan2(next.y - at.y, next.x - at.x) - 0.7 * (turn > 0 ? 1 : -1);
    parts.push_back(thread(at.x, at.y, a, habit.fork_len * length, -turn, at.width * 0.8, habit.fork_curl));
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
