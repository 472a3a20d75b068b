// The knots sit one at most to a cell of a grid in angle and radius round
// the star, seeded per cell, so each knot's tail can run straight out
// along the radius and a pixel looks only at the cells nearby.
#include "cometary_knots.hpp"

#include <algorithm>
#include <cmath>

#include "noise.hpp"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kAround = 420;     // cells round the star
constexpr double kStep = 0.04;   // cell depth in elliptic radius
constexpr double kInner = 0.45;  // where the cells start

}  // namespace

KnotLight cometary_knots(double q, double angle, double radius, double (*seen)(double, double)) {
  KnotLight out;
  const double turn = angle / (2 * kPi) * kAround;
  const int i0 = int(std::floor(turn)), j0 = int(std::floor((q - kInner) / kStep));
  for (int j = j0 - 3; j <= j0 + 1; ++j) {
    if (j < 0) continue;
    for (int di = -1; di <= 1; ++di) {
      int i = ((i0 + di) % kAround + kAround) % kAround;
      double qk = kInner + (j + hash01(i, j, 461)) * kStep;
      double ak = (i + hash01(i, j, 462)) / kAround * 2 * kPi;
      if (hash01(i, j, 463) > seen(qk, ak)) continue;
      double da = std::remainder(angle - ak, 2 * kPi) * qk * radius;  // along the ring, units
      double dr = (q - qk) * radius;                                  // outwards, units
      double head = 0.3 + 0.35 * hash01(i, j, 464), length = 1.5 + 2.5 * hash01(i, j, 465);
      double bright = 0.5 + 0.5 * hash01(i, j, 466);
      // The head: a round clump, its side towards the star lit.
      double h = std::exp(-(da * da + dr * dr) / (head * head));
      double cusp = std::exp(-(da * da + (dr + 0.45 * head) * (dr + 0.45 * head)) / (0.6 * head * head));
      // The tail: narrowing away from the star, fading as it goes.
      double t = 0;
      if (dr > 0) {
        double w = head * (1.1 - 0.5 * std::min(1.0, dr / length));
        t = std::exp(-da * da / (w * w)) * std::exp(-dr / length);
      }
      out.head += bright * cusp;
      out.tail += 0.5 * bright * t;
      out.shade = std::max(out.shade, std::max(0.7 * h, 0.4 * t));
    }
  }
  return out;
}

}  // namespace artgen
