// The form is a height field in the head's frame (face height 1): a
// rounded mass with the brow, the nose, the cheekbones and the eye sockets
// raised or sunk on it. Its normal against the light picks the layer of
// paint, so the terminators are soft and every pixel belongs to the form.
#include "christ_flesh.hpp"

#include <cmath>

namespace artgen {
namespace {

struct Bump {
  double x, y, rx, ry, angle, height;
};

double bump(const Bump& b, double u, double v) {
  const double c = std::cos(b.angle), s = std::sin(b.angle), du = u - b.x, dv = v - b.y;
  const double p = (c * du + s * dv) / b.rx, q = (-s * du + c * dv) / b.ry;
  return b.height * std::exp(-(p * p + q * q));
}

// One light from the upper left and in front.
constexpr double kLx = -0.42, kLy = -0.46, kLz = 0.78;

}  // namespace

double flesh_light(double hu, double hv) {
  const double n = std::sqrt(hu * hu + hv * hv + 1);
  const double l = std::sqrt(kLx * kLx + kLy * kLy + kLz * kLz);
  return (-hu * kLx - hv * kLy + kLz) / (n * l);
}

// The painter's layers from the shade to the light: sankir, sankir with
// the first ochre, the ochre, and the last small layers towards the light.
Rgb flesh_layer(const ChristHead& h, double t) {
  if (h.lights == FleshLights::Hatched) {
    // Stepped layers, each a little smaller than the one under it.
    const double k = t * 4, f = k - std::floor(k);
    t = (std::floor(k) + smoothstep(0.15, 0.85, f)) / 4;
  }
  const Rgb stops[] = {h.sankir * 0.8, h.sankir, mix(h.sankir, h.ochre, 0.55), h.ochre, mix(h.ochre, h.light, 0.55),
                       h.light};
  const double x = clamp01(t) * 5;
  const int i = std::min(4, int(x));
  return mix(stops[i], stops[i + 1], x - i);
}

namespace {

class FaceForm {
 public:
  explicit FaceForm(const ChristHead& h) : h_(h), m_(mid(h)), hw_(h.width / 2) {
    for (int s : {-1, 1}) {
      const double f = far_scale(h, s), ex = eye_x(h, s);
      add({m_ * 0.6 + s * 0.11 * f, -0.33, 0.15 * f, 0.12, 0, 0.035});  // brow lobe
      add({ex + s * 0.01, -0.155, 0.12 * f, 0.04, -s * 0.15, 0.03});    // brow ridge
      add({ex, -0.055, 0.1 * f, 0.055, 0, -0.05});                      // eye socket
      add({m_ + s * 0.2 * f, 0.07, 0.08 * f, 0.075, -s * 0.4, 0.035});  // cheekbone
      add({m_ + s * 0.2 * f, 0.25, 0.07 * f, 0.08, 0, -0.02});          // hollow under it
      add({m_ + s * 0.045, 0.16, 0.03, 0.03, 0, 0.012});                // nose wing
    }
    add({m_ + 0.01 + 0.01 * h.turn, 0.0, 0.042, 0.17, 0, 0.045});  // the nose's long ridge
    add({m_ + 0.03 * h.turn, 0.145, 0.04, 0.04, 0, 0.03});         // its tip
    add({m_, -0.16, 0.04, 0.03, 0, -0.015});                       // the root between the brows
    add({m_ + 0.02 * h.turn, 0.3, 0.1, 0.04, 0, 0.02});            // the lower lip's mound
  }

  double height(double u, double v) const {
    const double du = (u - m_ * 0.5) / (hw_ * 1.1), dv = (v + 0.02) / 0.62;
    double z = 0.22 * std::sqrt(std::max(0.03, 1 - du * du)) + 0.08 * (1 - dv * dv);
    for (int i = 0; i < n_; ++i) z += bump(b_[i], u, v);
    return z;
  }

  bool inside(double u, double v) const {
    if (v < -0.6 || v > 0.54) return false;
    const double a = v < 0 ? std::pow(std::max(0.0, 1 - (v / 0.64) * (v / 0.64)), 0.15)
                           : std::pow(std::max(0.0, 1 - (v / 0.545) * (v / 0.545)), 0.38);
    return std::fabs(u - 0.8 * m_ * (v > 0 ? v * 2 : 0)) < hw_ * a;
  }

  Rgb colour(double u, double v) const {
    const double e = 0.006, hu = (height(u + e, v) - height(u - e, v)) / (2 * e),
                 hv = (height(u, v + e) - height(u, v - e)) / (2 * e);
    double t = (flesh_light(hu, hv) - 0.3) / 0.66;
    // The rim of the face turns away under the hair.
    const double du = (u - m_ * 0.5) / hw_;
    t -= 0.35 * smoothstep(0.7, 1.05, std::fabs(du));
    Rgb c = flesh_layer(h_, t);
    // The cheeks and the nose's foot a little flushed.
    for (int s : {-1, 1}) {
      const double f = far_scale(h_, s), x = (u - m_ - s * 0.19 * f) / 0.09, y = (v - 0.17) / 0.07;
      c = mix(c, {0.80, 0.40, 0.26}, 0.22 * std::exp(-(x * x + y * y)));
    }
    return c;
  }

 private:
  void add(Bump b) { b_[n_++] = b; }
  const ChristHead& h_;
  double m_, hw_;
  Bump b_[20];
  int n_ = 0;
};

void box(const ChristHead& h, double top, double bottom, int* out) {
  out[0] = int(std::floor(h.cx - 0.6 * h.size));
  out[1] = int(std::floor(h.cy + top * h.size));
  out[2] = int(std::ceil(h.cx + 0.6 * h.size)) + 1;
  out[3] = int(std::ceil(h.cy + bottom * h.size)) + 1;
}

}  // namespace

void paint_christ_face(Canvas& c, const ChristHead& h) {
  const FaceForm form(h);
  int b[4];
  box(h, -0.62, 0.56, b);
  c.paint(
      4,
      [&](double x, double y) -> Rgba {
        const double u = (x - h.cx) / h.size, v = (y - h.cy) / h.size;
        if (!form.inside(u, v)) return {};
        return {form.colour(u, v), 1};
      },
      b[0], b[1], b[2], b[3]);
}

void paint_christ_neck(Canvas& c, const ChristHead& h) {
  const double m = mid(h), nk = h.neck;
  int b[4];
  box(h, 0.28, nk + 0.02, b);
  c.paint(
      4,
      [&](double x, double y) -> Rgba {
        const double u = (x - h.cx) / h.size, v = (y - h.cy) / h.size;
        if (v < 0.3 || v > nk) return {};
        // It widens a little towards the shoulders.
        const double w = 0.14 + 0.07 * smoothstep(0.65, nk, v), du = (u - m) / w;
        if (std::fabs(du) >= 1) return {};
        // A cylinder lit from the side, the two sinews running down from
        // under the ears to the pit between the collarbones.
        const double z = std::sqrt(1 - du * du);
        double hu = -du / z * 0.6;
        for (int s : {-1, 1}) {
          const double along = (v - 0.6) / (nk - 0.6), sx = m + s * (0.1 - 0.08 * along);
          const double d = (u - sx) / 0.03;
          hu += -0.5 * d * std::exp(-d * d) * smoothstep(0.5, 0.7, v);
        }
        double t = (flesh_light(hu, 0.1) - 0.3) / 0.66;
        // The beard's shadow across its top, the pit at its foot.
        t -= 0.55 * (1 - smoothstep(0.5, 0.78, v));
        t -= 0.3 * std::exp(-std::pow((u - m) / 0.05, 2) - std::pow((v - nk) / 0.06, 2));
        return {flesh_layer(h, t - 0.4), 1};
      },
      b[0], b[1], b[2], b[3]);
}

}  // namespace artgen
