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
constexpr double kPitch = 0.46;      // tangent of the arms' pitch angle (about 25 degrees)
constexpr double kArmRoot = 0.17;    // radius at which a crest lies at its arm's theta0
constexpr double kBulgeRe = 0.10;    // the bulge's half-light radius
constexpr double kBulgeFlat = 0.70;  // its axis ratio on the sky

// One arm: a logarithmic spiral from the root out to its own end, its
// crest wandering a little so the two arms are not copies.
struct Arm {
  double theta0, start, end;  // the crest's angle at the root; where its light begins and ends
  unsigned seed;
  double gain = 1.0;  // fragments of arms are fainter than the two main arms
  double crest(double r) const { return theta0 + std::log(r / kArmRoot) / kPitch + 0.16 * fbm2(r * 3.5, 0.5, 2, seed); }
  // Distance across the arm in disc units (it crosses each circle at the
  // pitch angle); positive on its inner, concave side.
  double across(double r, double theta) const { return std::remainder(theta - crest(r), kTau) * r * sin_pitch(); }
  // Log radius of the crest point level with (r, theta) across the arm:
  // noise run on it streaks along the arm, where log r alone would streak
  // across, into grooves parallel to it.
  double along(double r, double theta) const {
    return std::log(r) + std::remainder(theta - crest(r), kTau) * kPitch / (1 + kPitch * kPitch);
  }
  static double sin_pitch() { return kPitch / std::sqrt(1 + kPitch * kPitch); }
  double width(double r) const { return 0.035 + 0.085 * r; }
};

struct Knot {
  double x, y, size, gain;
  Rgb tint;
};

// Young clusters and nebulae on the arms' outer flank, where the stars
// that the dust lane's shock made have drifted: strings of knots along
// the arm, many faint, a few bright, the biggest merged into patches.
std::vector<Knot> place_knots(const std::vector<Arm>& arms, Rng& rng, int count) {
  std::vector<Knot> knots;
  for (int i = 0; i < count; ++i) {
    const Arm& arm = arms[rng.below(int(arms.size()))];
    double r = arm.start + 0.1 + (arm.end - arm.start - 0.1) * std::pow(rng.uniform(), 0.7);
    double d = -arm.width(r) * (0.25 + 0.5 * rng.normal());
    const bool nebula = rng.chance(0.5);
    const double lead = std::pow(rng.uniform(), 3.0);
    const int string = 1 + rng.below(rng.chance(0.5) ? 5 : 2);
    for (int j = 0; j < string; ++j) {
      const double t = arm.crest(r) + d / (r * Arm::sin_pitch());
      const double bright = j == 0 ? lead : lead * rng.range(0.1, 0.7);
      const double size =
          nebula ? 0.003 + 0.009 * bright + 0.002 * rng.uniform() : 0.005 + 0.016 * bright + 0.004 * rng.uniform();
      const Rgb tint = nebula ? mix(Rgb{1.0, 0.34, 0.50}, Rgb{1.0, 0.62, 0.74}, rng.uniform())
                              : mix(Rgb{0.50, 0.66, 1.0}, Rgb{0.80, 0.88, 1.0}, rng.uniform());
      const double gain = arm.gain * (nebula ? 0.8 : 0.45) * (0.3 + 1.4 * bright) * rng.range(0.6, 1.3) *
                          (1 - 0.5 * smoothstep(0.7, 1.0, r / arm.end));
      knots.push_back({r * std::cos(t), r * std::sin(t), size, gain, tint});
      if (nebula && bright > 0.45)
        for (int k = 0; k < 2; ++k) {
          const double u = t + rng.normal() * 1.5 * size / r, v = r + rng.normal() * 1.5 * size;
          knots.push_back({v * std::cos(u), v * std::sin(u), size * rng.range(0.5, 0.9), gain * 0.45, tint});
        }
      // The string runs along the arm, straying a little across it.
      r += rng.range(0.012, 0.03);
      d += rng.normal() * 0.12 * arm.width(r);
    }
  }
  return knots;
}

}  // namespace

void draw_tilted_spiral(Canvas& c, const TiltedSpiral& g, Rng& rng) {
  // The two arms leave the bulge on opposite sides; one starts later and
  // stops sooner, so the pair is not symmetric, as in most real spirals.
  // A fainter piece lies between them, so the outer disc is not one thread.
  // The second arm is the fainter, as in M81.
  const std::vector<Arm> arms{{1.6, 0.15, 1.05, g.seed + 1},
                              {1.6 + kTau / 2, 0.3, 0.92, g.seed + 2, 0.62},
                              {1.6 + kTau / 4, 0.62, 0.95, g.seed + 4, 0.4}};
  const std::vector<Knot> knots = place_knots(arms, rng, 130);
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
      const double w = arm.width(r), d = arm.across(r, theta), lr = arm.along(r, theta);
      const double along =
          smoothstep(arm.start, arm.start + 0.2, r) * (1 - smoothstep(arm.end - 0.3, arm.end + 0.06, r));
      // Bright where stars are forming, in a broader glow of the stars
      // they left behind; beaded along its length.
      const double beads =
          0.4 + 1.0 * smoothstep(-0.3, 0.5, fbm2(lr * 14 + arm.seed, d * 4, 3, arm.seed + 10));
      // Out past two thirds of its length the arm breaks into fragments.
      const double frag = lr * 9 + 2.0 * arm.seed;
      const double pieces =
          1 - smoothstep(0.6 * arm.end, arm.end, r) * (1 - smoothstep(-0.1, 0.35, fbm2(frag, d * 6, 3, arm.seed + 12)));
      arm_light += arm.gain * along * pieces *
                   (beads * std::exp(-std::pow(d / w, 2)) + 0.35 * std::exp(-std::pow(d / (3.0 * w), 2)));
      // The lane hugs the inner edge and fades soon after the arm does
      // on its way in, so the inner disc is not ringed with grooves; its
      // place, width and depth wander slowly along its length.
      const double root = std::max(0.1, arm.start - 0.1);
      const double reach = smoothstep(root, root + 0.12, r) * (1 - smoothstep(arm.end - 0.2, arm.end + 0.05, r));
      const double s = lr * 8 + 3.1 * arm.seed;
      const double centre = (0.75 + 0.25 * fbm2(s, 1.5, 2, arm.seed + 30)) * w;
      const double lw = (0.5 * w + 0.008) * (0.45 + 1.1 * clamp01(0.5 + 0.8 * fbm2(s * 1.3, 4.5, 2, arm.seed + 31)));
      const double depth = 0.8 * clamp01(0.6 + 1.0 * fbm2(s * 0.7, 7.5, 3, arm.seed + 32));
      lane += arm.gain * arm.gain * reach *
              (depth * std::exp(-std::pow((d - centre) / lw, 2)) +
               0.25 * std::exp(-std::pow((d - 1.2 * w) / (1.5 * w), 2)));
    }

    const double disc = std::exp(-r / 0.30) * (1 - smoothstep(0.85, 1.25, r));
    const double arm_envelope = std::exp(-r / 0.75) * (1 - smoothstep(0.9, 1.3, r));
    // The thin outer disc: faint, bluish, fading into the sky.
    const double outer = 0.12 * std::exp(-r / 0.6) * (1 - smoothstep(1.0, 1.7, r));
    const double grain = 0.8 + 0.4 * fbm2(nx * 40, ny * 40, 2, g.seed + 4);
    // Between the arms the disc is flocculent: short fragments of young
    // stars, fainter than the arms.
    const double flocculent =
        0.3 * smoothstep(-0.1, 0.6, fbm2(nx * 11 + 3, ny * 11, 3, g.seed + 5)) * smoothstep(0.2, 0.5, r);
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
    // Spurs: filaments of a noise stretched along a steeper spiral, so
    // they leave the lanes at a wide angle and fade between the arms.
    // (Noise on a cylinder: the angle wraps without a seam.)
    const double spiral = theta - std::log(r) / 1.0;
    const double ridge =
        1 - std::abs(fbm3(std::cos(spiral) * 3.2, std::sin(spiral) * 3.2, std::log(r) * 1.6, 3, g.seed + 23));
    const double spurs = std::pow(ridge, 7) * smoothstep(0.0, 0.45, fbm2(nx * 4, ny * 4, 3, g.seed + 24)) *
                         smoothstep(0.2, 0.4, r) * (1 - smoothstep(0.75, 1.0, r));
    // Dust as an optical depth: the lanes, thick and thin by turns, the
    // spurs, and a thin mottled layer through the disc that thickens
    // along the arms.
    const double patch = 0.6 + 0.5 * fbm2(nx * 6, ny * 6, 3, g.seed + 21);
    const double diffuse =
        (0.12 + 0.25 * std::min(arm_light, 1.0)) * clamp01(0.45 + 0.8 * fbm2(nx * 9, ny * 9, 4, g.seed + 9));
    // Soft warped patches of dust in the inner disc, so the old stars'
    // light round the bulge is not one smooth glow.
    const double flock =
        smoothstep(0.05, 0.6, fbm2(nx * 12 + 0.6 * fbm2(nx * 5, ny * 5, 2, g.seed + 25), ny * 12, 4, g.seed + 26)) *
        smoothstep(0.14, 0.22, r) * (1 - smoothstep(0.4, 0.6, r));
    const double tau =
        std::min(3.0, (3.2 * lane * patch + 0.6 * spurs + 0.35 * flock + diffuse) * (1 - smoothstep(0.8, 1.1, r)));

    const Rgb old_colour{1.0, 0.83, 0.58}, arm_colour{0.48, 0.64, 1.0}, outer_colour{0.70, 0.78, 1.0};
    // The disc's own light is mixed with its dust, dimmed less than what
    // lies wholly behind it; dust reddens what it does not hide.
    const Rgb redden{std::exp(-0.55 * tau), std::exp(-0.62 * tau), std::exp(-0.7 * tau)};
    const Rgb in_plane = (old_colour * (0.8 * disc) + arm_colour * young + knot_light) * redden;
    const Rgb bulge_light = old_colour * bulge;
    const Rgb behind_dust{std::exp(-0.9 * tau), std::exp(-1.0 * tau), std::exp(-1.1 * tau)};
    light = (bulge_light * (1 - behind) + bulge_light * behind_dust * behind + in_plane + outer_colour * outer) * 1.05;
    absorb = (1 - std::exp(-tau)) * (1 - smoothstep(0.7, 1.05, r));
  });
}

}  // namespace artgen
