// The full moon low over the horizon, tinted yellow-orange: dark maria in
// roughly their true places, bright rayed craters, gently darkened limb.
#include <cmath>
#include <vector>

#include "pictures.hpp"
#include "noise.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

struct Spot {
  double x, y, r, depth;  // on the disc, radius in disc units
};

// The near-side maria as seen by the naked eye.
const Spot kMaria[] = {
    {-0.52, -0.12, 0.30, 0.85},  // Oceanus Procellarum
    {-0.62, 0.18, 0.22, 0.75},   {-0.40, -0.36, 0.14, 0.7},
    {-0.24, -0.44, 0.23, 0.95},  // Imbrium
    {0.24, -0.38, 0.16, 0.95},   // Serenitatis
    {0.36, -0.06, 0.19, 0.95},   // Tranquillitatis
    {0.72, -0.30, 0.11, 1.0},    // Crisium
    {0.60, 0.12, 0.13, 0.85},    // Fecunditatis
    {0.42, 0.30, 0.09, 0.8},     // Nectaris
    {-0.16, 0.34, 0.14, 0.75},   // Nubium
    {-0.44, 0.42, 0.08, 0.85},   // Humorum
    {0.04, -0.18, 0.08, 0.7},    // Vaporum
    {0.02, -0.72, 0.10, 0.6},    {-0.22, -0.70, 0.09, 0.6},
    {0.22, -0.70, 0.08, 0.55},  // Frigoris, a thin band in the north
};

struct Crater {
  double px, py, pz, r, bright;
};

void to_sphere(double x, double y, double& px, double& py, double& pz) {
  double d = x * x + y * y;
  px = x, py = y, pz = std::sqrt(std::max(0.0, 1 - d));
}

}  // namespace

void draw_moon(Canvas& c) {
  Rng rng(505);
  const double cx = 91, cy = 95, R = 80;
  star_field(c, rng, 45, 0.35, [&](double x, double y) {
    return std::hypot(x - cx, y - cy) > R + 12 ? 1.0 : 0.0;
  });

  std::vector<Crater> craters;
  for (int i = 0; i < 150; ++i) {
    double x = rng.range(-1, 1), y = rng.range(-1, 1);
    if (x * x + y * y > 0.97) continue;
    Crater k;
    to_sphere(x, y, k.px, k.py, k.pz);
    k.r = 0.008 + 0.03 * std::pow(rng.uniform(), 3);
    k.bright = rng.range(0.2, 0.8);
    craters.push_back(k);
  }
  // Named bright craters: Tycho, Copernicus, Kepler, Aristarchus.
  const double named[][4] = {{-0.15, 0.68, 0.035, 1.0},
                             {-0.33, -0.15, 0.035, 0.9},
                             {-0.58, -0.12, 0.02, 0.9},
                             {-0.68, -0.34, 0.015, 1.2}};
  for (auto& n : named) {
    Crater k;
    to_sphere(n[0], n[1], k.px, k.py, k.pz);
    k.r = n[2];
    k.bright = n[3];
    craters.push_back(k);
  }
  double tx, ty, tz;
  to_sphere(-0.15, 0.68, tx, ty, tz);

  c.paint(3, [&](double x, double y) -> Rgba {
    double u = (x - cx) / R, v = (y - cy) / R;
    double d2 = u * u + v * v;
    if (d2 >= 1) return {{}, 0};
    double px, py, pz;
    to_sphere(u, v, px, py, pz);
    // Overlapping soft basins merge into the connected dark seas.
    double field = 0;
    for (const Spot& m : kMaria) {
      double mx, my, mz;
      to_sphere(m.x, m.y, mx, my, mz);
      double ang = std::acos(std::clamp(px * mx + py * my + pz * mz, -1.0, 1.0));
      field += m.depth * std::exp(-std::pow(ang / (1.05 * m.r), 2));
    }
    field += 0.3 * fbm2(px * 5, py * 5, 5, 17);
    double mare = smoothstep(0.33, 0.58, field) * (0.7 + 0.3 * smoothstep(0.7, 1.3, field));
    double tex = fbm2(px * 14, py * 14, 5, 3);
    Rgb high{1.0, 0.79, 0.44}, low{0.64, 0.40, 0.19};
    Rgb col = mix(high, low, std::clamp(mare * (0.9 + 0.25 * tex), 0.0, 1.0));
    col = col * (0.92 + 0.1 * tex);
    // Craters: bright rims and floors catch the full sunlight.
    for (const Crater& k : craters) {
      double dot = px * k.px + py * k.py + pz * k.pz;
      if (dot < 0.995) continue;
      double ang = std::acos(std::min(1.0, dot));
      double t = ang / k.r;
      if (t < 2.5) {
        // At full moon craters show as bright splashes more than as pits.
        double rim = std::exp(-(t - 0.9) * (t - 0.9) / 0.04);
        double splash = std::exp(-t * t / 1.2);
        col = col + Rgb{0.05, 0.04, 0.025} * (k.bright * rim) +
              Rgb{0.14, 0.11, 0.07} * (k.bright * splash * k.bright);
        if (t < 0.7) col = col * (1 - 0.08 * k.bright);
      }
    }
    // Rays of Tycho.
    double dt = std::acos(std::clamp(px * tx + py * ty + pz * tz, -1.0, 1.0));
    if (dt > 0.04 && dt < 0.9) {
      double ax = px - tx, ay = py - ty;
      double ang = std::atan2(ay, ax);
      double ray = std::pow(std::max(0.0, noise2(ang * 3.5, 0.5, 99)), 1.5) * 1.6;
      col = col + Rgb{0.12, 0.1, 0.07} * (ray * std::exp(-dt * 2.5) * smoothstep(0.04, 0.12, dt));
    }
    double limb = 0.62 + 0.38 * std::pow(pz, 0.45);
    col = col * limb;
    return {col, 1};
  }, int(cx - R - 2), int(cy - R - 2), int(cx + R + 3), int(cy + R + 3));
  // Warm glow of the low moon's light in the air.
  c.glow([&](double x, double y) -> Rgb {
    double d = std::hypot(x - cx, y - cy) / R - 1;
    if (d < 0) return {};
    return Rgb{0.28, 0.17, 0.06} * (0.55 * std::exp(-d * 9));
  });
  c.feather(3);
}

}  // namespace artgen
