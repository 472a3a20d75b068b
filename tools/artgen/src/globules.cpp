// Each globule or trunk is a tapered column from a head near the cluster
// to a root further out; noise roughens its outline, and its rim glows
// where its surface turns towards the cluster.
#include "globules.hpp"

#include <algorithm>
#include <cmath>

#include "colour.hpp"
#include "noise.hpp"

namespace artgen {
namespace {

struct Column {
  double angle, head, length;  // direction from the cluster, head's distance, length outward
  double head_width, root_width, opacity;
};

// Three trunks reaching in from the shell, and small globules, some with
// short tails streaming away from the cluster.
const Column kColumns[] = {
    {-0.75, 26, 20, 2.8, 5.4, 0.85}, {2.55, 25, 16, 2.4, 4.8, 0.8},  {1.35, 30, 12, 2.1, 3.8, 0.75},
    {-2.25, 33, 3.5, 1.8, 1.6, 0.62}, {0.35, 36, 4.0, 1.6, 1.4, 0.58}, {-1.55, 38, 2.5, 1.4, 1.2, 0.55},
    {3.05, 40, 3.0, 1.7, 1.5, 0.58},  {-0.2, 43, 2.0, 1.2, 1.1, 0.5},  {2.0, 44, 2.5, 1.3, 1.2, 0.52},
    {-1.05, 46, 3.0, 1.5, 1.3, 0.55},
};

}  // namespace

void globules_at(const GlobuleField& f, double x, double y, double& dust, double& rim) {
  dust = 0;
  rim = 0;
  unsigned index = 0;
  for (const Column& k : kColumns) {
    const unsigned own = f.seed + 7 * ++index;
    const double ux = std::cos(k.angle), uy = std::sin(k.angle);
    const double hx = f.cx + ux * k.head, hy = f.cy + uy * k.head;
    const double ex = x - hx, ey = y - hy;
    const double along = ex * ux + ey * uy;
    if (along < -8 || along > k.length + 8) continue;
    const double t = std::clamp(along / k.length, 0.0, 1.0);
    // The column bends and swells along its length, as dust shaped by
    // gas streaming past it does.
    const double bend = 1.8 * fbm2(along * 0.12, 0.5, 2, own) * t;
    const double qx = hx + ux * t * k.length - uy * bend, qy = hy + uy * t * k.length + ux * bend;
    const double width =
        (k.head_width + (k.root_width - k.head_width) * t) * (1 + 0.35 * fbm2(along * 0.3, 2.5, 2, own + 1));
    // A ragged outline: noise on the distance, in picture units so every
    // globule frays at the same grain.
    const double ragged = 1 + 0.45 * fbm2(x * 0.35, y * 0.35, 3, f.seed) + 0.2 * fbm2(x * 0.9, y * 0.9, 2, f.seed + 1);
    const double d = std::hypot(x - qx, y - qy) / (width * ragged);
    // Dense in the middle, thinning to nothing at the edge; the root
    // dissolves into the shell's own dust.
    const double patchy = 0.75 + 0.35 * fbm2(x * 0.5, y * 0.5, 2, f.seed + 2);
    const double body =
        k.opacity * patchy * (1 - smoothstep(0.0, 1.35, d)) * (1 - 0.6 * smoothstep(0.5, 1.0, t));
    dust = std::max(dust, body);
    // The rim: where the surface faces the cluster, strongest on the head.
    const double nx = x - qx, ny = y - qy, nl = std::hypot(nx, ny) + 1e-6;
    const double cl = std::hypot(f.cx - qx, f.cy - qy);
    const double facing = clamp01(((f.cx - qx) * nx + (f.cy - qy) * ny) / (cl * nl));
    const double skin = std::exp(-std::pow((d - 1.0) / 0.42, 2));
    rim = std::max(rim, skin * (0.25 + 0.75 * facing) * (1 - 0.7 * t) * k.opacity);
  }
}

}  // namespace artgen
