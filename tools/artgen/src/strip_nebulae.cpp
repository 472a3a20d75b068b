// Nebulae for the space strip as light and dust functions: every shape is
// a soft density (noise over smooth falloffs), so edges fade like gas on
// a plate; a squircle fade inside each box is only a last guard.
#include "strip_nebulae.hpp"

#include <cmath>

#include "exposure.hpp"
#include "noise.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// 1 inside the box, easing to 0 at its edge; square-ish so the corners
// stay usable for gas that spreads diagonally.
double box_fade(const NebulaPlace& p, double x, double y) {
  double ex = (x - p.cx) / p.half_w, ey = (y - p.cy) / p.half_h;
  return 1 - smoothstep(0.8, 1.0, std::pow(ex * ex * ex * ex + ey * ey * ey * ey, 0.25));
}

// The painters work in the object's own units; the place's scale maps
// them about its centre onto the picture.
void expose_in(Canvas& c, const NebulaPlace& p, int ss, const LightAndDust& f) {
  const double s = p.scale;
  expose_over(
      c, ss,
      [&](double x, double y, Rgb& l, double& absorb) {
        const double lx = p.cx + (x - p.cx) / s, ly = p.cy + (y - p.cy) / s;
        double fade = box_fade(p, lx, ly);
        if (fade <= 0) return;
        f(lx, ly, l, absorb);
        l = l * fade;
        absorb *= fade;
      },
      1.0, int(p.cx - s * p.half_w) - 1, int(p.cy - s * p.half_h) - 1, int(p.cx + s * p.half_w) + 2,
      int(p.cy + s * p.half_h) + 2);
}

// A star of the object, placed and dimmed with it.
void place_star(Canvas& c, const NebulaPlace& p, double x, double y, double flux, Rgb tint) {
  star(c, p.cx + (x - p.cx) * p.scale, p.cy + (y - p.cy) * p.scale, flux * std::min(1.0, std::sqrt(p.scale)), tint);
}

}  // namespace

void paint_emission_cloud(Canvas& c, const NebulaPlace& p) {
  const double cx = p.cx, cy = p.cy;
  const unsigned seed = p.seed;
  expose_in(c, p, 2, [&](double px, double py, Rgb& l, double& absorb) {
    // The cloud's outline is warped noise, so it frays rather than ends.
    double wx = px + 3 * fbm2(px * 0.04, py * 0.08, 3, seed + 5);
    double dx = (wx - cx) / (p.half_w * 0.66), dy = (py - cy) / (p.half_h * 0.56);
    double ragged = 1 + 0.5 * fbm2(px * 0.06, py * 0.06, 3, seed + 1);
    double r2 = (dx * dx + dy * dy) / (ragged * ragged);
    double f = fbm2(px * 0.08, py * 0.08, 5, seed);
    // Gas thins smoothly into a faint outer glow; no threshold cuts it.
    double body = std::exp(-r2 * 2.2) * std::exp(1.3 * f) * 0.55 + 0.1 * std::exp(-r2 * 1.1);
    double threads = std::pow(ridged2(px * 0.07, py * 0.07, 4, seed + 2), 3);
    double v = body * (0.7 + 1.1 * threads);
    // A small bright knot round the hot star at the cloud's heart.
    double kx = px - (cx + 3), ky = py - (cy - 1);
    double knot = 0.9 * std::exp(-(kx * kx + ky * ky * 1.6) / 5.0);
    l = Rgb{1.0, 0.18, 0.28} * (2.4 * v) + Rgb{1.0, 0.6, 0.65} * (0.9 * v * v) + Rgb{1.0, 0.72, 0.62} * knot;
    double rift = smoothstep(0.35, 0.6, fbm2(px * 0.05 + 3, py * 0.12, 3, seed + 3) + 0.5);
    absorb = std::exp(-r2 * 1.2) * 0.5 * rift;
    l = l * (1 - 0.7 * rift);
  });
  place_star(c, p, cx + 3, cy - 1, 0.95, {0.85, 0.9, 1.0});
  // Its young cluster, a few blue stars scattered through the gas.
  for (double k : {-9.0, -4.5, 7.0, 12.0}) place_star(c, p, cx + k, cy + 0.35 * k * std::sin(k), 0.3, {0.8, 0.88, 1.0});
}

void paint_bipolar_nebula(Canvas& c, const NebulaPlace& p, double angle) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  const double len = p.half_w * 0.5, across = len * 0.78;
  const unsigned seed = p.seed;
  expose_in(c, p, 3, [&](double px, double py, Rgb& l, double& absorb) {
    double u = ((px - p.cx) * ca + (py - p.cy) * sa) / len;
    double v = (-(px - p.cx) * sa + (py - p.cy) * ca) / across;
    // Each lobe a soft egg whose density thins outward from a brighter
    // limb; no line marks the edge.
    double warp = 1 + 0.18 * fbm2(px * 0.35, py * 0.35, 3, seed);
    double q = std::min(std::hypot((u - 0.62) / 0.66, v / 0.55), std::hypot((u + 0.62) / 0.66, v / 0.55)) * warp;
    double fill = std::exp(-q * q * 1.5);
    double limb = 0.35 * std::exp(-std::pow((q - 0.75) / 0.45, 2));
    double grain = 0.75 + 0.4 * fbm2(px * 0.6, py * 0.6, 3, seed + 1);
    double dens = (0.6 * fill + limb) * grain;
    double out = smoothstep(0.1, 1.6, std::fabs(u) + 0.3 * std::fabs(v));
    Rgb tint = mix({0.35, 0.9, 1.0}, {1.0, 0.32, 0.34}, out);
    double halo = 0.18 * std::exp(-std::pow(q / 1.9, 2));
    double core = 1.4 * std::exp(-(u * u + v * v) / 0.03);
    // A dark torus pinches the waist across the axis.
    double waist = std::exp(-std::pow(u / 0.12, 2)) * std::exp(-std::pow(v / 0.9, 2));
    l = (tint * (1.5 * dens) + Rgb{1.0, 0.35, 0.4} * halo) * (1 - 0.6 * waist) + Rgb{0.85, 0.95, 1.0} * core;
    absorb = 0.3 * waist;
  });
  place_star(c, p, p.cx, p.cy, 0.55, {0.9, 0.95, 1.0});
}

void paint_ring_nebula(Canvas& c, const NebulaPlace& p) {
  const unsigned seed = p.seed;
  expose_in(c, p, 3, [&](double px, double py, Rgb& l, double&) {
    double r = std::hypot((px - p.cx) / 0.72, (py - p.cy) / 0.56) + 0.6 * fbm2(px * 0.5, py * 0.5, 2, seed);
    double inner = std::exp(-std::pow(r / 4.2, 2)) * 0.5;
    double ring = std::exp(-std::pow((r - 4.6) / 1.5, 2));
    double halo = std::exp(-std::pow((r - 6.8) / 1.6, 2)) * 0.3;
    l = Rgb{0.25, 0.85, 0.70} * (inner + 0.6 * ring) + Rgb{1.0, 0.25, 0.25} * (ring * 0.9 + halo);
  });
  place_star(c, p, p.cx, p.cy, 0.35, {0.9, 0.95, 1.0});
}

void paint_reflection_nebula(Canvas& c, const NebulaPlace& p) {
  const unsigned seed = p.seed;
  const double sx = p.cx - 4, sy = p.cy + 0.5;              // the star that lights it
  const double tx = p.cx + 7.5, ty = p.cy - 3.5;            // a fainter companion
  const double ca = std::cos(-0.38), sa = std::sin(-0.38);  // the wisps' run
  expose_in(c, p, 2, [&](double px, double py, Rgb& l, double& absorb) {
    double dx = px - sx, dy = py - sy, r = std::hypot(dx, dy);
    double r2 = std::hypot(px - tx, py - ty);
    // Light falls off from each star; the dust it lands on is combed into
    // fine parallel wisps with a slow warp.
    double lit = 1.1 * std::exp(-r / 7.5) + 0.9 / (1 + r * r / 4.0) + 0.6 * std::exp(-r2 * r2 / 14);
    double warp = 1.0 * fbm2(px * 0.04, py * 0.04, 2, seed + 2);
    double a = dx * ca + dy * sa + warp, b = -dx * sa + dy * ca;
    double sheet = 0.55 + 0.5 * fbm2(a * 0.08, b * 0.3, 4, seed);
    double wisps = std::pow(ridged2(a * 0.05, b * 0.32, 3, seed + 1), 4);
    double cloud = std::exp(-(std::pow(dx / (p.half_w * 0.62), 2) + std::pow(dy / (p.half_h * 0.62), 2)));
    double dust = std::max(0.0, sheet + 0.5 * wisps) * cloud;
    l = Rgb{0.26, 0.46, 1.0} * (2.6 * lit * dust) + Rgb{0.7, 0.8, 1.0} * (0.3 / (1 + r * r / 0.8));
    // Darker dust round the glow, where little light reaches it.
    double dark = smoothstep(0.05, 0.45, fbm2(px * 0.07, py * 0.14, 4, seed + 3)) * smoothstep(3.5, 9, r) *
                  std::exp(-(std::pow(dx / p.half_w, 2) + std::pow(dy / p.half_h, 2)) * 1.5);
    absorb = 0.6 * dark;
    l = l * (1 - 0.6 * dark);
  });
  place_star(c, p, sx, sy, 1.05, {0.78, 0.86, 1.0});
  place_star(c, p, tx, ty, 0.5, {0.75, 0.84, 1.0});
  place_star(c, p, p.cx + 2.5, p.cy + 4.5, 0.28, {0.8, 0.88, 1.0});
}

void paint_trifid_nebula(Canvas& c, const NebulaPlace& p) {
  const unsigned seed = p.seed;
  const double rx = p.cx - 6, ry = p.cy + 0.5;    // the red glow's centre
  const double mx = rx + 0.6, my = ry - 0.4;      // where the lanes meet
  const double bx = p.cx + 9.5, by = p.cy - 2.5;  // the blue lobe
  const double lanes[] = {-1.78, 0.32, 2.5};      // up, right, down-left
  expose_in(c, p, 3, [&](double px, double py, Rgb& l, double& absorb) {
    double dx = px - rx, dy = py - ry;
    double r = std::hypot(dx, dy * 1.05) * (1 + 0.16 * fbm2(px * 0.12, py * 0.12, 3, seed));
    double threads = std::pow(ridged2(px * 0.16, py * 0.16, 4, seed + 9), 3);
    double body =
        std::exp(-std::pow(r / 8.2, 2.5)) * (0.6 + 0.45 * fbm2(px * 0.2, py * 0.2, 4, seed + 1) + 0.5 * threads);
    // Three dust lanes from near the heart, widening as they run out,
    // wavering along their length; the gas is brighter along their edges.
    double mdx = px - mx, mdy = py - my, rm = std::hypot(mdx, mdy), am = std::atan2(mdy, mdx);
    double lane = 0, rim = 0;
    for (double la : lanes) {
      double da = std::remainder(am - la, 2 * M_PI);
      if (std::fabs(da) > M_PI / 2) continue;
      double perp = rm * std::sin(da) + (0.2 + 0.1 * rm) * fbm2(rm * 0.16, la * 4, 2, seed + 4);
      double w = (0.35 + 0.17 * rm) * (1 + 0.3 * fbm2(px * 0.4, py * 0.4, 2, seed + 8));
      double reach = smoothstep(0.5, 1.8, rm) * (1 - smoothstep(9.5, 13.0, rm));
      // Dust, not ink: the lane thins to its edges and is patchy along them.
      double patchy = 0.8 + 0.3 * fbm2(px * 0.3, py * 0.3, 3, seed + 11);
      lane = std::max(lane, (1 - smoothstep(0.0, 1.7 * w, std::fabs(perp))) * reach * patchy);
      rim = std::max(rim, std::exp(-std::pow((std::fabs(perp) - 1.25 * w) / 0.8, 2)) * reach);
    }
    // A faint outer glow, so the cloud thins into the sky and is no ball.
    double red = body * (1 + 0.45 * rim) + 0.14 * std::exp(-std::pow(r / 11.0, 2));
    double rb = std::hypot(px - bx, (py - by) * 1.1) * (1 + 0.22 * fbm2(px * 0.13, py * 0.13, 3, seed + 6));
    double blue = std::exp(-std::pow(rb / 7.0, 2)) * (0.6 + 0.55 * fbm2(px * 0.22, py * 0.22, 4, seed + 7));
    l = Rgb{1.0, 0.25, 0.42} * (2.1 * red) + Rgb{0.28, 0.48, 1.0} * (1.1 * blue);
    l = l * (1 - 0.8 * clamp01(lane));
    absorb = 0.55 * lane * std::exp(-std::pow(r / 12, 2));
  });
  place_star(c, p, mx + 0.3, my + 0.6, 0.6, {0.85, 0.9, 1.0});
  place_star(c, p, bx + 0.8, by - 0.6, 0.62, {1.0, 0.96, 0.86});
}

}  // namespace artgen
