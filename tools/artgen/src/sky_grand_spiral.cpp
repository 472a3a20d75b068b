// A spiral galaxy seen face on, as in the photographs of the great nearby
// spirals: a yellowish core, two main arms that branch and break into
// clumps of blue star clouds and pink nebulae, soft dust along their inner
// edges.
#include <cmath>
#include <vector>

#include "exposure.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

constexpr double kTau = 6.283185307179586;

// One arm or branch: a logarithmic spiral through (r0, theta0) between r0
// and r1, in disc units.
struct Arm {
  double theta0, r0, r1, pitch, width, strength;
  double theta_at(double r) const { return theta0 + std::log(r / r0) / pitch; }
};

// A branch leaves its parent at radius r and winds on at its own pitch.
Arm branch(const Arm& parent, double r, double r1, double pitch, double width, double strength) {
  return {parent.theta_at(r), r, r1, pitch, width, strength};
}

struct Blob {
  double x, y, size, gain;
  Rgb tint;
};

std::vector<Arm> arms() {
  // One arm runs on past the disc's edge as a faint tail, so the outer
  // arms do not close into a ring.
  Arm a{0.0, 0.13, 1.22, 0.40, 0.115, 1.0};
  Arm b{kTau / 2, 0.13, 0.95, 0.38, 0.105, 0.85};
  return {
      a,
      b,
      branch(a, 0.42, 0.92, 0.52, 0.055, 0.70),  // opens outward from the first arm
      branch(a, 0.34, 0.62, 0.24, 0.045, 0.40),  // a short tight spur
      branch(b, 0.50, 0.98, 0.48, 0.060, 0.65),
      branch(b, 0.38, 0.70, 0.62, 0.045, 0.45),
      // a fragment of the outer disc
      {5.2, 0.66, 1.00, 0.36, 0.040, 0.40},
  };
}

// How far inside an arm's range r is: 0 outside, rising at the root and
// fading at the tip.
double along(const Arm& arm, double r) {
  return smoothstep(arm.r0 - 0.04, arm.r0 + 0.06, r) * (1 - smoothstep(arm.r1 - 0.18, arm.r1 + 0.04, r));
}

// Signed distance across the arm at radius r (disc units); positive on
// the inner, concave side.
double across(const Arm& arm, double r, double theta) { return std::remainder(theta - arm.theta_at(r), kTau) * r; }

}  // namespace

void draw_face_on_galaxy(Canvas& c) {
  Rng rng(303);
  const double cx = 96, cy = 89, R = 80, incline = 0.92, tilt = 0.4;
  // Faint stars of the far field, lost behind the galaxy's own light.
  star_field(c, rng, 160, 0.7,
             [&](double x, double y) { return smoothstep(0.55 * R, 1.1 * R, std::hypot(x - cx, y - cy)); });
  const std::vector<Arm> list = arms();

  // Star clouds and nebulae strung along the arms, more of them outward:
  // strings of knots following the arm, of every size and brightness, the
  // biggest ones merged into patches.
  std::vector<Blob> blobs;
  for (int i = 0; i < 150; ++i) {
    const Arm& arm = list[rng.below(int(list.size()))];
    double r = arm.r0 + (arm.r1 - arm.r0) * std::sqrt(rng.uniform());
    if (r < 0.16 || along(arm, r) < 0.3) continue;
    const double w = arm.width * (0.8 + 1.6 * r);
    // Young stars and their nebulae lie on the outer side of the dust lane.
    double off = -(0.15 + rng.normal() * 0.5) * w;
    const bool nebula = rng.chance(0.45);
    const double outskirts = (1 - 0.8 * smoothstep(0.9, 1.2, r)) * arm.strength;
    const int string = 1 + rng.below(rng.chance(0.5) ? 6 : 2);
    const double step = rng.range(0.012, 0.03), lead = std::pow(rng.uniform(), 2.5);
    for (int j = 0; j < string; ++j) {
      const double rr = r + j * step * rng.range(0.6, 1.4);
      off += rng.normal() * 0.15 * w;
      const double t = arm.theta_at(rr) + off / rr;
      const double big = j == 0 ? lead : lead * rng.range(0.1, 0.8);
      double size = nebula ? 0.003 + 0.014 * big : 0.006 + 0.03 * big;
      double gain = (nebula ? 0.25 + 0.9 * std::pow(rng.uniform(), 1.5) : 0.12 + 0.35 * rng.uniform()) * outskirts;
      Rgb tint = nebula ? mix(Rgb{1.0, 0.30, 0.52}, Rgb{1.0, 0.62, 0.75}, rng.uniform())
                        : mix(Rgb{0.45, 0.62, 1.0}, Rgb{0.78, 0.86, 1.0}, rng.uniform());
      blobs.push_back({rr * std::cos(t), rr * std::sin(t), size, gain, tint});
      // A giant complex is a patch of merged nebulae round a bright core.
      if (nebula && big > 0.5) {
        for (int k = 0; k < 3; ++k)
          blobs.push_back({rr * std::cos(t) + rng.normal() * size, rr * std::sin(t) + rng.normal() * size,
                           size * rng.range(0.5, 1.0), gain * 0.5, tint});
        blobs.push_back({rr * std::cos(t), rr * std::sin(t), 0.0035, 0.9 * outskirts, Rgb{1.0, 0.82, 0.9}});
      }
    }
  }
  // Young clusters: sharp blue points gathered in star clouds along the
  // arms, the grain a large telescope resolves in a near spiral.
  for (int i = 0; i < 110; ++i) {
    const Arm& arm = list[rng.below(int(list.size()))];
    double r = arm.r0 + (arm.r1 - arm.r0) * std::sqrt(rng.uniform());
    if (r < 0.2 || along(arm, r) < 0.3) continue;
    double t = arm.theta_at(r) - (0.1 + rng.normal() * 0.6) * arm.width * (0.8 + 1.6 * r) / r;
    double gx = r * std::cos(t), gy = r * std::sin(t), spread = rng.range(0.008, 0.025);
    for (int k = 2 + rng.below(7); k > 0; --k)
      blobs.push_back({gx + spread * rng.normal(), gy + spread * rng.normal(), rng.range(0.0022, 0.0045),
                       rng.range(0.2, 0.8) * arm.strength * (1 - 0.8 * smoothstep(0.9, 1.2, r)),
                       mix(Rgb{0.55, 0.7, 1.0}, Rgb{0.9, 0.95, 1.0}, rng.uniform())});
  }

  auto sample = [&](double x, double y, Rgb& light, double& absorb) {
    double dx = x - cx, dy = y - cy;
    double a = (dx * std::cos(tilt) + dy * std::sin(tilt)) / R;
    double b = (-dx * std::sin(tilt) + dy * std::cos(tilt)) / R / incline;
    light = {};
    absorb = 0;
    double r0 = std::hypot(a, b);
    if (r0 > 1.5) return;
    // The disc a little warped, so no arm is a perfect spiral.
    double px = a + 0.035 * fbm2(a * 4, b * 4, 3, 31), py = b + 0.035 * fbm2(a * 4 + 7, b * 4, 3, 32);
    double r = std::max(std::hypot(px, py), 0.02), theta = std::atan2(py, px);

    double arm_light = 0, tau = 0, feathers = 0;
    unsigned index = 0;
    for (const Arm& arm : list) {
      ++index;
      double f = along(arm, r);
      if (f <= 0) continue;
      double w = arm.width * (0.8 + 1.6 * r);  // arms widen as they wind out
      double d = across(arm, r, theta);
      // Log radius of the crest point level with this one across the arm,
      // so noise run on it streaks along the arm, not across it.
      const double lr = std::log(r) + d / r * arm.pitch / (1 + arm.pitch * arm.pitch);
      // A bright crest in a broader glow of older stars; the crest is
      // beaded along its length with star clouds and gaps between them.
      double beads = 0.75 + 0.6 * smoothstep(-0.4, 0.5, fbm2(lr * 9 + 5.0 * index, d / w * 0.6, 3, 50 + index));
      // Near the core the arms are fainter and yellower, old stars with
      // fewer young ones among them.
      const double young = 0.55 + 0.45 * smoothstep(0.14, 0.4, r);
      arm_light += arm.strength * f * young *
                   (beads * std::exp(-std::pow(std::abs(d / w), 1.6)) + 0.5 * std::exp(-std::pow(d / (3.0 * w), 2)));
      // Dust along the inner edge: a lane whose place, width and depth
      // wander along the arm and which breaks here and there, on a broader
      // fainter one.
      const double s = lr * 8 + 3.7 * index;
      const double centre = (0.62 + 0.22 * fbm2(s, 1.5, 2, 60 + index)) * w;
      const double lw = 0.38 * w * (0.45 + 1.1 * clamp01(0.5 + 0.8 * fbm2(s * 1.3, 4.5, 2, 70 + index)));
      const double depth = clamp01(0.3 + 1.6 * fbm2(s * 0.9, 7.5, 3, 80 + index));
      tau += arm.strength * arm.strength * f *
             (2.6 * depth * std::exp(-std::pow((d - centre) / lw, 2)) +
              0.35 * std::exp(-std::pow((d - 0.9 * w) / (0.9 * w), 2)));
      // Feathers: spurs of dust leave the arm's outer edge across the disc
      // between the arms.
      feathers += arm.strength * f * std::exp(-std::pow((d + 1.8 * w) / (1.6 * w), 2));
    }
    // Arms broken into clumps with gaps between them, more so outward.
    // Outward the arms grow patchy but stay one continuous band.
    double clump = smoothstep(-0.3, 0.5, fbm2(px * 18, py * 18, 4, 33));
    double broken = smoothstep(0.2, 0.7, r);
    arm_light *= (1 - broken) * (0.7 + 0.3 * clump) + broken * (0.45 + 0.8 * clump);
    arm_light *= 0.85 + 0.3 * fbm2(px * 45, py * 45, 2, 40);  // the star clouds' fine grain
    // Far out the arms break into separate fragments and fade.
    arm_light *= 1 - 0.85 * smoothstep(0.72, 1.0, r) * (1 - smoothstep(-0.15, 0.3, fbm2(px * 8 + 3, py * 8, 3, 45)));

    double disc = std::exp(-r / 0.38) * (1 - smoothstep(0.7, 1.05, r));
    double arm_envelope = std::exp(-r / 0.38) * (1 - smoothstep(0.85, 1.35, r));
    double bulge = 2.2 * std::exp(-std::pow(r0 / 0.10, 0.9) * 2.2);
    double lens = 0.25 * std::exp(-std::pow(r0 / 0.22, 2));
    light =
        Rgb{1.0, 0.84, 0.56} * (bulge + lens + 0.3 * disc) +
        // Young arms blue outside, the inner arms' older stars warmer.
        mix(Rgb{0.85, 0.80, 0.78}, Rgb{0.42, 0.58, 1.0}, smoothstep(0.12, 0.4, r)) *
            (arm_envelope * 1.3 * arm_light * (0.6 + 0.4 * smoothstep(0.1, 0.3, r))) +
        // Faint flocculent fragments of young stars between the arms.
        Rgb{0.5, 0.6, 0.9} * (0.16 * smoothstep(0.15, 0.35, r) * (1 - smoothstep(0.75, 1.3, r)) *
                              smoothstep(-0.2, 0.6, fbm2(px * 12, py * 12, 3, 34))) +
        // The disc's own light between the arms: older stars, warm
        // inside and turning blue-white outward, mottled.
        mix(Rgb{0.95, 0.85, 0.68}, Rgb{0.72, 0.78, 0.95}, smoothstep(0.2, 0.7, r)) *
            (1.0 * std::exp(-r / 0.36) * (0.35 + 0.65 * smoothstep(0.12, 0.4, r)) * (1 - smoothstep(0.65, 1.05, r)) *
             (0.7 + 0.5 * fbm2(px * 10, py * 10, 3, 36) + 0.3 * fbm2(px * 26, py * 26, 3, 43)));
    for (const Blob& k : blobs) {
      double ex = px - k.x, ey = py - k.y, d2 = ex * ex + ey * ey;
      if (d2 > 16 * k.size * k.size) continue;
      light += k.tint * (k.gain * std::exp(-d2 / (2 * k.size * k.size)));
    }
    // The lanes run on unbroken, thick and thin by turns, as in the
    // photographs; only far out do they break into patches.
    tau *= smoothstep(0.07, 0.18, r) * (1 - smoothstep(0.8, 1.0, r)) *
           (0.55 + 0.5 * fbm2(px * 7, py * 7, 3, 35) + 0.15 * fbm2(px * 14, py * 14, 2, 37)) *
           (1.0 - 0.4 * smoothstep(0.5, 0.9, r));
    // Spurs: filaments of a noise stretched along a steeper spiral, so they
    // leave the arms at a wide angle and branch and fade between them.
    // (Noise on a cylinder: the angle wraps without a seam.)
    const double spiral = theta - std::log(r) / 0.9;
    const double ridge = 1 - std::abs(fbm3(std::cos(spiral) * 3.2, std::sin(spiral) * 3.2, std::log(r) * 1.6, 3, 38));
    const double spurs = std::pow(ridge, 7) * smoothstep(0.0, 0.45, fbm2(px * 4, py * 4, 3, 42));
    tau += 0.9 * spurs * (0.3 + feathers) * smoothstep(0.15, 0.35, r) * (1 - smoothstep(0.75, 0.95, r));
    // Inside the arms' roots the two lanes wind on tightly to the core,
    // each swelling and thinning along its length.
    double inner = 0;
    for (int k = 0; k < 2; ++k) {
      const double ls = std::log(r) * 4 + 5.0 * k;
      const double sharp = 6 + 6 * clamp01(0.5 + 0.6 * fbm2(ls, 2.5, 2, 44 + k));
      inner += std::pow(0.5 + 0.5 * std::cos(theta - std::log(r) / 0.3 + 1.3 + kTau / 2 * k), sharp) *
               clamp01(0.5 + 0.8 * fbm2(ls * 1.2, 6.5, 3, 46 + k));
    }
    tau += 0.4 * inner * smoothstep(0.05, 0.11, r) * (1 - smoothstep(0.22, 0.4, r));
    // The inner disc is flocculent: soft patches of dust between the
    // main lanes, so its old stars' light is not one smooth glow.
    const double flock = smoothstep(0.05, 0.6, fbm2(px * 13 + 0.6 * fbm2(px * 5, py * 5, 2, 49), py * 13, 4, 48));
    tau += 0.35 * flock * smoothstep(0.08, 0.15, r) * (1 - smoothstep(0.35, 0.55, r));
    // The disc between the arms is a faint haze of dust, mottled.
    tau += 0.16 * clamp01(0.4 + 1.0 * fbm2(px * 11, py * 11, 4, 41)) * smoothstep(0.1, 0.3, r) *
           (1 - smoothstep(0.6, 0.95, r));
    // Dust reddens what it does not hide, so the lanes are brown.
    const double t = std::min(tau, 3.0);
    light = light * Rgb{std::exp(-0.85 * t), std::exp(-0.95 * t), std::exp(-1.05 * t)};
    absorb = (1 - std::exp(-t)) * smoothstep(1.0, 0.6, r);
  };
  expose_over(c, 3, sample, 1.05, 0, 0, c.width(), c.height());
  // A few foreground stars lie in front of the galaxy, none on its
  // nucleus, where one would pass for a second core.
  // The two brightest stand off the disc, where their spikes show.
  for (int i = 0; i < 6; ++i) {
    double x = rng.range(20, 172), y = rng.range(20, 158), f = i < 2 ? rng.range(0.9, 1.0) : rng.range(0.35, 0.7);
    Rgb tint = star_tint(rng);
    double d = std::hypot(x - cx, y - cy);
    if (i < 2 && d < 0.9 * R) {
      x = cx + (x - cx) * 0.95 * R / std::max(d, 1.0);
      y = cy + (y - cy) * 0.95 * R / std::max(d, 1.0);
    }
    if (d > 0.3 * R) star(c, x, y, f, tint);
  }
  c.feather(4);
}

}  // namespace artgen
