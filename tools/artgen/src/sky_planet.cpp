// The ringed planet: a banded, oblate globe with rings tilted towards the
// viewer; the near half of the rings crosses the globe, the far half hides.
#include <cmath>

#include "pictures.hpp"
#include "noise.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

struct Ring {
  double inner, outer, opacity;
  Rgb colour;
};

// Radii in globe radii, inner C ring to the A ring, Cassini gap between.
const Ring kRings[] = {
    {1.24, 1.52, 0.22, {0.55, 0.48, 0.40}},
    {1.52, 1.95, 0.95, {0.93, 0.84, 0.66}},
    {1.95, 2.03, 0.08, {0.3, 0.26, 0.2}},
    {2.03, 2.27, 0.78, {0.80, 0.72, 0.58}},
};

struct Sample {
  Rgb c;
  double a;
};

Sample ring_at(double rho) {
  for (const Ring& r : kRings)
    if (rho >= r.inner && rho < r.outer) {
      // Fine ringlets: brightness ripples with radius.
      double ripple = 0.85 + 0.15 * std::sin(rho * 90.0) * std::sin(rho * 37.0);
      double a = r.opacity * ripple;
      if (std::fabs(rho - 2.21) < 0.012) a *= 0.2;  // the narrow outer gap
      return {r.colour * ripple, a};
    }
  return {{}, 0};
}

}  // namespace

void draw_ringed_planet(Canvas& c) {
  Rng rng(101);
  const double cx = 100, cy = 65.5, R = 32;
  const double rot = -0.30;  // ring plane tilt on the sky
  const double tilt = 0.38;  // pole towards viewer, radians
  const double st = std::sin(tilt), ct = std::cos(tilt);
  const double cr = std::cos(rot), sr = std::sin(rot);
  // Light from the left, a little in front and only a little above the
  // ring plane, so the rings cast their shadow on the globe above the
  // near arc, where it shows.
  double lx = -0.80, ly = -0.10, lz = 0.58;
  double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= ln, ly /= ln, lz /= ln;
  const double ax = 0, ay = -ct, az = st;  // pole axis, y down
  const double flat = 0.91;

  // No star where the globe or the rings are, nor close round them: one
  // seen through a narrow ring gap reads as a star drawn over the ring.
  star_field(c, rng, 260, 0.9, [&](double x, double y) {
    double dx = (x - cx) / R, dy = (y - cy) / R;
    double u = dx * cr + dy * sr, v = -dx * sr + dy * cr;
    double rho = std::sqrt(u * u + (v / st) * (v / st));
    bool behind = rho < 2.27 + 0.25 || u * u + (v / flat) * (v / flat) < 1.2;
    return behind ? 0.0 : 1.0;
  });

  c.paint(4, [&](double x, double y) -> Rgba {
    double dx = (x - cx) / R, dy = (y - cy) / R;
    double u = dx * cr + dy * sr, v = -dx * sr + dy * cr;
    // Globe, squashed along the projected pole.
    double gu = u, gv = v / flat;
    double g2 = gu * gu + gv * gv;
    bool on_globe = g2 < 1.0;
    double rho = std::sqrt(u * u + (v / st) * (v / st));
    Sample ring = ring_at(rho);
    bool front = v > 0;
    Rgb globe;
    if (on_globe) {
      double nz = std::sqrt(1 - g2);
      double lat = std::asin(std::clamp(gu * ax + gv * ay + nz * az, -1.0, 1.0));
      double band = lat * 9.0 + 0.25 * fbm2(gu * 3, lat * 12, 3, 7);
      double stripe = 0.5 + 0.5 * std::sin(band * 1.7) * std::cos(band * 0.63);
      Rgb cream{0.96, 0.86, 0.64}, tan{0.78, 0.58, 0.36}, brown{0.58, 0.42, 0.28};
      Rgb col = mix(tan, cream, stripe);
      double eq = std::fabs(lat);
      col = mix(cream * 1.02, col, smoothstep(0.05, 0.22, eq));
      col = mix(col, brown, 0.35 * smoothstep(0.35, 0.5, eq) * (1 - smoothstep(0.55, 0.6, eq)));
      col = mix(col, Rgb{0.62, 0.62, 0.56}, smoothstep(0.95, 1.3, eq));  // grey-blue pole
      col = col * (0.94 + 0.06 * fbm2(gu * 10, lat * 30, 2, 9));
      double lam = std::max(0.0, gu * lx + gv * ly + nz * lz);
      double shade = 0.04 + 0.96 * std::pow(lam, 0.8) * (0.75 + 0.25 * nz);
      // Shadow of the rings on the globe.
      double pa = gu * ax + gv * ay + nz * az, la = lx * ax + ly * ay + lz * az;
      double s = -pa / la;
      if (s > 0) {
        double qx = gu + s * lx, qy = gv + s * ly, qz = nz + s * lz;
        double qr = std::sqrt(qx * qx + qy * qy + qz * qz);
        shade *= 1 - 0.92 * std::min(1.0, 1.3 * ring_at(qr).a);
      }
      globe = col * shade;
    }
    if (ring.a > 0) {
      // Shadow of the globe on the far rings.
      double qx = u, qy = v, qz = (v / st) * ct;
      double b = qx * lx + qy * ly + qz * lz;
      double cc = qx * qx + qy * qy + qz * qz - 1;
      double disc = b * b - cc;
      if (disc > 0 && -b + std::sqrt(disc) > 0 && -b - std::sqrt(disc) > 0) ring.c = ring.c * 0.08;
      ring.c = ring.c * (0.85 + 0.15 * std::clamp(-u * 0.5 + 0.7, 0.0, 1.0));
    }
    if (on_globe) {
      if (front && ring.a > 0) return {mix(globe, ring.c, ring.a), 1};
      return {globe, 1};
    }
    return {ring.c, ring.a};
  });
  // Faint atmospheric haze around the limb.
  c.glow([&](double x, double y) -> Rgb {
    double dx = (x - cx) / R, dy = (y - cy) / R;
    double u = dx * cr + dy * sr, v = (-dx * sr + dy * cr) / flat;
    double d = std::sqrt(u * u + v * v) - 1;
    if (d < 0) return {};
    return Rgb{0.25, 0.2, 0.12} * (0.5 * std::exp(-d * 14));
  });
  c.feather(4);
}

}  // namespace artgen
