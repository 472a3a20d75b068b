// The space strip: galaxies of four shapes and nebulae of five kinds
// (emission, planetary, ring, reflection, a cloud parted by dark lanes)
// at uneven gaps on a band of faint stars that fades before both ends.
#include <cmath>
#include <vector>

#include "exposure.hpp"
#include "galaxy.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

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

}  // namespace

void draw_strip_galaxies(Canvas& c) {
  Rng rng(666);
  const double W = c.width(), H = c.height(), cy = H / 2;
  // The band of the Milky Way along the strip: a faint, patchy glow that
  // wanders a little, thickest in the middle rows, fading out before the
  // border on every side.
  auto band = [&](double x, double y) {
    double centre = cy + 2.5 * std::sin(x * 0.011 + 0.7);
    double d = (y - centre) / 7.5;
    double ends = smoothstep(kMargin, 45 + 10 * fbm2(y * 0.1, 1, 2, 78), x) *
                  smoothstep(kMargin, 45 + 10 * fbm2(y * 0.1, 4, 2, 79), W - x);
    return ends * std::exp(-d * d) * (0.55 + 0.45 * fbm2(x * 0.035, y * 0.09, 4, 77));
  };
  expose_over(c, 1, [&](double x, double y, Rgb& l, double&) {
    l = Rgb{0.55, 0.58, 0.75} * (0.28 * std::max(0.0, band(x, y)));
  });
  star_field(c, rng, 420, 0.7);
  // The band's own stars: many and faint, crowded where the glow is.
  star_field(c, rng, 1800, 0.24, [&](double x, double y) { return band(x, y); });
  // An elliptical galaxy: a smooth yellow glow, brightest in the middle
  // and fading outwards, with no arms or dust.
  auto elliptical = [&](double gx, double gy, double radius, double flat, double angle) {
    const double ca = std::cos(angle), sa = std::sin(angle);
    expose_over(
        c, 2,
        [&](double x, double y, Rgb& l, double&) {
          double a = ((x - gx) * ca + (y - gy) * sa) / radius;
          double b = (-(x - gx) * sa + (y - gy) * ca) / (radius * flat);
          double r = std::sqrt(a * a + b * b);
          if (r > 1.4) return;
          l = Rgb{1.0, 0.84, 0.62} * (5.5 * std::exp(-3.4 * std::sqrt(r)) * (1 - smoothstep(0.8, 1.4, r)));
        },
        1.0, int(gx - radius * 1.5), int(gy - radius * 1.5), int(gx + radius * 1.5) + 1, int(gy + radius * 1.5) + 1);
  };
  // Room above and below the middle before the black border.
  const double reach = H / 2 - kMargin - 1.5;
  // Nine objects, each its own kind, in an order that does not repeat,
  // with widths of their own and uneven gaps.
  enum class Thing { kFaceOn, kTilted, kElliptical, kEdgeOn, kEmission, kPlanetary, kRing, kReflection, kTrifid };
  const Thing order[] = {Thing::kFaceOn,     Thing::kEmission, Thing::kEdgeOn, Thing::kPlanetary, Thing::kElliptical,
                         Thing::kReflection, Thing::kTilted,   Thing::kRing,   Thing::kTrifid};
  auto width_of = [&](Thing t) {
    switch (t) {
      case Thing::kFaceOn: return 26.0;
      case Thing::kTilted: return 28.0;
      case Thing::kElliptical: return 18.0;
      case Thing::kEdgeOn: return 44.0;
      case Thing::kEmission: return 54.0;
      case Thing::kPlanetary: return 16.0;
      case Thing::kRing: return 14.0;
      case Thing::kReflection: return 40.0;
      case Thing::kTrifid: return 36.0;
    }
    return 30.0;
  };
  const int n = int(std::size(order));
  double used = 0, gap_sum = 0;
  std::vector<double> gaps(n - 1);
  for (Thing t : order) used += width_of(t);
  for (double& g : gaps) gap_sum += (g = rng.range(0.3, 1.7));
  const double end = kMargin + 10, room_x = W - 2 * end - used;
  double x = end;
  for (int i = 0; i < n; ++i) {
    const Thing t = order[i];
    const double half = width_of(t) / 2, cx = x + half;
    // The small ones sit higher or lower in the band than the large.
    const double small = width_of(t) < 30 ? 1.0 : 0.0;
    const double oy = cy + rng.range(-2.0, 2.0) * (1 + 1.6 * small);
    x += 2 * half + (i + 1 < n ? gaps[i] / gap_sum * room_x : 0);
    const unsigned seed = unsigned(200 + i);
    // A cloud's light fades out inside its own box, so nothing is cut.
    auto inside = [&](double px, double py) {
      double ex = (px - cx) / half, ey = (py - oy) / reach;
      return 1 - smoothstep(0.6, 1.0, std::sqrt(ex * ex + ey * ey));
    };
    switch (t) {
      case Thing::kFaceOn:
      case Thing::kTilted:
      case Thing::kEdgeOn: {
        // Near and far: the edge-on one large, the others smaller.
        Galaxy g(cx, oy, t == Thing::kEdgeOn ? 21 : t == Thing::kTilted ? 12.5 : 11);
        set_design(g, t == Thing::kFaceOn ? 0 : t == Thing::kTilted ? 1 : 2, rng);
        g.brightness = 1.5;
        g.seed = unsigned(100 + i);
        add_knots(g, rng, 14);
        draw_galaxy(c, g, 1.25);
        break;
      }
      case Thing::kElliptical: elliptical(cx, oy, 7.5, 0.62, rng.range(-0.5, -0.2)); break;
      case Thing::kEmission:
        // A red cloud, long and ragged, with bright threads and a dark rift.
        expose_over(c, 2, [&](double px, double py, Rgb& l, double& absorb) {
          double room = inside(px, py);
          if (room <= 0) return;
          double dx = (px - cx) / 24, dy = (py - oy) / 8;
          double ragged = 1 + 0.5 * fbm2(px * 0.06, py * 0.06, 3, seed + 1);
          double r2 = (dx * dx + dy * dy) / (ragged * ragged);
          double f = fbm2(px * 0.08, py * 0.08, 5, seed);
          double body = std::exp(-r2 * 1.8) * std::max(0.0, 0.55 + 1.1 * f);
          double threads = std::pow(ridged2(px * 0.07, py * 0.07, 4, seed + 2), 3);
          double v = room * body * (0.7 + 1.1 * threads);
          const Rgb tint{1.0, 0.18, 0.28};
          l = tint * (2.4 * v) + Rgb{1.0, 0.6, 0.65} * (0.9 * v * v);
          double rift = smoothstep(0.35, 0.6, fbm2(px * 0.05 + 3, py * 0.12, 3, seed + 3) + 0.5);
          absorb = room * std::exp(-r2 * 1.2) * 0.5 * rift;
          l = l * (1 - 0.7 * rift);
        });
        star(c, cx + 3, oy - 1, 0.95, {0.85, 0.9, 1.0});
        break;
      case Thing::kPlanetary: {
        // Two lobes blown out either side of a hot white star, teal
        // inside, a red rim outside, pinched at the waist.
        const double ang = rng.range(-0.9, -0.5), ca = std::cos(ang), sa = std::sin(ang);
        expose_over(c, 3, [&](double px, double py, Rgb& l, double&) {
          double u = ((px - cx) * ca + (py - oy) * sa) / 6.0, v = (-(px - cx) * sa + (py - oy) * ca) / 3.6;
          double lobe = std::min(std::hypot(u - 0.55, v * 1.2), std::hypot(u + 0.55, v * 1.2)) /
                        (0.55 + 0.1 * fbm2(px * 0.3, py * 0.3, 2, seed));
          double fill = std::exp(-std::pow(lobe / 0.85, 2.5));
          double rim = std::exp(-std::pow((lobe - 0.95) / 0.25, 2));
          l = Rgb{0.15, 0.75, 0.80} * (0.9 * fill) + Rgb{1.0, 0.25, 0.35} * (0.7 * rim);
          l = l * inside(px, py);
        });
        star(c, cx, oy, 0.7, {0.9, 0.95, 1.0});
        break;
      }
      case Thing::kRing: {
        // A small ring: a green-blue hollow inside a red rim, a faint star
        // in the middle.
        expose_over(c, 3, [&](double px, double py, Rgb& l, double&) {
          double r = std::hypot((px - cx) / 0.72, (py - oy) / 0.56) + 0.6 * fbm2(px * 0.5, py * 0.5, 2, seed);
          double inner = std::exp(-std::pow(r / 4.2, 2)) * 0.5;
          double ring = std::exp(-std::pow((r - 4.6) / 1.3, 2));
          double halo = std::exp(-std::pow((r - 6.5) / 1.2, 2)) * 0.35;
          l = Rgb{0.25, 0.85, 0.70} * (inner + 0.6 * ring) + Rgb{1.0, 0.25, 0.25} * (ring * 0.9 + halo);
          l = l * inside(px, py);
        });
        star(c, cx, oy, 0.35, {0.9, 0.95, 1.0});
        break;
      }
      case Thing::kReflection: {
        // Blue dust lit by a bright star: a fan of streaks opening from it.
        const double sx = cx - 10, sy = oy + 1;
        expose_over(c, 2, [&](double px, double py, Rgb& l, double&) {
          double dx = px - sx, dy = py - sy;
          double d = std::hypot(dx, dy), a = std::atan2(dy, dx);
          double fan = std::exp(-std::pow(a / 0.8, 2)) * std::exp(-d / 13) * smoothstep(0, 3, d);
          double streak = 0.5 + 0.8 * ridged2(a * 9, d * 0.12, 3, seed);
          double near = std::exp(-d / 4) * 0.6;
          l = Rgb{0.25, 0.45, 1.0} * ((1.6 * fan * streak + near) * inside(px, py));
        });
        star(c, sx, sy, 1.0, {0.8, 0.88, 1.0});
        break;
      }
      case Thing::kTrifid: {
        // A round red nebula parted by three dark lanes meeting near its
        // heart, a blue reflection cloud touching it from above.
        expose_over(c, 2, [&](double px, double py, Rgb& l, double& absorb) {
          double room = inside(px, py);
          if (room <= 0) return;
          double dx = px - cx, dy = py - (oy + 2);
          double r = std::hypot(dx, dy * 1.1) * (1 + 0.25 * fbm2(px * 0.1, py * 0.1, 3, seed));
          double red = std::exp(-std::pow(r / 8.5, 2)) * (0.7 + 0.5 * fbm2(px * 0.15, py * 0.15, 3, seed + 1));
          double a = std::atan2(dy, dx);
          double lane = 0;
          for (double la : {-2.2, -0.3, 1.6}) {
            double da = std::remainder(a - la, 2 * M_PI);
            double wob = 0.8 * fbm2(px * 0.25, py * 0.25, 2, seed + 4);
            lane = std::max(lane, std::exp(-std::pow((da * r + wob) / 1.9, 2)) * smoothstep(1.0, 3.0, r));
          }
          double blue = std::exp(-std::pow(std::hypot(dx + 3, py - (oy - 7)) / 7, 2)) * 0.9;
          l = (Rgb{1.0, 0.22, 0.32} * (2.0 * red) + Rgb{0.30, 0.45, 1.0} * blue) * room;
          l = l * (1 - 0.7 * lane);
          absorb = 0.3 * lane * red * room;
        });
        star(c, cx + 0.5, oy + 1.5, 0.6, {0.9, 0.92, 1.0});
        break;
      }
    }
  }
  c.feather(3);
}

}  // namespace artgen
