// The tilted spiral's light: an exponential disc with two long arms that
// fade out unbroken, dust on the arms' inner edges, pink knots round in
// the disc's plane, and a bulge split by the plane into a near and far half.
#include "tilted_spiral.hpp"

#include <cmath>
#include <vector>

#include "exposure.hpp"
#include "noise.hpp"

namespace artgen {
namespace {

constexpr double kPitch = 0.34;  // tangent of the arms' pitch angle
constexpr double kBulge = 0.15;  // bulge scale, in disc radii

struct Knot {
  double x, y, size, gain;
  bool pink;
};

// The arms' phase at a point of the disc: two arms, bent gently by noise
// so they wander without breaking.
double arm_phase(const TiltedSpiral& g, double px, double py) {
  double r = std::max(std::hypot(px, py), 0.02);
  return 2 * (std::atan2(py, px) - std::log(r) / kPitch) + 0.6 * fbm2(px * 2.2, py * 2.2, 3, g.seed);
}

// Knots sit on the arms' crests: find the crest near a random angle by
// stepping along the phase gradient's direction in angle.
std::vector<Knot> place_knots(const TiltedSpiral& g, Rng& rng, int count) {
  std::vector<Knot> knots;
  for (int i = 0; i < count; ++i) {
    double r = 0.22 + 0.58 * std::pow(rng.uniform(), 0.8);
    double t = rng.range(0, 6.2831853);
    for (int k = 0; k < 3; ++k) {
      double ph = arm_phase(g, r * std::cos(t), r * std::sin(t));
      t -= std::remainder(ph, 6.2831853) / 2;  // d(phase)/d(theta) is 2
    }
    t += rng.normal() * 0.03;
    // Many faint knots and a few bright complexes, not a string of beads.
    bool pink = rng.chance(0.7);
    double bright = std::pow(rng.uniform(), 2.5);
    double size = (pink ? 0.006 : 0.012) + 0.012 * bright + 0.004 * rng.uniform();
    double fade = 1 - 0.7 * smoothstep(0.5, 0.85, r);
    knots.push_back({r * std::cos(t), r * std::sin(t), size, fade * (0.12 + 1.0 * bright), pink});
  }
  return knots;
}

}  // namespace

void draw_tilted_spiral(Canvas& c, const TiltedSpiral& g, Rng& rng) {
  const std::vector<Knot> knots = place_knots(g, rng, 70);
  const double ca = std::cos(g.angle), sa = std::sin(g.angle);
  // Depth of the disc plane behind a sky point, per unit of minor-axis offset.
  const double depth_per_b = std::sqrt(1 - g.incline * g.incline) / g.incline;
  // HII regions and star clouds are as thick as they are wide, so tilted
  // they look squashed, but not to the disc's thinness.
  const double knot_squash = std::hypot(g.incline, 0.55);
  expose_over(c, 3, [&](double x, double y, Rgb& light, double& absorb) {
    const double dx = x - g.cx, dy = y - g.cy;
    const double a = (dx * ca + dy * sa) / g.radius, b = (-dx * sa + dy * ca) / g.radius;
    const double px = a, py = b / g.incline;
    const double r = std::hypot(px, py);
    // Clumps of stars and dust are thick too: their noise is sampled
    // across the minor axis at the knots' squash, not the disc's, so it
    // does not smear into streaks along the major axis.
    const double nx = a, ny = b / knot_squash;
    light = {};
    absorb = 0;
    if (r > 1.7) return;

    const double phase = arm_phase(g, px, py);
    // Arms narrow inside, broadening and softening outward so their ends
    // fade into the disc rather than breaking up.
    const double width_power = 3.2 - 1.8 * smoothstep(0.3, 1.0, r);
    const double arm = std::pow(0.5 + 0.5 * std::cos(phase), width_power);
    const double clump = 0.8 + 0.35 * fbm2(nx * 9, ny * 9, 3, g.seed + 3);
    const double disc = std::exp(-r / 0.30) * (1 - smoothstep(0.8, 1.15, r));
    const double halo = 0.10 * std::exp(-r / 0.55) * (1 - smoothstep(1.1, 1.6, r));
    const double arms_light = disc * (0.35 + 1.9 * arm * clump) * smoothstep(0.08, 0.25, r);

    // The bulge: a flattened spheroid of old stars; the share of its light
    // behind the disc plane grows towards the near side (b > 0).
    const double rb = std::hypot(a, b / 0.8) / kBulge;
    const double bulge = 2.6 * std::exp(-2.0 * std::pow(rb, 0.8));
    const double plane_depth = b * depth_per_b / (kBulge * 1.6);
    const double behind = 0.5 * std::erfc(-plane_depth / std::sqrt(2.0));

    Rgb arm_colour{0.55, 0.70, 1.0}, old_colour{1.0, 0.84, 0.60};
    Rgb knot_light;
    for (const Knot& k : knots) {
      double kx = a - k.x, ky = (b - k.y * g.incline) / knot_squash;
      double d2 = kx * kx + ky * ky;
      if (d2 > 12 * k.size * k.size) continue;
      Rgb tint = k.pink ? Rgb{1.0, 0.42, 0.66} : Rgb{0.70, 0.82, 1.0};
      // A knot is a compact bright core in a softer cloud.
      const double s2 = k.size * k.size;
      knot_light += tint * (k.gain * (k.pink ? 1.0 : 0.5) * (std::exp(-d2 / (2 * s2)) + 0.9 * std::exp(-d2 / (0.3 * s2))));
    }

    // Dust: a thin lane just inside each arm (the phase grows inward),
    // patchy, plus a diffuse layer across the disc.
    // Inside, the lanes are dense enough to stand out black against the
    // bulge, as in photographs of tilted spirals.
    const double lane = std::pow(0.5 + 0.5 * std::cos(phase + 0.9), 4.0) *
                        (0.6 + 0.6 * fbm2(nx * 14, ny * 14, 3, g.seed + 21)) *
                        (1 + 1.4 * (1 - smoothstep(0.3, 0.6, r)));
    const double diffuse = 0.25 * (0.5 + 0.5 * fbm2(nx * 5, ny * 5, 3, g.seed + 9));
    // A ring of dust just outside the bulge, which on the near side lies
    // across the bulge's light as a dark arc.
    const double ring = 1.0 * std::exp(-std::pow((r - 0.28) / 0.04, 2)) *
                        (0.6 + 0.5 * fbm2(nx * 10, ny * 10, 3, g.seed + 31));
    double dust = (std::max(lane, ring) + diffuse) * smoothstep(0.08, 0.18, r) * (1 - smoothstep(0.75, 1.05, r));
    dust = std::clamp(dust, 0.0, 0.92);

    // The disc's own light is mixed with its dust, dimmed less than what
    // lies wholly behind it.
    Rgb in_plane = (old_colour * (0.55 * disc + halo) + arm_colour * arms_light + knot_light) * (1 - 0.45 * dust);
    Rgb bulge_light = old_colour * bulge;
    light = (bulge_light * (1 - behind) + bulge_light * (behind * (1 - dust)) + in_plane) * 1.1;
    absorb = dust * (1 - smoothstep(0.7, 1.05, r));
  });
}

}  // namespace artgen
