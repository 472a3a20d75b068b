// The tilted spiral's light: two logarithmic arms traced in the disc's own
// plane and projected, dust lanes on their inner edges winding in to the
// nucleus, knots of young stars and nebulae on them, and a de Vaucouleurs
// bulge that the disc's dust cuts only on the near side.
#include "tilted_spiral.hpp"

#include <cmath>
#include <vector>

#include "exposure.hpp"
#include "noise.hpp"

namespace artgen {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kPitch = 0.36;      // tangent of the arms' pitch angle (about 20 degrees)
constexpr double kArmRoot = 0.17;    // radius at which a crest lies at its arm's theta0
constexpr double kBulgeRe = 0.10;    // the bulge's half-light radius
constexpr double kBulgeFlat = 0.70;  // its axis ratio on the sky

// One arm: a logarithmic spiral from the root out to its own end, its
// crest wandering a little so the two arms are not copies.
struct Arm {
  double theta0, start, end;  // the crest's angle at the root; where its light begins and ends
  unsigned seed;
  double crest(double r) const {
    return theta0 + std::log(r / kArmRoot) / kPitch + 0.16 * fbm2(r * 3.5, 0.5, 2, seed);
  }
  // Distance across the arm in disc units (it crosses each circle at the
  // pitch angle); positive on its inner, concave side.
  double across(double r, double theta) const { return std::remainder(theta - crest(r), kTau) * r * sin_pitch(); }
  static double sin_pitch() { return kPitch / std::sqrt(1 + kPitch * kPitch); }
  double width(double r) const { return 0.035 + 0.085 * r; }
};

struct Knot {
  double x, y, size, gain;
  Rgb tint;
};

// Young clusters and nebulae on the arms' outer flank, where the stars
// that the dust lane's shock made have drifted: many faint, a few bright.
std::vector<Knot> place_knots(const std::vector<Arm>& arms, Rng& rng, int count) {
  std::vector<Knot> knots;
  for (int i = 0; i < count; ++i) {
    const Arm& arm = arms[rng.below(int(arms.size()))];
    const double r = arm.start + 0.1 + (arm.end - arm.start - 0.1) * std::pow(rng.uniform(), 0.7);
    const double d = -arm.width(r) * (0.25 + 0.55 * rng.normal());
    const double t = arm.crest(r) + d / (r * Arm::sin_pitch());
    const double bright = std::pow(rng.uniform(), 3.0);
    const bool nebula = rng.chance(0.5);
    const double size = nebula ? 0.0035 + 0.006 * bright : 0.006 + 0.012 * bright + 0.004 * rng.uniform();
    const Rgb tint = nebula ? mix(Rgb{1.0, 0.36, 0.50}, Rgb{1.0, 0.58, 0.70}, rng.uniform())
                            : mix(Rgb{0.50, 0.66, 1.0}, Rgb{0.80, 0.88, 1.0}, rng.uniform());
    const double gain = (nebula ? 0.7 : 0.4) * (0.25 + 1.3 * bright) * (1 - 0.5 * smoothstep(0.7, 1.0, r / arm.end));
    knots.push_back({r * std::cos(t), r * std::sin(t), size, gain, tint});
  }
  return knots;
}

}  // namespace

void draw_tilted_spiral(Canvas& c, const TiltedSpiral& g, Rng& rng) {
  // The two arms leave the bulge on opposite sides; one starts later and
  // stops sooner, so the pair is not symmetric, as in most real spirals.
  const std::vector<Arm> arms{{1.6, 0.25, 1.02, g.seed + 1}, {1.6 + kTau / 2, 0.44, 0.92, g.seed + 2}};
  const std::vector<Knot> knots = place_knots(arms, rng, 190);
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
    const double r = std::max(std::hypot(px, py), 1e-3), theta = std::atan2(py, px);
    // Clumps of stars and dust are thick too: their noise is sampled
    // across the minor axis at the knots' squash, not the disc's, so it
    // does not smear into streaks along the major axis.
    const double nx = a, ny = b / knot_squash;
    light = {};
    absorb = 0;
    if (r > 1.8) return;

    double arm_light = 0, lane = 0;
    for (const Arm& arm : arms) {
      const double w = arm.width(r), d = arm.across(r, theta);
      const double along = smoothstep(arm.start, arm.start + 0.2, r) * (1 - smoothstep(arm.end - 0.3, arm.end + 0.06, r));
      // Bright where stars are forming, in a broader glow of the stars
      // they left behind; beaded along its length.
      const double beads = 0.4 + 1.0 * smoothstep(-0.3, 0.5, fbm2(std::log(r) * 7 + arm.seed, d * 9, 3, arm.seed + 10));
      arm_light += along * (beads * std::exp(-std::pow(d / w, 2)) + 0.35 * std::exp(-std::pow(d / (3.0 * w), 2)));
      // The lane hugs the inner edge and goes on winding in towards the
      // nucleus after the arm itself has faded.
      const double root = std::max(0.05, arm.start - 0.12);
      const double reach = smoothstep(root, root + 0.05, r) * (1 - smoothstep(arm.end - 0.2, arm.end + 0.05, r));
      const double lw = 0.3 * w;
      lane += reach * (std::exp(-std::pow((d - 0.75 * w) / lw, 2)) + 0.25 * std::exp(-std::pow((d - 1.2 * w) / (1.5 * w), 2)));
    }

    const double disc = std::exp(-r / 0.30) * (1 - smoothstep(0.85, 1.25, r));
    const double arm_envelope = std::exp(-r / 0.55) * (1 - smoothstep(0.9, 1.3, r));
    // The thin outer disc: faint, bluish, fading into the sky.
    const double outer = 0.12 * std::exp(-r / 0.6) * (1 - smoothstep(1.0, 1.7, r));
    const double grain = 0.8 + 0.4 * fbm2(nx * 40, ny * 40, 2, g.seed + 4);
    // Between the arms the disc is flocculent: short fragments of young
    // stars, fainter than the arms.
    const double flocculent = 0.22 * smoothstep(-0.1, 0.6, fbm2(nx * 11 + 3, ny * 11, 3, g.seed + 5));
    const double young = 1.2 * arm_envelope * (arm_light + flocculent) * grain * smoothstep(0.1, 0.3, r);

    // The bulge: de Vaucouleurs' law, so a burnt-out core in a smooth
    // glow that fades slowly; the share of its light behind the disc plane
    // grows towards the near side (b > 0).
    const double rb = std::hypot(a, b / kBulgeFlat) / kBulgeRe;
    const double bulge = 0.75 * std::min(std::exp(-7.67 * (std::pow(rb + 1e-4, 0.25) - 1)), 40.0);
    const double plane_depth = b * depth_per_b / (kBulgeRe * 2.5);
    const double behind = 0.5 * std::erfc(-plane_depth / std::sqrt(2.0));

    Rgb knot_light;
    for (const Knot& k : knots) {
      const double kx = a - k.x, ky = (b - k.y * g.incline) / knot_squash;
      const double d2 = kx * kx + ky * ky;
      if (d2 > 16 * k.size * k.size) continue;
      knot_light += k.tint * (k.gain * std::exp(-d2 / (2 * k.size * k.size)));
    }

    // Dust: the lanes, patchy and broken, plus a thin mottled layer
    // through the disc that thickens along the arms.
    const double patch = 0.3 + 0.95 * smoothstep(-0.4, 0.4, fbm2(nx * 16, ny * 16, 3, g.seed + 21) + 0.3 * fbm2(nx * 30, ny * 30, 2, g.seed + 22));
    const double diffuse = (0.12 + 0.25 * std::min(arm_light, 1.0)) * (0.5 + 0.5 * fbm2(nx * 6, ny * 6, 3, g.seed + 9));
    double dust = (0.65 * lane * patch + diffuse) * (1 - smoothstep(0.8, 1.1, r));
    dust = std::clamp(dust, 0.0, 0.9);

    const Rgb old_colour{1.0, 0.83, 0.58}, arm_colour{0.48, 0.64, 1.0}, outer_colour{0.70, 0.78, 1.0};
    // The disc's own light is mixed with its dust, dimmed less than what
    // lies wholly behind it; dust reddens what it does not hide.
    const Rgb redden{1 - 0.45 * dust, 1 - 0.52 * dust, 1 - 0.6 * dust};
    const Rgb in_plane = (old_colour * (0.8 * disc) + arm_colour * young + knot_light) * redden;
    const Rgb bulge_light = old_colour * bulge;
    const Rgb behind_dust{1 - 0.92 * dust, 1 - 0.97 * dust, 1 - dust};
    light = (bulge_light * (1 - behind) + bulge_light * behind_dust * behind + in_plane + outer_colour * outer) * 1.05;
    absorb = dust * (1 - smoothstep(0.7, 1.05, r));
  });
}

}  // namespace artgen
