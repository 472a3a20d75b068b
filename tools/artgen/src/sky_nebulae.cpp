// Gas clouds: the blue reflection haze of a young cluster, a red emission
// nebula ringed round its cluster, and towering dust pillars.
#include <cmath>
#include <vector>

#include "exposure.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// Big soft glow around a bright star, wider than the star's own halo.
void star_glow(Canvas& c, double x, double y, double size, Rgb tint) {
  c.glow([&](double px, double py) {
    double d = std::hypot(px - x, py - y);
    return tint * (0.35 * std::exp(-d / size));
  });
}

}  // namespace

void draw_blue_cluster(Canvas& c) {
  Rng rng(202);
  star_field(c, rng, 380, 0.6);
  // The seven sisters and a few more, in their familiar little dipper.
  const double sisters[][3] = {
      {96, 74, 1.35}, {138, 78, 1.05}, {142, 66, 0.8}, {80, 90, 1.0}, {58, 74, 1.1},
      {72, 56, 1.05}, {60, 44, 0.85}, {50, 57, 0.75}, {74, 40, 0.6}, {112, 96, 0.55},
      {122, 60, 0.5}, {90, 112, 0.45}, {38, 96, 0.5}};
  expose_over(c, 2, [&](double x, double y, Rgb& l, double&) {
    double haze = 0;
    for (auto& s : sisters) {
      double d = std::hypot(x - s[0], y - s[1]);
      haze += s[2] * std::exp(-d / 15);
    }
    // Streaky wisps running diagonally, as the dust drifts past the stars.
    double sx = x * 0.8 + y * 0.5, sy = -x * 0.5 + y * 0.8;
    double wisp = ridged2(sx * 0.02, sy * 0.09, 5, 21);
    double base = 0.5 + 0.5 * fbm2(x * 0.02, y * 0.02, 4, 22);
    double v = haze * (0.15 + 1.0 * wisp * wisp) * base;
    l = Rgb{0.16, 0.32, 0.85} * (0.5 * v);
  });
  for (auto& s : sisters) {
    star_glow(c, s[0], s[1], 2.5 + 3 * s[2], Rgb{0.45, 0.65, 1.0} * (1.1 * s[2] * s[2]));
    star(c, s[0], s[1], 1.1 * s[2], {0.78, 0.87, 1.0});
  }
  c.feather(4);
}

void draw_red_nebula(Canvas& c) {
  Rng rng(707);
  const double cx = 86, cy = 97;
  // A rich field, as along the Milky Way: many faint stars, a few bright.
  star_field(c, rng, 1100, 0.75);
  star_field(c, rng, 1400, 0.3);
  expose_over(c, 2, [&](double x, double y, Rgb& l, double& ab) {
    double dx = x - cx, dy = y - cy;
    double wx = dx + 12 * fbm2(x * 0.025, y * 0.025, 3, 71);
    double wy = dy + 12 * fbm2(x * 0.025, y * 0.025 + 5, 3, 72);
    double r = std::sqrt(wx * wx + wy * wy);
    // A thick ring, hollow where the central stars have blown the gas away.
    double ring = smoothstep(10, 30, r) * std::exp(-std::pow(std::max(0.0, r - 34) / 24, 2));
    double tex = 0.4 + 0.95 * fbm2(x * 0.05, y * 0.05, 5, 73) +
                 0.5 * ridged2(x * 0.03, y * 0.03, 4, 74);
    // The cloud ends inside the picture: an ellipse of the picture's
    // shape, measured without the warp so no lobe reaches an edge.
    double e = std::hypot(dx / (cx - kMargin), dy / (cy - kMargin));
    double glow = ring * std::max(0.0, tex) * (1 - smoothstep(0.62, 0.9, e));
    l = Rgb{1.0, 0.08, 0.13} * (1.6 * glow) + Rgb{1.0, 0.45, 0.5} * (0.25 * glow * glow);
    // Dark globules and lanes eat into the ring.
    double g = smoothstep(0.3, 0.6, fbm2(x * 0.06 + 7, y * 0.06, 4, 75));
    double a = 0.9 * g * smoothstep(18, 30, r) * (1 - smoothstep(60, 80, r));
    l = l * (1 - a);
    ab = 0.6 * a;
  }, 1.0);
  // The cluster in the hole.
  for (int i = 0; i < 12; ++i) {
    double a = rng.range(0, 6.283), d = 12 * std::sqrt(rng.uniform());
    star(c, cx + d * std::cos(a), cy + d * std::sin(a), rng.range(0.55, 1.1), {0.8, 0.88, 1.0});
  }
  c.feather(4);
}

void draw_pillars(Canvas& c) {
  Rng rng(909);
  struct Pillar {
    double base_x, top_y, lean, head_r, w_base, bend;
  };
  // Left tall, middle shorter, right smallest, leaning as the real ones do.
  const Pillar pillars[] = {{50, 18, 0.14, 11, 22, 4},
                            {114, 66, 0.07, 8.5, 16, -3},
                            {162, 94, -0.05, 6, 11, 2}};
  const double base_y = 172;
  struct Lobe {
    double x, y, r;
  };
  // Billows along the flanks and small fingers off the heads.
  std::vector<Lobe> lobes;
  for (const Pillar& p : pillars) {
    double height = base_y - p.top_y;
    for (int i = 0; i < 9; ++i) {
      double t = rng.range(0.05, 0.85);
      double y = base_y - t * height;
      double side = rng.chance(0.5) ? -1 : 1;
      double hw = p.head_r * 0.8 + (p.w_base - p.head_r * 0.8) * std::pow(1 - t, 1.2);
      double x = p.base_x + p.lean * (base_y - y) + side * hw * rng.range(0.45, 0.8);
      lobes.push_back({x, y, hw * rng.range(0.45, 0.75)});
    }
    double hx = p.base_x + p.lean * height;
    for (int i = 0; i < 3; ++i)
      lobes.push_back({hx + rng.range(-0.8, 0.8) * p.head_r, p.top_y + rng.range(0.0, 0.6) * p.head_r,
                       p.head_r * rng.range(0.25, 0.45)});
  }
  star_field(c, rng, 150, 0.55);
  // Signed distance into the dust (picture units), warped at several
  // sizes so the columns billow instead of standing as cones.
  auto dust = [&](double x, double y) {
    double wx = 4.0 * fbm2(x * 0.035, y * 0.035, 3, 81) + 1.5 * fbm2(x * 0.12, y * 0.12, 2, 82);
    double wy = 3.0 * fbm2(x * 0.035 + 5, y * 0.035, 3, 83);
    double X = x + wx, Y = y + wy;
    double best = -1e9;
    for (const Pillar& p : pillars) {
      double height = base_y - p.top_y;
      double t = std::clamp((base_y - Y) / height, 0.0, 1.0);
      double xc = p.base_x + p.lean * (base_y - Y) + p.bend * std::sin(t * 3.1);
      double hx = p.base_x + p.lean * height + p.bend * std::sin(3.1);
      double hw = p.head_r * 0.8 + (p.w_base - p.head_r * 0.8) * std::pow(1 - t, 1.2);
      double d = Y > p.top_y + p.head_r ? hw - std::fabs(X - xc) : -1e9;
      d = std::max(d, p.head_r - std::hypot((X - hx) * 0.95, Y - p.top_y - p.head_r));
      best = std::max(best, d);
    }
    for (const Lobe& l : lobes) best = std::max(best, l.r - std::hypot(X - l.x, Y - l.y));
    return best + 1.2 * fbm2(x * 0.22, y * 0.22, 3, 92) + 2.5 * fbm2(x * 0.07, y * 0.07, 3, 91);
  };
  // Thin gas streaming up off each head, lit by the stars above.
  auto streamers = [&](double x, double y) {
    double s = 0;
    for (const Pillar& p : pillars) {
      double hx = p.base_x + p.lean * (base_y - p.top_y) + p.bend * std::sin(3.1);
      double up = std::max(0.0, p.top_y + p.head_r - y);
      double w = p.head_r * (1.1 + up / 25);
      s += std::exp(-std::pow((x - hx) / w, 2)) * std::exp(-up / 18) * smoothstep(0, 8, up) *
           (0.6 + 0.6 * ridged2(x * 0.12, y * 0.04, 3, 97));
    }
    return s;
  };
  const double lx = 0.3, ly = -0.95;  // towards the hot stars, up and right
  expose_over(c, 3, [&](double x, double y, Rgb& l, double& ab) {
    // Glowing gas: teal-green above, warm orange low down, with filaments.
    double f = fbm2(x * 0.02, y * 0.02, 5, 93);
    double h = y / 169.0;
    Rgb teal{0.12, 0.45, 0.48}, gold{0.75, 0.42, 0.15};
    Rgb gas = mix(teal, gold, smoothstep(0.35, 1.0, h + 0.3 * f));
    double bright = 0.5 + 0.55 * f + 0.35 * ridged2(x * 0.03, y * 0.03, 4, 94);
    l = gas * (0.9 * bright) + Rgb{0.9, 0.7, 0.45} * (0.6 * streamers(x, y));
    double d = dust(x, y);
    if (d > -4) {
      const double e = 0.6;
      double gx = dust(x + e, y) - dust(x - e, y), gy = dust(x, y + e) - dust(x, y - e);
      double gl = std::hypot(gx, gy) + 1e-6;
      // The surface faces out of the dust, against the gradient.
      double facing = clamp01((-gx * lx - gy * ly) / gl);
      double rim = std::exp(-std::pow((d - 0.4) / 1.3, 2)) * (0.25 + 0.9 * facing);
      // Tips blaze where the light eats the dust away.
      double tip = 0;
      for (const Pillar& p : pillars)
        tip = std::max(tip, std::exp(-std::max(0.0, y - p.top_y - p.head_r) / (1.5 * p.head_r)));
      double body = smoothstep(-0.5, 3.0, d);
      // Inner structure: denser knots, thinner lit folds, vertical streaks.
      double knots = fbm2(x * 0.09, y * 0.09, 4, 95);
      double streak = ridged2(x * 0.25, y * 0.07, 3, 98);
      double thin = clamp01(1 - d / 12);  // near the surface the dust glows red
      // Broad modelling: the side towards the light is brighter.
      double side = clamp01(0.5 + 0.5 * fbm2(x * 0.05 + 3, y * 0.05, 3, 99) + 0.25 * facing);
      double fold = std::max(0.0, facing) * smoothstep(0.3, 1.0, streak) * std::exp(-d / 6);
      Rgb deep = Rgb{0.11, 0.055, 0.03} * (0.8 + 0.6 * knots);
      Rgb warm = Rgb{0.55, 0.26, 0.11} * (0.6 + 0.5 * knots);
      // Light from the hot stars soaks into the dust as well as lighting
      // its rim, so the columns glow brown, brightest on the lit side.
      Rgb col = mix(deep, warm, clamp01(0.18 + 0.75 * thin * side + 0.3 * side * smoothstep(0.0, 0.6, knots))) + Rgb{0.7, 0.42, 0.2} * (0.5 * fold);
      l = mix(l, col, body) + Rgb{1.2, 0.78, 0.4} * (0.9 * rim * (1 + 1.2 * tip));
      ab = 0.95 * body * (0.85 + 0.15 * clamp01(d / 4));
    }
  }, 1.15);
  for (int i = 0; i < 7; ++i)
    star(c, rng.range(15, 185), rng.range(10, 100), rng.range(0.45, 0.9), star_tint(rng));
  c.feather(4);
}

}  // namespace artgen
