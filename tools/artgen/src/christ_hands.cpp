// A hand is a few tapered capsules in its own frame (x across the palm
// towards the thumb, y from the wrist to the fingertips, one unit the
// hand's length), the later ones lying over the earlier. Each pixel takes
// the front capsule under it and is shaded as a rounded limb.
#include "christ_hands.hpp"

#include <cmath>
#include <vector>

#include "christ_flesh.hpp"

namespace artgen {
namespace {

struct Capsule {
  double ax, ay, bx, by, ra, rb;
  int part;  // the palm or one finger: its capsules make one form
};

// A finger (or the palm) through its joints, tapering from r0 to r1.
void limb(std::vector<Capsule>& out, std::initializer_list<double> pts, double r0, double r1) {
  std::vector<double> p(pts);
  const int n = int(p.size()) / 2 - 1, part = out.empty() ? 0 : out.back().part + 1;
  for (int i = 0; i < n; ++i) {
    double ra = r0 + (r1 - r0) * i / n, rb = r0 + (r1 - r0) * (i + 1) / n;
    out.push_back({p[2 * i], p[2 * i + 1], p[2 * i + 2], p[2 * i + 3], ra, rb, part});
  }
}

std::vector<Capsule> pose_shapes(IconHandPose pose) {
  std::vector<Capsule> s;
  switch (pose) {
    case IconHandPose::Blessing:
      // Palm out, upright: the index and middle fingers raised together,
      // a little bent; the thumb laid across to touch the bent ring
      // finger; the little finger half bent beside it. The wrist narrows
      // out of the sleeve and the palm widens to the knuckles.
      limb(s, {0.0, -0.06, 0.0, 0.1, -0.005, 0.22}, 0.1, 0.15);
      limb(s, {-0.005, 0.2, 0.0, 0.37}, 0.16, 0.19);
      limb(s, {-0.14, 0.39, -0.17, 0.52, -0.135, 0.6}, 0.052, 0.04);
      limb(s, {-0.05, 0.42, -0.065, 0.56, -0.005, 0.55}, 0.058, 0.046);
      limb(s, {0.045, 0.42, 0.055, 0.6, 0.065, 0.76, 0.085, 0.9}, 0.066, 0.046);
      limb(s, {0.135, 0.41, 0.145, 0.57, 0.15, 0.71, 0.165, 0.83}, 0.064, 0.044);
      limb(s, {0.17, 0.12, 0.185, 0.3, 0.1, 0.44, 0.015, 0.5}, 0.074, 0.048);
      break;
    case IconHandPose::BookEdge:
      // The palm under the edge, narrowing to the wrist; the four fingers
      // bent at their middle joints and curled up over the cover, the
      // thumb along the edge beside them.
      limb(s, {0.0, -0.05, 0.0, 0.22, 0.0, 0.48}, 0.1, 0.16);
      limb(s, {0.02, 0.26, -0.04, 0.45, -0.07, 0.62}, 0.065, 0.05);
      // The middle fingers reach furthest over it, the little finger least.
      for (int i = 0; i < 4; ++i) {
        const double v = 0.58 - 0.11 * i, reach = (i == 1 || i == 2 ? 0.36 : 0.3) - 0.03 * (i == 0);
        limb(s, {0.05, v, 0.19, v + 0.05, 0.27, v + 0.03, reach, v - 0.01}, 0.062 - 0.004 * (i == 0), 0.044);
      }
      break;
    case IconHandPose::Stem:
      // A fist round the stem: the back of the hand, the fingers bent at
      // the knuckles and wrapped over the stem in front, their tips
      // turning away behind it; the thumb closed over the index.
      limb(s, {0.0, 0.0, 0.0, 0.42}, 0.2, 0.22);
      // From the little finger (far from the thumb) to the index: each
      // reaches a little further and bends less.
      for (int i = 0; i < 4; ++i) {
        const double u = -0.165 + 0.11 * i, reach = 0.72 + 0.055 * i, bend = 0.12 - 0.02 * i;
        limb(s, {u, 0.4 + 0.01 * i, u - 0.015, 0.6, u - bend, reach}, 0.072 + 0.004 * (i == 2), 0.058);
      }
      limb(s, {0.2, 0.12, 0.24, 0.42, 0.2, 0.64}, 0.08, 0.062);
      break;
    case IconHandPose::Bearing:
      // Palm up, the fingers together under the foot, the thumb raised at
      // its side.
      limb(s, {0.0, 0.0, 0.0, 0.5}, 0.14, 0.16);
      for (int i = 0; i < 3; ++i) {
        double u = -0.09 + 0.07 * i, reach = 0.93 + 0.03 * (i == 1) - 0.04 * (i == 2);
        limb(s, {u, 0.48, u - 0.01, 0.75, u - 0.02, reach}, 0.07, 0.052);
      }
      limb(s, {0.13, 0.24, 0.22, 0.38, 0.25, 0.52}, 0.075, 0.056);
      break;
  }
  return s;
}

struct Hit {
  double inside = -1;  // depth under the rim, share of the radius
  double nx = 0, ny = 0;
  double rim = 0;  // distance to the rim, picture units
};

}  // namespace

void paint_icon_hand(Canvas& c, const IconHand& hand, const ChristHead& palette) {
  const std::vector<Capsule> parts = pose_shapes(hand.pose);
  const double L = hand.length, dx = std::cos(hand.angle), dy = std::sin(hand.angle);
  // The thumb's side: to the right of the fingers' direction unless mirrored.
  const double side = hand.mirrored ? -1 : 1, sx = -dy * side, sy = dx * side;
  const Rgb line = palette.line;
  int x0 = int(hand.x - L * 1.1), y0 = int(hand.y - L * 1.1);
  c.paint(
      4,
      [&](double px, double py) -> Rgba {
        // Into the hand's frame.
        const double qx = px - hand.x, qy = py - hand.y;
        const double u = (qx * sx + qy * sy) / L, v = (qx * dx + qy * dy) / L;
        Hit front;
        int front_part = -1;
        bool over = false;
        Hit best;
        int best_part = -1;
        double outside = 1e9;  // distance to the nearest part, picture units
        auto settle = [&] {
          if (best_part < 0) return;
          over = over || front_part >= 0;
          front = best;
          front_part = best_part;
        };
        for (const Capsule& k : parts) {
          if (k.part != best_part) {
            settle();
            best = {};
            best_part = -1;
          }
          const double ex = k.bx - k.ax, ey = k.by - k.ay, len2 = ex * ex + ey * ey;
          const double t = len2 > 0 ? clamp01(((u - k.ax) * ex + (v - k.ay) * ey) / len2) : 0;
          const double cx = u - (k.ax + ex * t), cy = v - (k.ay + ey * t), r = k.ra + (k.rb - k.ra) * t;
          const double d = std::sqrt(cx * cx + cy * cy);
          if (d >= r) outside = std::min(outside, (d - r) * L);
          if (d >= r || (best_part >= 0 && (r - d) * L <= best.rim)) continue;
          // The normal across the limb, in picture directions.
          const double ax = d > 0 ? cx / d : 0, ay = d > 0 ? cy / d : 0, k2 = d / r;
          best = {1 - d / r, (ax * sx + ay * dx) * k2, (ax * sy + ay * dy) * k2, (r - d) * L};
          best_part = k.part;
        }
        settle();
        // A dark glaze just round the hand, the painter's outline, so the
        // silhouette stands off gold lines and folds behind it.
        if (front_part < 0) return outside < 1.0 ? Rgba{line * 0.6, 0.75 * (1 - outside / 1.0)} : Rgba{};
        const double nz = std::sqrt(std::max(0.05, 1 - front.nx * front.nx - front.ny * front.ny));
        double t = (flesh_light(-front.nx / nz, -front.ny / nz) - 0.3) / 0.72 + 0.02;
        // Round a stem the fingers turn away behind it towards their tips.
        if (hand.pose == IconHandPose::Stem && front_part > 0) t -= 0.45 * smoothstep(0.58, 0.86, v);
        // Where a finger lies over the palm or its neighbour its edge turns
        // into shade, not a drawn line; only the silhouette has a fine line.
        const double edge = 1 - smoothstep(0.0, over ? 0.45 : 0.22, front.rim);
        Rgb col = flesh_layer(palette, t - (over ? 0.25 * edge : 0));
        if (!over) col = mix(col, line, 0.5 * edge);
        return {col, 1};
      },
      x0, y0, int(hand.x + L * 1.1) + 1, int(hand.y + L * 1.1) + 1);
}

}  // namespace artgen
