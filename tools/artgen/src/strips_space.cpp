// The space strip: galaxies of four shapes and nebulae of five kinds
// (emission, bipolar, ring, reflection, the Trifid) at uneven gaps on the
// Milky Way's band of star clouds and dust lanes, which fades before both
// ends so every object sits whole on open sky.
#include <cmath>
#include <vector>

#include "exposure.hpp"
#include "galaxy.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"
#include "strip_nebulae.hpp"

namespace artgen {
namespace {

// Spiral shapes for the galaxies; the row also holds an elliptical.
void set_design(Galaxy& g, int design, Rng& rng) {
  switch (design) {
    case 0:  // nearly face on, two open arms
      g.incline = 0.9;
      g.angle = rng.range(-0.8, 0.8);
      break;
    case 1:  // tilted, dust lane across the bulge
      g.incline = 0.4;
      g.angle = rng.range(-0.5, -0.2);
      break;
    default:  // seen edge on: a thin bright needle cut by its dust
      g.incline = 0.17;
      g.angle = rng.range(0.15, 0.3);
      g.bulge = 0.2;
      g.dust = 0.9;
      break;
  }
}

// An elliptical galaxy: a smooth yellow glow, brightest in the middle and
// fading outwards, with no arms or dust.
void elliptical(Canvas& c, double gx, double gy, double radius, double flat, double angle, double light = 1.0) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  expose_over(
      c, 2,
      [&](double x, double y, Rgb& l, double&) {
        double a = ((x - gx) * ca + (y - gy) * sa) / radius;
        double b = (-(x - gx) * sa + (y - gy) * ca) / (radius * flat);
        double r = std::sqrt(a * a + b * b);
        if (r > 1.4) return;
        l = Rgb{1.0, 0.84, 0.62} * (5.5 * light * std::exp(-3.4 * std::sqrt(r)) * (1 - smoothstep(0.8, 1.4, r)));
      },
      1.0, int(gx - radius * 1.5), int(gy - radius * 1.5), int(gx + radius * 1.5) + 1, int(gy + radius * 1.5) + 1);
}

// A spiral as galaxy_sample paints it, dimmed smoothly over the outer
// half of its disc, so the arms thin into the sky instead of ending in
// a rim; the disc is drawn larger to make up for it.
void soft_galaxy(Canvas& c, const Galaxy& g, double gain) {
  const double ca = std::cos(g.angle), sa = std::sin(g.angle), reach = g.radius * 1.2;
  expose_over(
      c, 3,
      [&](double x, double y, Rgb& l, double& absorb) {
        double a = ((x - g.cx) * ca + (y - g.cy) * sa) / g.radius;
        double b = (-(x - g.cx) * sa + (y - g.cy) * ca) / (g.radius * g.incline);
        double r = std::hypot(a, b);
        if (r > 1.0) return;
        galaxy_sample(g, x, y, l, absorb);
        double fade = 1 - smoothstep(0.45, 0.98, r);
        l = l * fade;
        absorb *= fade;
      },
      gain, int(g.cx - reach), int(g.cy - reach), int(g.cx + reach) + 1, int(g.cy + reach) + 1);
}

}  // namespace

void draw_strip_galaxies(Canvas& c) {
  Rng rng(666);
  const double W = c.width(), H = c.height(), cy = H / 2;
  // The band of the Milky Way: a patchy glow that wanders a little,
  // thickest in the middle rows, fading out long before either end.
  auto band = [&](double x, double y) {
    double centre = cy + 2.5 * std::sin(x * 0.011 + 0.7);
    double d = (y - centre) / 8.0;
    double ends = smoothstep(kMargin + 6, 95 + 20 * fbm2(y * 0.1, 1, 2, 78), x) *
                  smoothstep(kMargin + 6, 95 + 20 * fbm2(y * 0.1, 4, 2, 79), W - x);
    return ends * std::exp(-d * d);
  };
  // Star clouds: brighter, denser knots of the band.
  auto clouds = [&](double x, double y) { return smoothstep(0.05, 0.55, fbm2(x * 0.022, y * 0.09, 4, 80)); };
  // Dust lanes: dark threads running along the band, branching and
  // breaking, that hide its glow and most of its stars.
  auto dust = [&](double x, double y) {
    double wob = 2.5 * fbm2(x * 0.02, y * 0.05, 2, 83);
    double thread = std::pow(ridged2(x * 0.012, (y + wob) * 0.085, 4, 81), 3);
    double patches = smoothstep(-0.15, 0.35, fbm2(x * 0.009, y * 0.03, 3, 82));
    return clamp01(1.6 * thread * patches);
  };
  expose_over(c, 1, [&](double x, double y, Rgb& l, double&) {
    double b = band(x, y);
    if (b <= 0.002) return;
    double clump = 0.55 + 0.45 * fbm2(x * 0.035, y * 0.09, 4, 77);
    double sc = clouds(x, y);
    l = (Rgb{0.55, 0.58, 0.75} * (0.30 * clump) + Rgb{0.85, 0.78, 0.62} * (0.42 * sc)) * (b * (1 - 0.85 * dust(x, y)));
  });
  star_field(c, rng, 420, 0.7);
  // The band's own stars: many and faint, crowded in the clouds and
  // nearly gone in the dust.
  star_field(c, rng, 2600, 0.24, [&](double x, double y) {
    return band(x, y) * (0.45 + 0.55 * clouds(x, y)) * (1 - 0.9 * dust(x, y));
  });
  // Nine objects, each its own kind, in an order that does not repeat,
  // of many sizes, at uneven gaps; each half width is where its light ends.
  enum class Thing { kFaceOn, kTilted, kElliptical, kEdgeOn, kEmission, kBipolar, kRing, kReflection, kTrifid };
  struct Item {
    Thing thing;
    double half_w, half_h;
  };
  const Item items[] = {{Thing::kFaceOn, 12, 12},   {Thing::kEmission, 28, 13}, {Thing::kEdgeOn, 22, 8},
                        {Thing::kBipolar, 11, 9},    {Thing::kElliptical, 9, 8}, {Thing::kReflection, 22, 14},
                        {Thing::kTilted, 14, 10},   {Thing::kRing, 7, 6},       {Thing::kTrifid, 24, 13}};
  const int n = int(std::size(items));
  double used = 0, gap_sum = 0;
  std::vector<double> gaps(n - 1);
  for (const Item& it : items) used += 2 * it.half_w;
  for (double& g : gaps) gap_sum += (g = rng.range(0.3, 1.7));
  // Open sky at both ends: nothing comes nearer than this to the border.
  const double end = kMargin + 30, room_x = W - 2 * end - used;
  // The room above and below the middle that an object may fill.
  const double room_y = H / 2 - kMargin - 1;
  double x = end;
  std::vector<double> centres;
  for (int i = 0; i < n; ++i) {
    const Item& it = items[i];
    const double cx = x + it.half_w;
    centres.push_back(cx);
    const double slack = std::max(0.0, room_y - it.half_h);
    const double oy = cy + rng.range(-1.0, 1.0) * std::min(slack, 5.0);
    x += 2 * it.half_w + (i + 1 < n ? gaps[i] / gap_sum * room_x : 0);
    const NebulaPlace place{cx, oy, it.half_w, std::min(it.half_h, room_y), unsigned(200 + i)};
    switch (it.thing) {
      case Thing::kFaceOn:
      case Thing::kTilted:
      case Thing::kEdgeOn: {
        // Near and far: the edge-on one large, the others smaller.
        Galaxy g(cx, oy, 1.3 * (it.thing == Thing::kEdgeOn ? 21 : it.thing == Thing::kTilted ? 12.5 : 11));
        set_design(g, it.thing == Thing::kFaceOn ? 0 : it.thing == Thing::kTilted ? 1 : 2, rng);
        g.brightness = 1.5;
        g.seed = unsigned(100 + i);
        add_knots(g, rng, 14);
        soft_galaxy(c, g, 1.25);
        break;
      }
      case Thing::kElliptical: elliptical(c, cx, oy, 7.0, 0.62, rng.range(-0.5, -0.2)); break;
      case Thing::kEmission: paint_emission_cloud(c, place); break;
      case Thing::kBipolar: paint_bipolar_nebula(c, place, rng.range(-0.9, -0.5)); break;
      case Thing::kRing: paint_ring_nebula(c, place); break;
      case Thing::kReflection: paint_reflection_nebula(c, place); break;
      case Thing::kTrifid: paint_trifid_nebula(c, place); break;
    }
  }
  // Far galaxies: faint small smudges in the gaps, a few paired.
  for (int k = 0; k < 14; ++k) {
    double fx = rng.range(end + 10, W - end - 10), fy = rng.range(kMargin + 5, H - kMargin - 5);
    bool clear = true;
    for (double ox : centres) clear = clear && std::fabs(fx - ox) > 16;
    if (!clear) continue;
    elliptical(c, fx, fy, rng.range(1.2, 2.4), rng.range(0.35, 0.9), rng.range(-1.5, 1.5), 0.22);
  }
  c.feather(3);
}

}  // namespace artgen
