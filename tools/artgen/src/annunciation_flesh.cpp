// The flesh layers follow the value of the light: green earth where it is
// lowest, the flesh tone over the middle values, lead white hatched on the
// highest; a tube's normal is found from the nearest point on its axis.
#include "annunciation_flesh.hpp"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr Rgb kVerdaccio{0.50, 0.52, 0.36};
constexpr Rgb kBlush{0.88, 0.45, 0.40};
constexpr Rgb kLeadWhite{1.0, 0.97, 0.90};

}  // namespace

Rgb tempera_flesh(Rgb skin, double light, double rim, double rose) {
  const double v = 0.25 + 0.75 * clamp01(light);
  // The shade is the flesh thinned over the green, not the green itself.
  Rgb shade = mix(skin * 0.7, kVerdaccio * 0.8, 0.5);
  Rgb c = mix(shade, skin, smoothstep(0.2, 0.75, v));
  c = mix(c, kBlush, clamp01(rose) * smoothstep(0.3, 0.8, v));
  c = mix(c, kLeadWhite, 0.55 * smoothstep(0.86, 1.0, v));
  // Towards the contour the flesh is laid thinner and the green shows.
  c = mix(c, kVerdaccio * 0.8, 0.4 * clamp01(rim) * clamp01(rim));
  return clamp01(c);
}

bool tube_light(const std::vector<std::vector<Joint>>& parts, double u, double v, Vec3 light, double& shade,
                double& rim) {
  double best_gap = 1e9, nx = 0, ny = 0, nz = 0;
  for (size_t p = parts.size(); p-- > 0;) {
    const auto& j = parts[p];
    // The nearest point on this part's axis, relative to its radius there.
    double part_best = 1e9, px = 0, py = 0, pr = 1;
    for (size_t k = 0; k + 1 < j.size(); ++k) {
      double ax = j[k].x, ay = j[k].y, bx = j[k + 1].x, by = j[k + 1].y;
      double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
      double t = len2 > 0 ? std::clamp(((u - ax) * dx + (v - ay) * dy) / len2, 0.0, 1.0) : 0.0;
      double qx = ax + t * dx, qy = ay + t * dy;
      double r = 0.5 * (j[k].width + t * (j[k + 1].width - j[k].width));
      double rel = std::hypot(u - qx, v - qy) / r;
      if (rel < part_best) {
        part_best = rel;
        px = qx;
        py = qy;
        pr = r;
      }
    }
    double d = std::hypot(u - px, v - py);
    if (part_best < 1) {  // inside: the topmost part wins
      nx = (u - px) / pr;
      ny = (v - py) / pr;
      nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
      best_gap = -1;
      break;
    }
    double gap = d - pr;
    if (gap < best_gap) {
      best_gap = gap;
      nx = (u - px) / std::max(d, 1e-9);
      ny = (v - py) / std::max(d, 1e-9);
      nz = 0;
    }
  }
  if (best_gap > 1.5) return false;
  // Soft light: a little wraps round the terminator.
  double lam = nx * light.x + ny * light.y + nz * light.z;
  shade = clamp01((lam + 0.25) / 1.25);
  rim = 1 - nz;
  return true;
}

}  // namespace artgen
