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

// Four trunks reaching in from the shell, most on one side as in the
// photographs, and a few small globules, some with tails streaming away
// from the cluster.
const Column kColumns[] = {
    {-0.70, 25, 26, 3.0, 7.0, 1.0},  {-1.20, 29, 20, 2.4, 5.5, 0.95},  {2.55, 26, 18, 2.6, 6.0, 0.92},
    {0.95, 31, 13, 1.8, 4.5, 0.7},   {-0.15, 34, 5.0, 1.9, 1.5, 0.62}, {-1.75, 37, 4.0, 1.5, 1.1, 0.55},
    {3.05, 38, 4.5, 1.7, 1.3, 0.55}, {-2.4, 41, 3.0, 1.3, 1.0, 0.5},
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
    const double ragged = 1 + 0.35 * fbm2(x * 0.16, y * 0.16, 3, f.seed) + 0.15 * fbm2(x * 0.5, y * 0.5, 2, f.seed + 1);
    const double d = std::hypot(x - qx, y - qy) / (width * ragged);
    // Dense in the middle, thinning to nothing at the edge; the root
    // dissolves into the shell's own dust.
    const double patchy = 0.75 + 0.35 * fbm2(x * 0.5, y * 0.5, 2, f.seed + 2);
    const double body =
        k.opacity * patchy * (1 - smoothstep(0.15, 1.5, d)) * (1 - 0.45 * smoothstep(0.6, 1.0, t));
    dust = std::max(dust, body);
    // The rim: where the surface faces the cluster, strongest on the head.
    const double nx = x - qx, ny = y - qy, nl = std::hypot(nx, ny) + 1e-6;
    const double cl = std::hypot(f.cx - qx, f.cy - qy);
    const double facing = clamp01(((f.cx - qx) * nx + (f.cy - qy) * ny) / (cl * nl));
    // Only the side facing the cluster is lit, so no globule is ringed.
    const double skin = std::exp(-std::pow((d - 0.95) / 0.35, 2));
    rim = std::max(rim, skin * std::pow(facing, 2.0) * (1 - 0.8 * t) * k.opacity);
  }
}

}  // namespace artgen
