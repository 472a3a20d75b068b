// Pillars of dust in an emission nebula, as the space telescope saw them:
// three dark columns lit from stars above the picture, their heads burning
// with a thin bright skin and streaming gas; far cloud banks behind, and
// gas glowing teal above and gold below.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dust_light.hpp"
#include "exposure.hpp"
#include "limb.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// Signed distance into a column given by its spine: joints with a width,
// the radius interpolated along each segment.
double into_column(const std::vector<Joint>& spine, double x, double y) {
  double best = -1e9;
  for (size_t i = 0; i + 1 < spine.size(); ++i) {
    const Joint &a = spine[i], &b = spine[i + 1];
    double vx = b.x - a.x, vy = b.y - a.y, l2 = vx * vx + vy * vy;
    double t = std::clamp(((x - a.x) * vx + (y - a.y) * vy) / l2, 0.0, 1.0);
    double r = 0.5 * (a.width + (b.width - a.width) * t);
    best = std::max(best, r - std::hypot(x - a.x - t * vx, y - a.y - t * vy));
  }
  return best;
}

// The three columns, a foot and the lobes of their heads. The left one
// tallest and broadest, its head swollen and crowned with fingers; the
// middle one half as high, its head on a thin neck; the right one slight
// and low, bent back at the tip.
const std::vector<std::vector<Joint>>& columns() {
  static const std::vector<std::vector<Joint>> list = {
      {{28, 182, 66}, {40, 145, 46}, {50, 114, 32}, {56, 88, 24}, {60, 68, 22}, {63, 52, 23}, {65, 40, 24}, {68, 30, 21}, {70, 23, 11}},
      {{67, 34, 12}, {75, 29, 7}},  // a shoulder on the head,
      {{4, 182, 36}, {16, 156, 26}, {30, 134, 16}},  // a second foot
      {{122, 182, 42}, {124, 152, 27}, {126, 128, 18}, {126, 110, 16}, {128, 96, 20}, {131, 88, 15}, {133, 83, 8}},
      {{183, 182, 34}, {180, 152, 19}, {176, 134, 13}, {172, 122, 12}, {169, 116, 7}},
  };
  return list;
}

// Small dense fingers left standing on the heads as the dust round them
// boils away, pointing at the stars: base, tip and width.
struct Finger {
  double x0, y0, x1, y1, w;
};
const Finger kFingers[] = {{64, 26, 62, 20, 2.2},   {76, 28, 78.5, 24, 1.6}, {56, 36, 53, 32, 1.5},
                           {128, 87, 127, 79.5, 2.2}, {134, 90, 138, 86, 1.5}, {170, 119, 167, 112, 1.8}};

// Rounded swellings split by narrow creases, about 0..1, finer ones
// smaller, like the surface of a boiling cloud.
double billows(double x, double y, uint32_t seed) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < 3; ++o) {
    sum += amp * std::fabs(noise2(x, y, seed + uint32_t(o) * 13));
    norm += amp;
    amp *= 0.5;
    double nx = 1.7 * x + 1.1 * y, ny = -1.1 * x + 1.7 * y;
    x = nx + 4.1;
    y = ny - 2.3;
  }
  return 2 * sum / norm - 0.5;
}

// Dust per picture unit: the columns' shapes warped and eroded at several
// sizes, denser in their cores, with turbulent clumps and streaks along
// their length.
double dust_density(double x, double y) {
  double wx = x + 6.0 * fbm2(x * 0.025, y * 0.025, 3, 81) + 1.4 * fbm2(x * 0.09, y * 0.09, 2, 82);
  double wy = y + 3.0 * fbm2(x * 0.025 + 5, y * 0.025, 3, 83) + 1.0 * fbm2(x * 0.09 + 3, y * 0.09, 2, 84);
  double d = -1e9;
  for (const auto& spine : columns()) d = std::max(d, into_column(spine, wx, wy));
  for (const Finger& f : kFingers) {
    std::vector<Joint> s = {{f.x0, f.y0, f.w * 1.3}, {f.x1, f.y1, f.w * 0.8}};
    double tip = f.w * 0.55 - std::hypot(x - f.x1, y - f.y1);  // a knob at the end
    d = std::max({d, into_column(s, x, y), tip});
  }
  // Cauliflower erosion of the surface: big lobes, knobs, fine crumbs.
  d += 3.4 * fbm2(x * 0.05, y * 0.05, 2, 85) + 1.6 * fbm2(x * 0.14, y * 0.14, 2, 86) +
       0.7 * fbm2(x * 0.4, y * 0.4, 2, 87);
  // A thin haze of dust everywhere, thicker low down, so the hard light
  // weakens with depth into the nebula and the feet are lit less than the heads.
  const double haze = 0.002 + 0.014 * smoothstep(95, 165, y);
  if (d < -3.0) return haze;
  // Edges crisp in places, frayed into haze in others.
  double soft = 0.5 + 2.0 * smoothstep(0.0, 0.6, fbm2(x * 0.06 + 4, y * 0.06, 2, 91));
  double edge = smoothstep(-soft, 0.6, d);
  double core = 0.35 + 0.65 * std::sqrt(smoothstep(0.0, 12.0, d));
  // Turbulent dust is lumpy at every size: log-normal clumps, and
  // billows with creases between them, as boiling cloud has.
  double turb = std::exp(0.8 * fbm2(x * 0.035, y * 0.035, 3, 88) + 0.35 * billows(x * 0.09, y * 0.09, 89) +
                         0.15 * billows(x * 0.3, y * 0.3, 90));
  return haze + edge * core * turb;
}

// The glowing gas behind: teal where it is hottest near the stars above,
// green, then gold and rust lower down, mottled and veined at many sizes.
Rgb background_gas(double x, double y, double H) {
  double f = fbm2(x * 0.012, y * 0.012, 3, 93);
  double h = y / H + 0.22 * f + 0.06 * fbm2(x * 0.05, y * 0.05, 2, 97);
  Rgb teal{0.08, 0.40, 0.50}, green{0.26, 0.47, 0.34}, gold{0.66, 0.52, 0.22}, rust{0.55, 0.30, 0.14};
  Rgb gas = h < 0.45   ? mix(teal, green, smoothstep(0.1, 0.45, h))
            : h < 0.78 ? mix(green, gold, smoothstep(0.45, 0.78, h))
                       : mix(gold, rust, smoothstep(0.78, 1.1, h));
  double glow = 0.62 + 0.35 * f + 0.22 * ridged2(x * 0.02, y * 0.028, 4, 94) + 0.1 * fbm2(x * 0.09, y * 0.09, 3, 95);
  // Veils of thin dust in front of the gas, darker and browner.
  double veil = smoothstep(0.05, 0.6, fbm2(x * 0.018 + 9, y * 0.022, 4, 96));
  glow *= 1 - 0.35 * veil;
  // Brighter towards the top, nearer the stars.
  glow *= 0.95 + 0.5 * std::exp(-y / 45) * (0.6 + 0.4 * smoothstep(20, 140, x));
  return mix(gas, gas * Rgb{1.1, 0.8, 0.6}, 0.5 * veil) * glow;
}

// Far clouds of thinner dust behind the columns: a broken bank low down
// and scattered clumps above, lit by the same stars.
double far_cloud_density(double x, double y) {
  double bank = smoothstep(60, 160, y + 30 * fbm2(x * 0.015, 3.1, 2, 71));
  double n = fbm2(x * 0.022, y * 0.03, 4, 72) + 0.25 * billows(x * 0.08, y * 0.08, 73);
  double clumps = smoothstep(0.35 - 0.45 * bank, 0.65 - 0.45 * bank, n);
  return 0.35 * clumps * (0.35 + 0.65 * bank);
}

}  // namespace

void draw_pillars(Canvas& c) {
  Rng rng(909);
  const double W = c.width(), H = c.height();
  // The stars are above, a little to the right; the light spreads over a
  // range of angles, so the sides facing them catch some of it too.
  const DustLight light(c.width(), c.height(), 4, dust_density,
                        {{0.28, -0.96, 0.85}, {0.6, -0.8, 0.15}}, 1.0, 0.08, 9.0);
  const DustLight far(c.width(), c.height(), 3, far_cloud_density, {{0.28, -0.96, 1.0}}, 1.0, 0.1, 4.0);
  star_field(c, rng, 70, 0.5);
  auto nebula = [&](double x, double y, Rgb& l, double& ab) {
    Rgb gas = background_gas(x, y, H);
    {
      // The far clouds dim the gas behind them and glow at their own lit edges.
      double r = far.density(x, y), t = std::exp(-2.5 * r);
      gas = gas * t + Rgb{0.30, 0.20, 0.10} * ((1 - t) * far.soaked(x, y) * smoothstep(70, 150, y)) + Rgb{0.9, 0.85, 0.6} * (1.6 * far.skin(x, y));
    }
    double rho = light.density(x, y);
    double seen = std::exp(-2.4 * rho);  // the gas behind, through the dust
    double soak = light.soaked(x, y);
    double skin = light.skin(x, y);
    // Streamers: the boiled-off gas frays into wisps along its flow.
    double wisp = 0.5 + 0.6 * ridged2(x * 0.07 - y * 0.025, y * 0.018, 3, 99);
    double flow = light.flow(x, y) * wisp;
    // The dust as a surface: thicker where denser, so its lumps at every
    // size are modelled by light from the stars, above and a little in
    // front, and the soft light fades down the columns.
    // Billows and crinkles on the surface itself catch the light too,
    // most where it is strong, on the heads.
    auto height = [&](double px, double py) {
      double r = light.density(px, py);
      double crinkle = 1.1 * billows(px * 0.12, py * 0.12, 61) + 0.45 * billows(px * 0.35, py * 0.35, 62);
      return 6.0 * (1 - std::exp(-1.4 * r)) + crinkle * smoothstep(0.05, 0.5, r) * soak * soak;
    };
    const double e = 1.1;
    double hx = (height(x + e, y) - height(x - e, y)) / (2 * e), hy = (height(x, y + e) - height(x, y - e)) / (2 * e);
    double nl = std::sqrt(hx * hx + hy * hy + 1);
    double lambert = std::max(0.0, (-hx * 0.55 + hy * 0.62 + 0.56) / nl);
    double front = 1 / nl;
    // Denser knots scatter less light back out, so they show as dark lanes.
    double lit = lambert * soak * std::exp(-0.35 * std::max(0.0, rho - 0.8));
    Rgb dust = Rgb{0.075, 0.048, 0.03} * (0.5 + 0.7 * front) + Rgb{0.92, 0.50, 0.20} * (1.1 * std::pow(lit, 1.5));
    // Some of the nebula's gas lies in front of the columns and glows over them.
    double rim = 4.4 * skin * (0.75 + 0.6 * smoothstep(-0.35, 0.35, fbm2(x * 0.06, y * 0.06, 2, 98)));
    l = gas * (seen + 0.1 * (1 - seen)) + dust * (1 - seen) + Rgb{1.0, 0.9, 0.68} * rim + Rgb{0.75, 0.8, 0.6} * (0.6 * flow);
    ab = 1 - seen;
  };
  // The nebula fills the picture to its black margin, with only a
  // pixel's even fade there, so on a black screen it is a clean rectangle.
  expose_over(
      c, 3,
      [&](double x, double y, Rgb& l, double& ab) {
        nebula(x, y, l, ab);
        double ex = std::min(x, W - x), ey = std::min(y, H - y);
        l = l * smoothstep(kMargin, kMargin + 1.2, std::min(ex, ey));
      },
      1.15);
  // A few bright foreground stars in front of gas and dust alike.
  const double bright[][3] = {{150, 40, 0.85}, {104, 30, 0.6}, {24, 62, 0.5}, {186, 70, 0.55}, {154, 108, 0.45}};
  for (auto& s : bright) star(c, s[0], s[1], s[2], star_tint(rng));
  c.clear_margin();
}

}  // namespace artgen
