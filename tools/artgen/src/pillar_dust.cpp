// The pillars' dust: spines of joints in depth give each column its lean
// and girth, and turbulence at every size, stretched along the columns,
// erodes them into ridges and translucent veils; the heads are denser, and
// seeded fingers with knobs stand on them pointing at the stars.
#include "pillar_dust.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "colour.hpp"
#include "noise.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

struct Joint3 {
  double x, y, z, r;
};

// How far (x, y, z) lies inside a tube round the spine, the radius
// interpolated along each segment; negative outside.
double into_tube(const std::vector<Joint3>& spine, double x, double y, double z) {
  double best = -1e9;
  for (size_t i = 0; i + 1 < spine.size(); ++i) {
    const Joint3 &a = spine[i], &b = spine[i + 1];
    double vx = b.x - a.x, vy = b.y - a.y, vz = b.z - a.z, l2 = vx * vx + vy * vy + vz * vz;
    double t = std::clamp(((x - a.x) * vx + (y - a.y) * vy + (z - a.z) * vz) / l2, 0.0, 1.0);
    double r = a.r + (b.r - a.r) * t;
    double dx = x - a.x - t * vx, dy = y - a.y - t * vy, dz = z - a.z - t * vz;
    best = std::max(best, r - std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  return best;
}

// The columns, rising from a bank of dust below the picture. The left one
// tallest and broadest, leaning right, its head bent over with a shoulder
// below it; the middle one slimmer, its head swollen on a thin neck; the
// right one short, leaning left, its head a blunt knob.
const std::vector<std::vector<Joint3>>& columns() {
  static const std::vector<std::vector<Joint3>> list = {
      {{14, 190, 4, 34},
       {30, 150, 2, 25},
       {44, 118, 0, 19},
       {54, 92, 0, 15},
       {61, 70, -1, 12.5},
       {66, 52, -1, 11.5},
       {71, 38, 0, 10},
       {76, 29, 1, 6}},
      {{54, 98, 0, 9}, {44, 80, -2, 7.5}, {39, 68, -2, 5.5}},  // the shoulder
      {{128, 190, 8, 22}, {123, 156, 7, 14}, {118, 130, 6, 8.5}, {116, 112, 6, 7}, {116, 100, 6, 7.5}, {117, 92, 6, 6}},
      {{198, 190, 4, 20},
       {188, 160, 3, 12},
       {178, 144, 3, 8},
       {169, 134, 3, 6.5},
       {164, 129, 3, 4.8},
       {160, 124, 3, 2.6}},
  };
  return list;
}

// The heads: denser cores the light has not yet eaten, where the fingers stand.
struct Head {
  double x, y, z, r;
  int fingers;
};
const Head kHeads[] = {{74, 33, 0, 9, 4}, {40, 68, -2, 5.5, 2}, {117, 93, 6, 6, 2}, {164, 129, 3, 4.5, 0}};

// A finger: a tapered dust tail from its root on a head out to a dense
// knob (the globule that shields it), pointing roughly at the stars.
struct Finger {
  double x0, y0, z0, x1, y1, z1, r;
};

const std::vector<Finger>& fingers() {
  static const std::vector<Finger> list = [] {
    std::vector<Finger> out;
    Rng rng(921);
    const double star = std::atan2(-0.96, 0.26);
    for (const Head& h : kHeads)
      for (int i = 0; i < h.fingers; ++i) {
        double a = star + rng.range(-1.3, 1.3);
        double bx = h.x + 0.7 * h.r * std::cos(a), by = h.y + 0.7 * h.r * std::sin(a);
        double bz = h.z + rng.range(-0.6, 0.3) * h.r;
        double len = rng.range(0.6, 1.1) * (1.5 + 0.4 * h.r), b = star + rng.range(-0.35, 0.35) + 0.35 * (a - star);
        out.push_back({bx, by, bz, bx + len * std::cos(b), by + len * std::sin(b), bz, rng.range(0.6, 1.0)});
      }
    return out;
  }();
  return list;
}

double into_finger(const Finger& f, double x, double y, double z) {
  double knob = f.r - std::sqrt((x - f.x1) * (x - f.x1) + (y - f.y1) * (y - f.y1) + (z - f.z1) * (z - f.z1));
  std::vector<Joint3> tail = {{f.x0, f.y0, f.z0, 2.4 * f.r}, {f.x1, f.y1, f.z1, 0.85 * f.r}};
  return std::max(into_tube(tail, x, y, z), knob);
}

}  // namespace

double pillar_dust(double x, double y, double z) {
  double rough = -1e9;
  for (const auto& spine : columns()) rough = std::max(rough, into_tube(spine, x, y, z));
  for (const Finger& f : fingers()) rough = std::max(rough, into_finger(f, x, y, z) + 2);
  if (rough < -12) return 0;
  // A warp at large sizes bends the columns and folds their edges.
  double wx = x + 4.5 * fbm3(x * 0.03, y * 0.03, z * 0.03, 3, 81) + 1.6 * fbm3(x * 0.1, y * 0.1, z * 0.1, 2, 82);
  double wy =
      y + 3.0 * fbm3(x * 0.03 + 5, y * 0.03, z * 0.03, 3, 83) + 1.2 * fbm3(x * 0.1 + 3, y * 0.1, z * 0.1, 2, 84);
  double wz = z + 4.5 * fbm3(x * 0.03 + 9, y * 0.03, z * 0.03, 3, 79);
  double d = -1e9;
  for (const auto& spine : columns()) d = std::max(d, into_tube(spine, wx, wy, wz));
  // Ridges and grooves running along the columns, as the light eats the
  // softer dust between denser streaks; then erosion at every size.
  d += 1.8 * fbm3(x * 0.12, y * 0.035, z * 0.12, 2, 85);
  d -= 3.0 * std::pow(std::fabs(fbm3(x * 0.1, y * 0.025, z * 0.1, 3, 94)), 0.7) - 0.8;
  d += 3.4 * fbm3(x * 0.05, y * 0.04, z * 0.05, 2, 86) + 1.4 * fbm3(x * 0.16, y * 0.12, z * 0.16, 2, 87) +
       0.8 * fbm3(x * 0.45, y * 0.45, z * 0.45, 2, 88);
  double head = 0, by_head = 0;
  for (const Head& h : kHeads) {
    double e = std::sqrt((x - h.x) * (x - h.x) + (y - h.y) * (y - h.y) + (z - h.z) * (z - h.z)) / h.r;
    head = std::max(head, std::exp(-e * e));
    by_head = std::max(by_head, std::exp(-e * e / 2.5));
  }
  // The fingers are denser and keep their shape; they crumble only a little.
  double small = -1e9;
  double sx = x + 0.5 * fbm3(x * 0.4, y * 0.4, z * 0.4, 2, 89),
         sy = y + 0.5 * fbm3(x * 0.4 + 7, y * 0.4, z * 0.4, 2, 90);
  for (const Finger& f : fingers()) small = std::max(small, into_finger(f, sx, sy, z));
  double finger = smoothstep(-0.6, 0.4, small);
  // Soft, frayed edges: the dust thins over a few units into the gas.
  double soft = 1.0 + 2.0 * smoothstep(-0.2, 0.6, fbm3(x * 0.05 + 4, y * 0.05, z * 0.05, 2, 91));
  // The heads' dense dust ends more sharply, so their lit skin is a crisp edge.
  soft *= 1 - 0.6 * by_head;
  double edge = smoothstep(-soft, 0.6 * soft, d);
  double core = 0.45 + 0.9 * smoothstep(0.0, 9.0, d) + 1.2 * head;
  // Log-normal clumps, as turbulent dust has.
  double clumps =
      std::exp(1.0 * fbm3(x * 0.07, y * 0.05, z * 0.07, 3, 92) + 0.45 * fbm3(x * 0.25, y * 0.25, z * 0.25, 2, 93));
  return std::max(edge * core * clumps, 2.5 * finger);
}

}  // namespace artgen
