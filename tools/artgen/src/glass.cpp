// Glass texture: streaks along each sheet's own direction, slow changes of
// density, a per-piece shift of tone and hue, small seeds (bubbles) and
// the pits of weathering.
#include "glass.hpp"

#include <algorithm>
#include <cmath>

#include "noise.hpp"

namespace artgen {

Rgb glass_at(Rgb base, double x, double y, int piece, unsigned seed) {
  // Pieces cut from different sheets, or from the thick and the thin
  // of one, pass very different light.
  double tone = 0.80 + 0.36 * hash01(piece, 17, seed);
  double dir = hash01(piece, 23, seed) * M_PI, cs = std::cos(dir), sn = std::sin(dir);
  double along = x * cs + y * sn, across = y * cs - x * sn;
  // The streaks of a hand-blown sheet, broad and fine, and its cords.
  double streak = fbm2(along * 0.07, across * 0.33, 3, seed + 1) + 0.5 * noise2(along * 0.15, across * 1.1, seed + 2);
  double density = fbm2(x * 0.11, y * 0.11, 2, seed + 5);
  double k = tone * (0.92 + 0.2 * streak + 0.12 * density);
  // Pot metal from one melt varies in hue too: reds towards orange or
  // purple, blues towards violet or green.
  double hue = hash01(piece, 29, seed) - 0.5;
  Rgb c{base.r * (1 + 0.10 * hue), base.g * (1 + 0.06 * hue * hue), base.b * (1 - 0.10 * hue)};
  c = c * k + Rgb{0.05, 0.05, 0.05} * std::max(0.0, streak);
  // Seeds: small bubbles drawn out along the sheet as it was blown, a
  // bright rim round a dark core where they bend the light.
  int sx = int(std::floor(x / 1.7)), sy = int(std::floor(y / 1.7));
  if (hash01(sx, sy, seed + 9) < 0.07) {
    double px = (sx + 0.2 + 0.6 * hash01(sx, sy, seed + 10)) * 1.7,
           py = (sy + 0.2 + 0.6 * hash01(sx, sy, seed + 14)) * 1.7;
    double u = (x - px) * cs + (y - py) * sn, v = (y - py) * cs - (x - px) * sn;
    double d = std::hypot(u / 1.8, v) / 0.3;
    c += Rgb{0.16, 0.16, 0.15} * std::max(0.0, 1 - std::fabs(d - 0.8) / 0.35);
    c = c * (1 - 0.25 * std::max(0.0, 1 - d / 0.5));
  }
  // Pits where the weather has eaten into the outer face: small, dark.
  int qx = int(std::floor(x / 2.3)), qy = int(std::floor(y / 2.3));
  if (hash01(qx, qy, seed + 11) < 0.06) {
    double px = (qx + 0.2 + 0.6 * hash01(qx, qy, seed + 12)) * 2.3,
           py = (qy + 0.2 + 0.6 * hash01(qx, qy, seed + 13)) * 2.3;
    double d = std::hypot(x - px, y - py);
    // They show in coloured glass; on white they would read as painted dots.
    double lum = 0.3 * base.r + 0.55 * base.g + 0.15 * base.b;
    c = c * (1 - 0.5 * clamp01(1 - lum) * std::max(0.0, 1 - d / 0.45));
  }
  return clamp01(c);
}

int quarry(double x, double y, double size, double& lead_dist) {
  double u = (x + y) / size, v = (x - y) / size;
  double fu = u - std::floor(u), fv = v - std::floor(v);
  lead_dist = std::min({fu, 1 - fu, fv, 1 - fv}) * size * 0.7071;
  return int(std::floor(u)) * 131 + int(std::floor(v));
}

Piece glass_piece(double x, double y, double size, unsigned seed) {
  const double gx = x / size, gy = y / size;
  const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
  struct Site {
    double x, y;
    int id;
  };
  Site sites[25];
  int n = 0, best = 0;
  double best_d = 1e9;
  for (int j = -2; j <= 2; ++j)
    for (int i = -2; i <= 2; ++i) {
      int cx = ix + i, cy = iy + j;
      Site s{cx + 0.15 + 0.7 * hash01(cx, cy, seed), cy + 0.15 + 0.7 * hash01(cx, cy, seed + 1), cx * 977 + cy};
      double d = std::hypot(gx - s.x, gy - s.y);
      if (d < best_d) {
        best_d = d;
        best = n;
      }
      sites[n++] = s;
    }
  // Distance to each bisector between the nearest site and another; the
  // smallest is the distance to the piece's edge.
  const Site& p = sites[best];
  double edge = 1e9;
  int other = p.id;
  for (int k = 0; k < n; ++k) {
    if (k == best) continue;
    const Site& q = sites[k];
    double dq = std::hypot(gx - q.x, gy - q.y), dp = std::hypot(gx - p.x, gy - p.y);
    double e = (dq * dq - dp * dp) / (2 * std::hypot(q.x - p.x, q.y - p.y));
    if (e < edge) {
      edge = e;
      other = q.id;
    }
  }
  int lo = std::min(p.id, other), hi = std::max(p.id, other);
  double lead = 0.75 + 0.55 * hash01(lo, hi, seed + 3);
  return {p.id, edge * size, lead};
}

}  // namespace artgen
