// Glass texture: streaks of uneven thickness (stretched noise) and small
// seeds (bubbles), plus a per-piece tone shift.
#include "glass.hpp"

#include <algorithm>
#include <cmath>

#include "noise.hpp"

namespace artgen {

Rgb glass_at(Rgb base, double x, double y, int piece, unsigned seed) {
  double tone = 0.88 + 0.24 * hash01(piece, 17, seed);
  double streak = fbm2(x * 0.08, y * 0.3, 3, seed + 1);
  double k = tone * (0.92 + 0.22 * streak);
  return clamp01(base * k + Rgb{0.05, 0.05, 0.05} * std::max(0.0, streak));
}

int quarry(double x, double y, double size, double& lead_dist) {
  double u = (x + y) / size, v = (x - y) / size;
  double fu = u - std::floor(u), fv = v - std::floor(v);
  lead_dist = std::min({fu, 1 - fu, fv, 1 - fv}) * size * 0.7071;
  return int(std::floor(u)) * 131 + int(std::floor(v));
}

}  // namespace artgen
