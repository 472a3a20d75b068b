// The relief is a height field on the flat leaf (leaf units, the blade one
// high, y down) found by undoing the pose as leaves lays it; its slopes
// against one light shade the pixels already painted.
#include "leaf_relief.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "leaf_shapes.hpp"
#include "noise.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

constexpr double kLx = -0.5, kLy = -0.6, kLz = 0.62;

LeafPt posed(const LeafLie& l, const LeafWarp& w, LeafPt q) {
  if (l.pose.underside) q.x = -q.x;
  double x = q.x * (q.x > 0 ? w.right : w.left) + l.pose.bend * q.y * q.y;
  double px = x * l.size, py = (q.y * l.pose.nod + 0.5 * l.pose.nod) * l.size;
  const double c = std::cos(l.angle), s = std::sin(l.angle);
  return {l.x + px * c - py * s, l.y + px * s + py * c};
}

LeafPt flat(const LeafLie& l, const LeafWarp& w, double x, double y) {
  const double c = std::cos(l.angle), s = std::sin(l.angle);
  double dx = x - l.x, dy = y - l.y;
  double px = (dx * c + dy * s) / l.size, py = (-dx * s + dy * c) / l.size;
  double v = py / l.pose.nod - 0.5;
  double u = px - l.pose.bend * v * v;
  u /= u > 0 ? w.right : w.left;
  if (l.pose.underside) u = -u;
  return {u, v};
}

struct Seg {
  LeafPt a, b;
  double t0, t1;  // how far along its vein, 0 at the root
};

double seg_dist(const Seg& s, LeafPt p, double& t) {
  double ex = s.b.x - s.a.x, ey = s.b.y - s.a.y, len = ex * ex + ey * ey;
  double k = len > 0 ? std::clamp(((p.x - s.a.x) * ex + (p.y - s.a.y) * ey) / len, 0.0, 1.0) : 0;
  t = s.t0 + (s.t1 - s.t0) * k;
  return std::hypot(p.x - s.a.x - k * ex, p.y - s.a.y - k * ey);
}

void add_line(std::vector<Seg>& segs, const LeafLine& line, double start, double weight) {
  double total = 0;
  for (size_t i = 1; i < line.size(); ++i) total += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
  double run = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    double d = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    // t runs from start at the root to 1 at the vein's end; weight marks
    // a side vein (its groove shallower).
    segs.push_back({line[i - 1], line[i], weight * (start + (1 - start) * run / total),
                    weight * (start + (1 - start) * (run + d) / total)});
    run += d;
  }
}

bool inside(const std::vector<LeafPt>& poly, LeafPt p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < poly[j].x + (poly[i].x - poly[j].x) * (p.y - poly[j].y) / (poly[i].y - poly[j].y))
      in = !in;
  return in;
}

}  // namespace

void stalk_shadow(cairo_t* cr, const LeafLie& l) {
  const LeafShape& s = leaf_shape(l.kind, l.variant);
  const LeafWarp w(l.pose);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 2; ++k) {
    bool first = true;
    for (LeafPt q : leaf_stalk_line(s, l.variant)) {
      LeafPt p = posed(l, w, q);
      first ? cairo_move_to(cr, p.x + 0.7, p.y + 0.8) : cairo_line_to(cr, p.x + 0.7, p.y + 0.8);
      first = false;
    }
    set_rgb(cr, {0.02, 0.015, 0.01}, 0.28);
    cairo_set_line_width(cr, std::max(0.7, 0.05 * l.size) * (k ? 1.0 : 2.2));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void leaf_relief(Canvas& c, const LeafLie& l, const LeafLook& look, int seed) {
  const LeafShape& s = leaf_shape(l.kind, l.variant);
  const LeafWarp w(l.pose);
  std::vector<LeafPt> outline;
  for (size_t i = 0; i < s.outline.size(); i += 2) outline.push_back(s.outline[i]);
  std::vector<Seg> edge, veins;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
    edge.push_back({outline[j], outline[i], 0, 0});
  for (const LeafLine& v : s.main_veins) add_line(veins, v, 0, 1);
  for (const LeafLine& v : s.side_veins) add_line(veins, v, 0.35, 1);
  // Each leaf lies its own way: cupped more or less, its tip or its
  // margin lifted, a side veins' groove deep or shallow.
  const double cup = 0.06 + 0.12 * hash01(seed, 1, 311), curl = 0.008 + 0.014 * hash01(seed, 2, 311);
  const double tip = 0.1 * (hash01(seed, 3, 311) - 0.3), groove = l.pose.underside ? -0.012 : 0.016;
  const double vein_w = std::max(0.012, 0.35 / l.size);
  struct Sample {
    double h, vein;
  };
  auto at = [&](LeafPt f) -> Sample {
    double to_edge = 1e9, to_vein = 1e9, along = 0;
    for (const Seg& e : edge) {
      double t;
      to_edge = std::min(to_edge, seg_dist(e, f, t));
    }
    for (const Seg& v : veins) {
      double t, d = seg_dist(v, f, t);
      if (d < to_vein) to_vein = d, along = t;
    }
    const double fade = 1 - 0.85 * std::pow(along, 0.8);
    const double mark = fade * std::exp(-std::pow(to_vein / vein_w, 2));
    double h = cup * f.x * f.x + curl * (1 - smoothstep(0, 0.12, to_edge)) + tip * smoothstep(-0.6, -1.0, f.y) -
               groove * mark + 0.008 * fbm2(f.x * 6 + seed, f.y * 6, 2, 312);
    return {h, mark};
  };
  // Red and orange leaves yellow along their veins; yellow and brown ones
  // darken along them.
  const bool warm = look.light.g < 0.6 * look.light.r;
  const Rgb vein_tint = warm ? Rgb{1.28, 1.2, 0.82} : Rgb{0.78, 0.7, 0.58};
  // Shaded as the mean of a few points in each device pixel, the slopes
  // taken over a fixed step, so every scale shows the same relief.
  const double px = 1.0 / c.scale(), e = 0.2;
  const int n = std::max(1, 4 / c.scale());
  LeafBox b = leaf_box(l.kind, l.x, l.y, l.size, l.angle, l.variant, l.pose);
  c.filter(
      [&](double x0, double y0, Rgb here) {
        Rgb sum{};
        int in = 0;
        for (int j = 0; j < n; ++j)
          for (int i = 0; i < n; ++i) {
            const double x = x0 + (i + 0.5) * px / n, y = y0 + (j + 0.5) * px / n;
            const LeafPt f = flat(l, w, x, y);
            if (!inside(outline, f)) {
              sum = sum + here;
              continue;
            }
            ++in;
            const Sample s0 = at(f), sx = at(flat(l, w, x + e, y)), sy = at(flat(l, w, x, y + e));
            // Slopes per picture unit, the heights in picture units.
            double gx = (sx.h - s0.h) * l.size / e, gy = (sy.h - s0.h) * l.size / e;
            double nl = std::sqrt(gx * gx + gy * gy + 1), ll = std::sqrt(kLx * kLx + kLy * kLy + kLz * kLz);
            double lit = (-gx * kLx - gy * kLy + kLz) / nl / ll / (kLz / ll);
            Rgb col = here * std::clamp(0.35 + 0.65 * lit, 0.55, 1.35);
            col = mix(col, clamp01(col * vein_tint), 0.55 * s0.vein);
            // Damp patches where the leaf has lain on wet ground: darker, richer.
            double damp = smoothstep(0.1, 0.55, fbm2(x * 0.22 + seed * 3.1, y * 0.22, 3, 313));
            sum = sum + clamp01(col * mix(Rgb{1, 1, 1}, Rgb{0.74, 0.64, 0.58}, 0.7 * damp));
          }
        return in ? sum * (1.0 / (n * n)) : here;
      },
      int(std::floor(b.x0)), int(std::floor(b.y0)), int(std::ceil(b.x1)) + 1, int(std::ceil(b.y1)) + 1);
  // The stalk again over its root, tapering from the blade's base where
  // it runs on as the midrib.
  std::vector<LeafPt> st = leaf_stalk_line(s, l.variant);
  st.front().y -= 0.08;
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Rgb wood = mix(look.dark, look.light, 0.35) * 0.72;
  const double thick = std::max(0.7, 0.05 * l.size);
  for (size_t i = 1; i < st.size(); ++i) {
    LeafPt a = posed(l, w, st[i - 1]), p = posed(l, w, st[i]);
    double t = double(i) / double(st.size() - 1);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, p.x, p.y);
    set_rgb(cr, wood * (1 - 0.25 * t));
    cairo_set_line_width(cr, thick * (1.15 - 0.45 * t));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace artgen
