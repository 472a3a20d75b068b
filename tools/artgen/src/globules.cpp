// Each globule or trunk is a tapered column from a head near the cluster
// to a root further out; smooth noise roughens its outline, and a thin rim
// glows where its surface turns towards the cluster.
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
  double skew = 0;  // the tail's turn off the radius, where gas streams past it aslant
};

// Four trunks reaching in from the shell, most on one side as in the
// photographs, and globules of many sizes, some with tails streaming away
// from the cluster.
const Column kColumns[] = {
    {-0.70, 25, 26, 3.2, 9.0, 1.0},        {-1.20, 29, 20, 2.2, 6.5, 0.9},      {2.55, 26, 18, 2.8, 8.0, 0.92},
    {0.95, 31, 13, 1.6, 4.0, 0.7, 0.25},   {-0.15, 34, 1.0, 2.6, 2.2, 0.62},    {-1.75, 37, 4.0, 1.2, 0.9, 0.5, -0.5},
    {3.05, 38, 6.5, 1.8, 1.2, 0.58, 0.35}, {-2.4, 41, 0.5, 1.1, 1.0, 0.45},     {1.75, 30, 2.5, 1.1, 0.8, 0.5, -0.4},
    {-0.45, 44, 0.5, 1.0, 0.9, 0.4},       {0.35, 36, 9.0, 1.3, 2.6, 0.5, 0.3}, {-2.9, 33, 3.0, 0.9, 0.5, 0.42, 0.6},
};

}  // namespace

void globules_at(const GlobuleField& f, double x, double y, double& dust, double& rim) {
  dust = 0;
  rim = 0;
  unsigned index = 0;
  for (const Column& k : kColumns) {
    const unsigned own = f.seed + 7 * ++index;
    const double hx = f.cx + std::cos(k.angle) * k.head, hy = f.cy + std::sin(k.angle) * k.head;
    const double ux = std::cos(k.angle + k.skew), uy = std::sin(k.angle + k.skew);
    const double ex = x - hx, ey = y - hy;
    const double along = ex * ux + ey * uy;
    if (along < -10 || along > k.length + 10) continue;
    const double t = std::clamp(along / k.length, 0.0, 1.0);
    // The column bends and swells along its length, as dust shaped by
    // gas streaming past it does.
    const double bend = (1.2 + 0.3 * k.length) * fbm2(along * 0.06, 0.5 + index, 2, own) * t;
    const double qx = hx + ux * t * k.length - uy * bend, qy = hy + uy * t * k.length + ux * bend;
    const double width =
        (k.head_width + (k.root_width - k.head_width) * t) * (1 + 0.3 * fbm2(along * 0.15, 2.5, 2, own + 1));
    // A ragged outline from smooth noise only: lobes and bays, no grain,
    // so the edge reads as a soft silhouette, not as a row of dots.
    const double ragged =
        1 + 0.5 * fbm2(x * 0.11 + index, y * 0.11, 3, f.seed) + 0.2 * fbm2(x * 0.28, y * 0.28, 2, f.seed + 1);
    // Beyond the head the distance counts double along the axis, so heads
    // are blunt and lumpy rather than round caps.
    const double cap = along < 0 ? -along : 0;
    const double d = std::hypot(x - qx + ux * cap * 0.6, y - qy + uy * cap * 0.6) / (width * ragged);
    // Dense in the middle, thinning softly at the edge; the root
    // dissolves into the shell's own dust.
    const double patchy = 0.8 + 0.35 * fbm2(x * 0.1 + index, y * 0.1, 3, f.seed + 2);
    const double body =
        k.opacity * std::min(1.0, patchy) * (1 - smoothstep(0.25, 1.25, d)) * (1 - 0.5 * smoothstep(0.55, 1.0, t));
    dust = std::max(dust, body);
    // The rim: a thin skin where the surface faces the cluster, strongest
    // on the head, broken here and there where the dust is thinner.
    const double nx = x - qx, ny = y - qy, nl = std::hypot(nx, ny) + 1e-6;
    const double cl = std::hypot(f.cx - qx, f.cy - qy);
    const double facing = clamp01(((f.cx - qx) * nx + (f.cy - qy) * ny) / (cl * nl));
    const double skin = std::exp(-std::pow((d - 0.92) / 0.18, 2));
    const double lit = 0.25 + 0.75 * smoothstep(-0.25, 0.35, fbm2(x * 0.2, y * 0.2, 3, own + 3));
    rim = std::max(rim, skin * std::pow(facing, 1.5) * (1 - 0.85 * t) * k.opacity * lit);
  }
}

}  // namespace artgen
