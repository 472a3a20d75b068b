// A ring nebula seen nearly face-on, as the great telescopes show the
// nearest ones: the hot white dwarf in a hole glowing blue-green with
// ionised oxygen, a thick clumpy ring of hydrogen and nitrogen, orange to
// deep red, streaked outwards and crowded with cometary knots on its inner
// edge, and a fainter outer loop lying in another plane.
#include <algorithm>
#include <cmath>

#include "cometary_knots.hpp"
#include "exposure.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// A tilted ellipse: elliptic radius (1 on the ellipse) and position angle.
struct Ellipse {
  double cx, cy, a, b, tilt;
  void at(double x, double y, double& q, double& angle) const {
    double dx = x - cx, dy = y - cy, c = std::cos(tilt), s = std::sin(tilt);
    double u = (dx * c + dy * s) / a, v = (-dx * s + dy * c) / b;
    q = std::hypot(u, v);
    angle = std::atan2(v, u);
  }
};

// The knots crowd the ring's inner edge, thinning outwards, and come in
// patches round it.
double knots_seen(double q, double angle) {
  double patch = smoothstep(-0.3, 0.4, fbm2(std::cos(angle) * 2.2 + 4, std::sin(angle) * 2.2, 2, 467));
  return 0.6 * smoothstep(0.5, 0.62, q) * (1 - smoothstep(0.7, 0.9, q)) * patch;
}

}  // namespace

void draw_planetary_nebula(Canvas& c) {
  Rng rng(404);
  const double cx = 81.5, cy = 97;
  const Ellipse ring{cx, cy, 70, 57, -1.1};
  const Ellipse outer{cx + 3, cy - 4, 77, 62, -0.55};
  // Few stars: the nebula lies far from the Milky Way's plane; none close
  // by the white dwarf, so it is plainly the one at the centre.
  star_field(c, rng, 170, 0.5, [&](double x, double y) { return smoothstep(16, 30, std::hypot(x - cx, y - cy)); });
  expose_over(
      c, 3,
      [&](double x, double y, Rgb& l, double& ab) {
        double q, angle;
        ring.at(x, y, q, angle);
        // The shells are ragged, not drawn with compasses.
        q += 0.06 * fbm2(x * 0.025, y * 0.025, 3, 451) + 0.015 * fbm2(x * 0.12, y * 0.12, 2, 452);
        double ux = std::cos(angle), uy = std::sin(angle);
        // Streaks running outwards from the star: noise fine round it, coarse along it.
        double streak = 0.5 + 0.5 * fbm3(ux * 9, uy * 9, q * 3.0 + 0.6 * fbm2(x * 0.05, y * 0.05, 2, 458), 4, 453);
        // Some arcs of the ring are brighter and thicker than others.
        double arc = smoothstep(-0.45, 0.5, fbm2(ux * 1.3 + 2, uy * 1.3, 3, 459));
        double clump = fbm2(x * 0.05, y * 0.05, 4, 454), fine = fbm2(x * 0.2, y * 0.2, 3, 455);
        double tex = std::exp(0.7 * clump + 0.45 * fine);
        // Knotted threads of denser gas tangled through the ring.
        double threads = std::pow(ridged2(x * 0.07, y * 0.07, 3, 460), 3);
        // Ionised oxygen fills the hole and the ring's inner half.
        double oxygen = (0.22 + 0.3 * smoothstep(0.15, 0.62, q)) * (1 - smoothstep(0.6, 0.9, q)) * tex;
        // Hydrogen and nitrogen: the thick ring, sharp inside, fading outside.
        double mid = 0.78 + 0.05 * (arc - 0.5), w = q < mid ? 0.11 : 0.12 + 0.07 * arc;
        double band = std::exp(-std::pow((q - mid) / w, 2));
        double hydrogen = band * (0.4 + 0.8 * streak) * tex * (0.45 + 0.8 * arc) * (0.6 + 0.9 * threads);
        // Nitrogen reddest at the outer edge.
        double nitrogen = std::exp(-std::pow((q - 0.96) / 0.09, 2)) * (0.3 + 0.9 * streak) * tex;
        // The outer loop, fainter and broken.
        double q2, a2;
        outer.at(x, y, q2, a2);
        q2 += 0.03 * fbm2(x * 0.04 + 3, y * 0.04, 3, 456);
        double loop = 1.4 * std::exp(-std::pow((q2 - 1) / (0.035 + 0.025 * (0.5 + 0.5 * fine)), 2)) *
                      smoothstep(-0.45, 0.35, fbm2(x * 0.035, y * 0.035, 2, 457)) * tex;
        double halo = std::exp(-std::max(0.0, q - 0.9) * 4) * 0.12 * tex;
        Rgb teal{0.22, 0.70, 0.85}, gold{1.0, 0.62, 0.30}, red{0.95, 0.28, 0.16}, deep{0.65, 0.10, 0.10};
        Rgb inner_gas = mix(Rgb{0.45, 0.75, 0.9}, teal, smoothstep(0.0, 0.4, q));
        l = inner_gas * oxygen + mix(gold, red, smoothstep(0.62, 0.9, q)) * (1.0 * hydrogen) + deep * (0.8 * nitrogen) +
            red * (0.5 * loop * (0.5 + streak)) + deep * halo;
        // The cometary knots: bright cusps facing the star, dark tails.
        KnotLight k = cometary_knots(q, angle, 0.5 * (ring.a + ring.b), knots_seen);
        l = l * (1 - 0.75 * k.shade) + Rgb{1.0, 0.66, 0.5} * (0.6 * k.head) + red * (0.2 * k.tail);
        ab = std::min(0.9, 0.5 * (oxygen + hydrogen) + 0.6 * k.shade);
      },
      1.1);
  // The white dwarf, and a few stars in front.
  star(c, cx, cy, 0.7, {0.8, 0.88, 1.0});
  const double bright[][3] = {{24, 30, 0.6}, {140, 58, 0.5}, {50, 150, 0.55}, {128, 172, 0.65}};
  for (auto& s : bright) star(c, s[0], s[1], s[2], star_tint(rng));
  c.feather(4);
}

}  // namespace artgen
