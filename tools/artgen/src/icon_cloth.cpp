// The cloth is a height field (a broad round across the body plus one
// ridge per fold, each ridge sloping to a crease on its shadow side),
// shaded against the light and painted into a texture that fills the
// garment's outline. Gold lines are covered analytically per device
// pixel, so they weigh the same at every scale.
#include "icon_cloth.hpp"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

struct Polyline {
  std::vector<double> x, y;
};

Polyline sample(const Curve& c) {
  Polyline p;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0, a = (1 - t) * (1 - t) * (1 - t), b = 3 * (1 - t) * (1 - t) * t, d = 3 * (1 - t) * t * t,
                 e = t * t * t;
    p.x.push_back(a * c.x0 + b * c.x1 + d * c.x2 + e * c.x3);
    p.y.push_back(a * c.y0 + b * c.y1 + d * c.y2 + e * c.y3);
  }
  return p;
}

// Signed distance across the polyline (positive on its left as it runs),
// the unit normal there, and how far along it (0..1) the point lies.
struct Across {
  double d = 1e9, nx = 0, ny = 0, along = 0;
};

Across across(const Polyline& p, double x, double y) {
  Across best;
  double best_abs = 1e9;
  const int n = int(p.x.size()) - 1;
  for (int i = 0; i < n; ++i) {
    const double ex = p.x[i + 1] - p.x[i], ey = p.y[i + 1] - p.y[i], len2 = ex * ex + ey * ey;
    const double t = clamp01(((x - p.x[i]) * ex + (y - p.y[i]) * ey) / len2);
    const double qx = x - p.x[i] - ex * t, qy = y - p.y[i] - ey * t, d = std::sqrt(qx * qx + qy * qy);
    if (d < best_abs) {
      best_abs = d;
      const double len = std::sqrt(len2), nx = -ey / len, ny = ex / len;
      best = {qx * nx + qy * ny, nx, ny, (i + t) / n};
    }
  }
  return best;
}

constexpr double kLx = -0.55, kLy = -0.45, kLz = 0.7;

}  // namespace

void fill_icon_cloth(Canvas& canvas, const IconCloth& cloth) {
  std::vector<Polyline> lines;
  for (const ClothFold& f : cloth.folds) lines.push_back(sample(f.curve));
  const Polyline tube = cloth.tube ? sample(cloth.tube->curve) : Polyline{};
  // Each device pixel averages n x n samples, so the stepped layers come
  // out alike at every scale.
  const int n = (4 + canvas.scale() - 1) / canvas.scale();
  const double pix = 1.0 / (canvas.scale() * n);
  auto paint = [&](double x, double y) {
    // The body's round: lit on the left, turning away on the right.
    double hx = std::clamp((x - cloth.round_x) / cloth.round_hw, -1.2, 1.2) * 0.5, hy = 0;
    if (cloth.tube) {
      // Across the arm instead: a tube, round to its edges.
      const Across a = across(tube, x, y);
      const double s = std::clamp(a.d / cloth.tube->width, -0.97, 0.97), k = -s / std::sqrt(1 - s * s) * 0.45;
      hx = -k * a.nx;
      hy = -k * a.ny;
    }
    double crease = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      const Across a = across(lines[i], x, y);
      const double w = cloth.folds[i].width, s = a.d / w;
      // Fades at the fold's two ends, so it grows out of the cloth.
      const double fade = smoothstep(0.0, 0.15, a.along) * smoothstep(1.0, 0.8, a.along);
      if (std::fabs(s) > 3 || fade <= 0) continue;
      // A ridge whose crest lies on the light side of the curve; the
      // curve itself is the crease.
      const double r = std::exp(-(s - 0.9) * (s - 0.9) * 1.6);
      const double slope = -3.2 * (s - 0.9) * r * fade / w * 0.9;
      hx += slope * a.nx;
      hy += slope * a.ny;
      crease = std::max(crease, std::exp(-s * s * 9) * fade);
    }
    const double n = std::sqrt(hx * hx + hy * hy + 1), l = std::sqrt(kLx * kLx + kLy * kLy + kLz * kLz);
    double t = ((-hx * kLx - hy * kLy + kLz) / (n * l) - 0.35) / 0.6;
    t = clamp01(t - 0.45 * crease);
    // The light in three layers, each narrower than the one below.
    const double k3 = t * 3, f = k3 - std::floor(k3);
    t = std::min(1.0, (std::floor(k3) + smoothstep(0.25, 0.75, f)) / 3);
    Rgb c = t < 0.5 ? mix(cloth.dark, cloth.base, t / 0.5) : mix(cloth.base, cloth.light, (t - 0.5) / 0.5);
    return c;
  };
  Texture tex(canvas.width(), canvas.height(), [&](double x, double y) {
    Rgb sum;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        sum += paint(x + ((i + 0.5) / n - 0.5) * n * pix, y + ((j + 0.5) / n - 0.5) * n * pix);
    return sum * (1.0 / (n * n));
  });
  cairo_t* cr = canvas.cr();
  tex.use(cr);
  cairo_fill_preserve(cr);
  if (cloth.gold_lines <= 0) return;
  // Chrysography: a few fine gold lines laid along each lit ridge, each
  // following the fold's own curve a little way off its crest and
  // thinning out before the fold ends.
  cairo_path_t* outline = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (size_t f = 0; f < cloth.folds.size(); ++f) {
    const Polyline& p = lines[f];
    const int n = int(p.x.size()) - 1;
    const double w = cloth.folds[f].width;
    for (int k = 0; k < cloth.gold_lines; ++k) {
      // Each further line sits farther up the ridge and runs shorter.
      const double o = (0.75 + 0.55 * k) * w;
      const int first = int(0.12 * n), last = std::max(first + 2, int((0.78 - 0.16 * k) * n));
      std::vector<double> gx, gy;
      for (int i = first; i <= last; ++i) {
        const int a = std::max(0, i - 1), b = std::min(n, i + 1);
        const double tx = p.x[b] - p.x[a], ty = p.y[b] - p.y[a], tl = std::hypot(tx, ty);
        if (tl <= 0) continue;
        gx.push_back(p.x[i] - ty / tl * o);
        gy.push_back(p.y[i] + tx / tl * o);
      }
      // Only where the cloth faces the light: none on the far side of the
      // body's round.
      if (gx.size() < 2 || (!cloth.tube && gx.front() > cloth.round_x + 0.45 * cloth.round_hw)) continue;
      set_rgb(cr, {1.0, 0.84, 0.44}, 0.9 - 0.2 * k);
      cairo_set_line_width(cr, 0.24 - 0.04 * k);
      cairo_move_to(cr, gx[0], gy[0]);
      for (size_t i = 1; i < gx.size(); ++i) cairo_line_to(cr, gx[i], gy[i]);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, outline);
  cairo_path_destroy(outline);
}

void icon_sleeve(Canvas& c, Joint shoulder, Joint elbow, Joint wrist, double width, IconCloth cloth) {
  auto normal = [](Joint a, Joint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    return Joint{-dy / len, dx / len};
  };
  const Joint n0 = normal(shoulder, elbow), n2 = normal(elbow, wrist);
  Joint n1{n0.x + n2.x, n0.y + n2.y};
  const double n1_len = std::hypot(n1.x, n1.y);
  n1 = {n1.x / n1_len, n1.y / n1_len};
  const double w0 = width / 2, w1 = width * 0.47, w2 = width * 0.36;
  auto side = [&](double k) {
    return Curve{shoulder.x + n0.x * w0 * k, shoulder.y + n0.y * w0 * k, elbow.x + n1.x * w1 * k,
                 elbow.y + n1.y * w1 * k,    elbow.x + n1.x * w1 * k,    elbow.y + n1.y * w1 * k,
                 wrist.x + n2.x * w2 * k,    wrist.y + n2.y * w2 * k};
  };
  cloth.tube = ClothFold{side(0), w1};
  cloth.folds.clear();
  // Two folds down the upper arm, drawn together towards the elbow where
  // the sleeve bends, one ending sooner than the other.
  for (double k : {-0.4, 0.45}) {
    const Curve s = side(k), m = side(0.1 * k);
    const double reach = k < 0 ? 0.25 : 0.05;
    cloth.folds.push_back({{s.x0, s.y0, (s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2, m.x1, m.y1, m.x1 + (m.x3 - m.x1) * reach,
                            m.y1 + (m.y3 - m.y1) * reach},
                           k < 0 ? 0.8 : 0.65});
  }
  // Across the forearm where the sleeve gathers above the wrist, each
  // fold curving down the arm.
  const double dx = wrist.x - elbow.x, dy = wrist.y - elbow.y;
  for (double t : {0.5, 0.74}) {
    const double px = elbow.x + dx * t, py = elbow.y + dy * t;
    cloth.folds.push_back({{px + n2.x * w2 * 1.1, py + n2.y * w2 * 1.1, px + n2.x * w2 * 0.4 + dx * 0.06,
                            py + n2.y * w2 * 0.4 + dy * 0.06, px - n2.x * w2 * 0.4 + dx * 0.06,
                            py - n2.y * w2 * 0.4 + dy * 0.06, px - n2.x * w2 * 1.1, py - n2.y * w2 * 1.1},
                           0.55});
  }
  cairo_t* cr = c.cr();
  const Curve a = side(1), b = side(-1.05);
  cairo_move_to(cr, a.x0, a.y0);
  cairo_curve_to(cr, a.x1, a.y1, a.x2, a.y2, a.x3, a.y3);
  cairo_line_to(cr, b.x3, b.y3);
  cairo_curve_to(cr, b.x2, b.y2, b.x1, b.y1, b.x0, b.y0);
  fill_icon_cloth(c, cloth);
  // Outlined in the cloth's own dark, not across the shoulder where the
  // sleeve joins the garment.
  cairo_new_path(cr);
  cairo_move_to(cr, a.x0, a.y0);
  cairo_curve_to(cr, a.x1, a.y1, a.x2, a.y2, a.x3, a.y3);
  cairo_line_to(cr, b.x3, b.y3);
  cairo_curve_to(cr, b.x2, b.y2, b.x1, b.y1, b.x0, b.y0);
  set_rgb(cr, mix(cloth.dark * 0.6, paint::kOutline, 0.5));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

}  // namespace artgen
