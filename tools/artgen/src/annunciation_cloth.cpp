// Each fold is sampled along its Bézier; a groove's depth falls off as a
// Gaussian of the distance to it, and the light on its walls comes from
// the slope of the summed relief under the panel's light.
#include "annunciation_cloth.hpp"

#include <algorithm>
#include <cmath>

#include "annunciation_flesh.hpp"
#include "figure.hpp"
#include "noise.hpp"

namespace artgen {
namespace {

Point bezier(const Curve& c, double t) {
  double u = 1 - t, a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
  return {a * c.x0 + b * c.x1 + d * c.x2 + e * c.x3, a * c.y0 + b * c.y1 + d * c.y2 + e * c.y3};
}

double relief(const std::vector<Curve>& folds, double x, double y) {
  double h = 0;
  for (const Curve& c : folds) {
    const int n = 20;
    double best = 1e9, best_t = 0;
    Point prev = bezier(c, 0);
    for (int i = 1; i <= n; ++i) {
      Point p = bezier(c, double(i) / n);
      double dx = p.x - prev.x, dy = p.y - prev.y, l2 = dx * dx + dy * dy;
      double s = l2 > 0 ? std::clamp(((x - prev.x) * dx + (y - prev.y) * dy) / l2, 0.0, 1.0) : 0.0;
      double d = std::hypot(x - prev.x - s * dx, y - prev.y - s * dy);
      if (d < best) {
        best = d;
        best_t = (i - 1 + s) / n;
      }
      prev = p;
    }
    // A fold starts as a crease and opens out; it fades at its two ends.
    double w = 0.7 + 1.8 * best_t, fade = std::sin(M_PI * std::clamp(0.08 + 0.9 * best_t, 0.0, 1.0));
    h -= 1.6 * fade * std::exp(-std::pow(best / w, 2));
  }
  return h;
}

}  // namespace

Rgb folded_cloth(Rgb cloth, double x_lit, double x_dark, const std::vector<Curve>& folds, double x, double y) {
  return draped_cloth(cloth, x_lit, x_dark, folds, {}, x, y);
}

Rgb draped_cloth(Rgb cloth, double x_lit, double x_dark, const std::vector<Curve>& folds,
                 const std::vector<std::vector<Joint>>& forms, double x, double y) {
  const double e = 0.15;
  double hx = (relief(folds, x + e, y) - relief(folds, x - e, y)) / (2 * e);
  double hy = (relief(folds, x, y + e) - relief(folds, x, y - e)) / (2 * e);
  double n = std::sqrt(hx * hx + hy * hy + 1);
  const Vec3 l = kPanelLight;
  double lam = (-hx * l.x - hy * l.y + l.z) / n - l.z;
  double across = std::clamp((x - x_lit) / (x_dark - x_lit), 0.0, 1.0);
  double v = 0.66 - 0.3 * across + 0.8 * lam + 0.025 * noise2(x * 2.2, y * 0.5, 913);
  double shade = 0, rim = 0;
  if (!forms.empty() && tube_light(forms, x, y, kPanelLight, shade, rim)) {
    // Over a form the cloth is lit as the form is, softly: the light on
    // its crest, the shade where it turns under.
    double over = 1 - smoothstep(0.55, 1.0, rim);
    v += 0.9 * (shade - 0.6) * over;
  }
  Rgb deep = cloth * 0.42, lit = mix(cloth, {1, 0.98, 0.94}, 0.42);
  Rgb c = v < 0.55 ? mix(deep, cloth, smoothstep(0.1, 0.55, v)) : mix(cloth, lit, smoothstep(0.55, 1.0, v));
  return clamp01(c);
}

}  // namespace artgen
