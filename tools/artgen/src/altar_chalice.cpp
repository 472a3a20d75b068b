// The profile is in units of the half-width and of the height; gold is
// drawn as a tinted mirror of the room, brighter at grazing angles, with
// a little diffuse light from the hammered surface.
#include "altar_chalice.hpp"

#include <cmath>

#include "lathe.hpp"
#include "colour.hpp"
#include "noise.hpp"

namespace artgen {
namespace {

// Radius at t (0 the rim, 1 the foot's edge) as a fraction of the half-width.
double chalice_profile(double t) {
  if (t < 0 || t > 1) return 0;
  if (t < 0.42) {
    // The cup a goldsmith of the Gothic raised: a deep tulip, straight-
    // sided below the lip and rounding only into the stem, not a bowl.
    double u = t / 0.42;
    return 0.11 + 0.89 * (0.6 * (1 - std::pow(u, 1.6)) + 0.4 * std::sqrt(std::max(0.0, 1 - u * u)));
  }
  double r = 0.09;
  struct Bead {
    double at, half, r;
  };
  // Collars above and below the knop, the knop itself, a ring at the foot.
  const Bead beads[] = {{0.44, 0.018, 0.20}, {0.60, 0.08, 0.25}, {0.745, 0.014, 0.19}};
  for (const Bead& b : beads) {
    double u = (t - b.at) / b.half;
    if (std::fabs(u) < 1) r = std::max(r, b.r * std::sqrt(1 - u * u));
  }
  if (t > 0.80) r = std::max(r, 0.09 + 0.71 * std::pow((t - 0.80) / 0.18, 1.9));
  if (t > 0.975) r = 0.80;
  return r;
}

}  // namespace

void altar_chalice(Canvas& c, const ChaliceView& v, const Surroundings& room) {
  const double hw = v.width / 2;
  Lathe cup{v.cx, v.tilt, v.top, v.top + v.height,
            [&](double y) { return hw * chalice_profile((y - v.top) / v.height); }, hw};
  // The foot spreads into six lobes with cusps between, one lobe towards
  // us; six bosses stand out round the knop, in line with the lobes.
  cup.lobes = [&](double y, double angle) {
    double t = (y - v.top) / v.height;
    double m = 1;
    if (t > 0.8) m -= 0.18 * smoothstep(0.83, 0.95, t) * (1 - std::fabs(std::sin(3 * angle)));
    double knop = (t - 0.60) / 0.045;
    if (std::fabs(knop) < 1) m += 0.4 * std::pow(std::max(0.0, std::cos(6 * (angle - M_PI / 2))), 4) * (1 - knop * knop);
    return m;
  };
  const Rgb gold{1.0, 0.76, 0.36};
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        LatheHit h;
        if (!lathe_hit(cup, x, y, h)) return {{}, 0};
        if (h.face) {
          // The wine, and the thickness of the rim round it.
          double rho = std::hypot(h.x, h.z);
          // The lip, a band as thick as the beaten sheet, bevelled so that
          // it shades from what lies above to what lies in front.
          double lip = smoothstep(hw - 0.75, hw - 0.55, rho);
          double across = h.z / std::max(rho, 1e-6);  // 1 at the front of the rim
          Rgb rim = gold * mix(room(0, -0.9, 0.44), room(0, -0.5, 0.87), 0.5 + 0.5 * across) * 1.15;
          // The wine's surface reflects what lies above and behind, more
          // of it towards the far side where we see it at a grazing angle.
          Rgb sheen = room(0, -std::sqrt(1 - v.tilt * v.tilt), -v.tilt);
          Rgb wine = v.wine + sheen * (v.wine_sheen * (0.08 + 0.14 * smoothstep(0.0, 1.0, -across * rho / hw)));
          return {mix(wine, rim, lip), 1};
        }
        double nx = h.nx, ny = h.ny, nz = h.nz, cut = 0, lip = 0;
        if (v.engraved > 0) {
          // Engraved lines are fine grooves: one wall turned up to what
          // lies above, the other down; the metal between them plain.
          const double t = (h.y - v.top) / v.height, a = std::atan2(h.z, h.x);
          double line = 9;  // far from any groove
          if (t > 0.84 && t < 0.965) {
            // On each lobe of the foot a leafy scroll: an arc round the
            // lobe's middle and a border line inside its edge.
            double lobe = std::remainder(a - M_PI / 2, M_PI / 3) * 3 / M_PI;  // -0.5..0.5 across a lobe
            double u = (t - 0.84) / 0.125;
            line = std::min({std::fabs(std::hypot(lobe * 2.2, u - 0.62) - 0.42) * 8, std::fabs(u - 0.9) * 14,
                             std::fabs(std::hypot(lobe * 2.2 - 0.35, u - 0.38) - 0.16) * 10});
          } else if (t > 0.24 && t < 0.41) {
            // Round the cup's base, a calyx of pointed leaves.
            double leaf = std::remainder(a, M_PI / 6) * 6 / M_PI;  // -0.5..0.5 across a leaf
            double u = (0.41 - t) / 0.17;
            line = std::min(std::fabs(std::fabs(leaf) - 0.5 * (1 - u)) * 9, std::fabs(leaf) * 14 + (u > 0.8 ? 9 : 0));
            line = std::min(line, std::fabs(u - 0.04) * 20);
          }
          cut = v.engraved * (1 - smoothstep(0.3, 1.0, line));
          // The burr thrown up beside the groove tips towards the light.
          lip = v.engraved * smoothstep(0.9, 1.2, line) * (1 - smoothstep(1.3, 1.9, line));
          ny -= 0.4 * cut + 0.3 * lip, nz -= 0.25 * cut;
          double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
          nx /= nl, ny /= nl, nz /= nl;
        }
        // Reflect the eye's ray (0, 0, -1) about the normal.
        double d = nz;
        double rx = 2 * d * nx, ry = 2 * d * ny, rz = 2 * d * nz - 1;
        double fresnel = 0.55 + 0.45 * std::pow(1 - std::max(0.0, d), 3);
        double hammer = 1 + 0.05 * fbm2(h.x * 2.5, h.y * 1.2, 2, 71);
        double lit = std::max(0.0, nx * v.lx + ny * v.ly + nz * v.lz);
        Rgb col = gold * (room(rx, ry, rz) * fresnel + v.key * lit) * hammer;
        return {col * (1 - 0.5 * cut + 0.35 * lip), 1};
      },
      int(v.cx - hw - 1), int(v.top - hw * v.tilt - 1), int(v.cx + hw + 2), int(v.top + v.height + hw * v.tilt + 2));
}

}  // namespace artgen
