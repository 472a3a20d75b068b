// Glass texture: streaks of uneven thickness (stretched noise) and small
// seeds (bubbles), plus a per-piece tone shift.
#include "glass.hpp"

#include "noise.hpp"

namespace artgen {

Rgb glass_at(Rgb base, double x, double y, int piece, unsigned seed) {
  double tone = 0.88 + 0.24 * hash01(piece, 17, seed);
  double streak = fbm2(x * 0.08, y * 0.3, 3, seed + 1);
  double k = tone * (0.92 + 0.22 * streak);
  return clamp01(base * k + Rgb{0.05, 0.05, 0.05} * std::max(0.0, streak));
}

}  // namespace artgen
