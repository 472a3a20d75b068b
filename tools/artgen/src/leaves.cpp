// A posed leaf: the flat shape is folded a little along the midrib and
// turned, so the far half narrows more than the near one, then tipped
// and bent; the far half is shaded, the underside pale with light veins.
// Mottle, autumn blotches, freckles and a browned rim are clipped to it.
#include "leaves.hpp"

#include <algorithm>
#include <cmath>

#include "noise.hpp"
#include "ornament.hpp"

namespace artgen {

// How far each half of a blade rises from the midrib, in radians.
constexpr double kFold = 0.35;

LeafWarp::LeafWarp(const LeafPose& p)
    : pose(p),
      left(std::max(0.3, std::cos(kFold - p.turn) / std::cos(kFold))),
      right(std::max(0.3, std::cos(kFold + p.turn) / std::cos(kFold))) {}

LeafPt LeafWarp::operator()(LeafPt q) const {
  if (pose.underside) q.x = -q.x;
  double x = q.x * (q.x > 0 ? right : left) + pose.bend * q.y * q.y;
  return {x, q.y * pose.nod};
}

LeafLine leaf_stalk_line(const LeafShape& s, int variant) {
  const double bend = 0.12 * (hash01(variant, 11, 94) - 0.5);
  LeafLine l;
  for (int k = 0; k <= 6; ++k) {
    double t = k / 6.0;
    l.push_back({s.joint.x + bend * t * t * 3, s.joint.y - 0.04 + (s.stalk + 0.04) * t});
  }
  return l;
}

namespace {

void transform(cairo_t* cr, double x, double y, double size, double angle, const LeafPose& pose) {
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  cairo_translate(cr, 0, 0.5 * pose.nod);  // the blade's middle on (x, y)
}

void line_path(cairo_t* cr, const LeafLine& line, const LeafWarp& warp) {
  for (size_t i = 0; i < line.size(); ++i) {
    // Long straight pieces are cut up so that the bend follows them.
    LeafPt a = line[i == 0 ? 0 : i - 1], b = line[i];
    const int parts = i == 0 ? 1 : 4;
    for (int k = 1; k <= parts; ++k) {
      double t = double(k) / parts;
      LeafPt q = warp({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      if (i == 0)
        cairo_move_to(cr, q.x, q.y);
      else
        cairo_line_to(cr, q.x, q.y);
    }
  }
}

// A small patch of gentle noise, laid over each blade as an uneven tone.
cairo_pattern_t* mottle_pattern() {
  static cairo_surface_t* patch = [] {
    const int n = 64;
    cairo_surface_t* sf = cairo_image_surface_create(CAIRO_FORMAT_A8, n, n);
    cairo_surface_flush(sf);
    unsigned char* data = cairo_image_surface_get_data(sf);
    const int stride = cairo_image_surface_get_stride(sf);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const double v = 0.5 + 0.9 * fbm2(x * 0.11, y * 0.11, 3, 4242);
        data[y * stride + x] = static_cast<unsigned char>(std::lround(255 * clamp01(v)));
      }
    cairo_surface_mark_dirty(sf);
    return sf;
  }();
  cairo_pattern_t* p = cairo_pattern_create_for_surface(patch);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REFLECT);
  cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
  return p;
}

}  // namespace

void leaf(cairo_t* cr, LeafKind kind, double x, double y, double size, double angle, const LeafLook& look, int variant,
          const LeafPose& pose) {
  const LeafShape& s = leaf_shape(kind, variant);
  const LeafWarp warp(pose);
  Rgb light = look.light, dark = look.dark;
  // The underside is a duller, greyer tone of the same colour, solid,
  // never washed out.
  if (pose.underside) light = mix(light, {0.62, 0.66, 0.52}, 0.22), dark = mix(dark, light, 0.25);
  cairo_save(cr);
  transform(cr, x, y, size, angle, pose);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double px = 1.0 / size;  // one picture unit in leaf units
  // The stalk first, so the blade covers its root.
  line_path(cr, leaf_stalk_line(s, variant), warp);
  set_rgb(cr, mix(dark, light, 0.3) * 0.8);
  cairo_set_line_width(cr, std::max(0.8, 0.045 * size) * px);
  cairo_stroke(cr);
  auto blade = [&] {
    LeafPt q = warp(s.outline[0]);
    cairo_move_to(cr, q.x, q.y);
    for (size_t i = 1; i < s.outline.size(); ++i) q = warp(s.outline[i]), cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
  };
  blade();
  // Lit from the upper left.
  cairo_pattern_t* p = cairo_pattern_create_linear(-0.45, -0.95 * pose.nod, 0.45, -0.05 * pose.nod);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  Rgb m = mix(light, dark, 0.5);
  cairo_pattern_add_color_stop_rgb(p, 0.55, m.r, m.g, m.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  if (look.mottle > 0) {
    cairo_pattern_t* m = mottle_pattern();
    cairo_matrix_t mx;
    cairo_matrix_init_scale(&mx, 40, 40);  // a patch cell is a fortieth of the blade
    cairo_matrix_translate(&mx, 0.4 * hash01(variant, 1, 104), 0.4 * hash01(variant, 2, 104) + 1.1);
    cairo_pattern_set_matrix(m, &mx);
    set_rgb(cr, dark * 0.8, look.mottle);
    cairo_mask(cr, m);
    cairo_pattern_destroy(m);
  }
  // Autumn: patches of another colour and a browned rim.
  for (int k = 0; k < look.blotches; ++k) {
    LeafPt c = warp({0.5 * (hash01(variant, k, 97) - 0.5), -0.15 - 0.75 * hash01(variant, k, 98)});
    double r = 0.14 + 0.2 * hash01(variant, k, 99);
    cairo_pattern_t* b = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    cairo_pattern_add_color_stop_rgba(b, 0, look.blotch.r, look.blotch.g, look.blotch.b, 0.8);
    cairo_pattern_add_color_stop_rgba(b, 1, look.blotch.r, look.blotch.g, look.blotch.b, 0);
    cairo_set_source(cr, b);
    cairo_paint(cr);
    cairo_pattern_destroy(b);
  }
  // Freckles of rot, soft-edged and of uneven size.
  for (int k = 0; k < look.spots; ++k) {
    LeafPt c = warp({0.5 * (hash01(variant, k, 101) - 0.5), -0.12 - 0.76 * hash01(variant, k, 102)});
    const double r = (0.02 + 0.035 * hash01(variant, k, 103)) * std::max(1.0, 16 / size);
    cairo_pattern_t* f = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    cairo_pattern_add_color_stop_rgba(f, 0, 0.24, 0.12, 0.04, 0.85);
    cairo_pattern_add_color_stop_rgba(f, 0.6, 0.30, 0.16, 0.05, 0.6);
    cairo_pattern_add_color_stop_rgba(f, 1, 0.30, 0.16, 0.05, 0);
    cairo_set_source(cr, f);
    cairo_paint(cr);
    cairo_pattern_destroy(f);
  }
  if (look.burn > 0) {
    blade();
    set_rgb(cr, mix(dark, {0.30, 0.15, 0.05}, 0.6), look.burn);
    cairo_set_line_width(cr, 0.14);
    cairo_stroke(cr);
  }
  // The half turned away lies in shade beyond the midrib.
  const double away = pose.turn >= 0 ? 1 : -1;
  const LeafPt foot = warp({0, s.joint.y + s.stalk});
  cairo_move_to(cr, foot.x, foot.y);
  for (int k = 0; k <= 20; ++k) {
    LeafPt q = warp({0, s.joint.y + 0.02 - (s.joint.y + 1.1) * k / 20});
    cairo_line_to(cr, q.x, q.y);
  }
  cairo_line_to(cr, away * 2, -1.2);
  cairo_line_to(cr, away * 2, 0.6);
  cairo_close_path(cr);
  set_rgb(cr, dark * 0.7, 0.16 + 0.45 * std::fabs(std::sin(pose.turn)));
  cairo_fill(cr);
  if (!pose.underside) {
    // The blade dips along each main vein: a soft shadow below and to
    // the right of it, as the light falls from the upper left.
    const double c = std::cos(angle), sn = std::sin(angle), d = 0.45 * px;
    cairo_save(cr);
    cairo_translate(cr, d * (c + sn), d * (c - sn));
    set_rgb(cr, dark * 0.6, 0.2);
    cairo_set_line_width(cr, 2.2 * std::max(0.5, 0.03 * size) * px);
    for (const LeafLine& l : s.main_veins) line_path(cr, l, warp);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  if (look.gloss > 0 && !pose.underside) {
    // A soft sheen on the lit half of a fresh leaf.
    const LeafPt g = warp({-0.2, -0.62});
    cairo_pattern_t* q = cairo_pattern_create_radial(g.x, g.y, 0, g.x, g.y, 0.38);
    cairo_pattern_add_color_stop_rgba(q, 0, 1, 1, 0.9, look.gloss);
    cairo_pattern_add_color_stop_rgba(q, 1, 1, 1, 0.9, 0);
    cairo_set_source(cr, q);
    cairo_paint(cr);
    cairo_pattern_destroy(q);
  }
  // Veins: a little lighter than the blade, a little more beneath.
  const Rgb vein = mix(mix(light, dark, 0.2), {1.0, 0.97, 0.8}, pose.underside ? 0.25 : 0.12);
  const double strong = pose.underside ? 1.15 : 1.0;
  set_rgb(cr, vein, pose.underside ? 0.45 : 0.34);
  cairo_set_line_width(cr, strong * std::max(0.5, 0.03 * size) * px);
  for (const LeafLine& l : s.main_veins) line_path(cr, l, warp);
  cairo_stroke(cr);
  set_rgb(cr, vein, pose.underside ? 0.3 : 0.2);
  cairo_set_line_width(cr, strong * std::max(0.35, 0.018 * size) * px);
  for (const LeafLine& l : s.side_veins) line_path(cr, l, warp);
  cairo_stroke(cr);
  cairo_restore(cr);
  // A fine dark edge.
  set_rgb(cr, dark * 0.5);
  cairo_set_line_width(cr, 0.45 * px);
  cairo_stroke(cr);
  cairo_restore(cr);
}

LeafBox leaf_box(LeafKind kind, double x, double y, double size, double angle, int variant, const LeafPose& pose) {
  const LeafShape& s = leaf_shape(kind, variant);
  const LeafWarp warp(pose);
  std::vector<LeafPt> pts = s.outline;
  for (const LeafPt& q : leaf_stalk_line(s, variant)) pts.push_back(q);
  LeafBox b{1e9, 1e9, -1e9, -1e9};
  const double c = std::cos(angle), sn = std::sin(angle);
  for (LeafPt q : pts) {
    q = warp(q);
    double px = q.x * size, py = (q.y + 0.5 * pose.nod) * size;
    double rx = x + px * c - py * sn, ry = y + px * sn + py * c;
    b.x0 = std::min(b.x0, rx), b.y0 = std::min(b.y0, ry);
    b.x1 = std::max(b.x1, rx), b.y1 = std::max(b.y1, ry);
  }
  return b;
}

std::vector<LeafPt> leaf_outline(LeafKind kind, double x, double y, double size, double angle, int variant,
                                 const LeafPose& pose) {
  const LeafWarp warp(pose);
  const double c = std::cos(angle), sn = std::sin(angle);
  std::vector<LeafPt> pts;
  for (LeafPt q : leaf_shape(kind, variant).outline) {
    q = warp(q);
    const double px = q.x * size, py = (q.y + 0.5 * pose.nod) * size;
    pts.push_back({x + px * c - py * sn, y + px * sn + py * c});
  }
  return pts;
}

void leaf_stalk_end(LeafKind kind, double x, double y, double size, double angle, int variant, const LeafPose& pose,
                    double& sx, double& sy) {
  const LeafShape& s = leaf_shape(kind, variant);
  LeafPt q = LeafWarp(pose)(leaf_stalk_line(s, variant).back());
  const double px = q.x * size, py = (q.y + 0.5 * pose.nod) * size;
  const double c = std::cos(angle), sn = std::sin(angle);
  sx = x + px * c - py * sn, sy = y + px * sn + py * c;
}

HungLeaf hang_leaf(LeafKind kind, double sx, double sy, double size, double angle, int variant, const LeafPose& pose,
                   const std::function<bool(const LeafBox&)>& fits, int steps, double shrink) {
  HungLeaf h{};
  for (int k = 0; k < steps; ++k, size *= shrink) {
    double ex, ey;
    leaf_stalk_end(kind, 0, 0, size, angle, variant, pose, ex, ey);
    h = {sx - ex, sy - ey, size, leaf_box(kind, sx - ex, sy - ey, size, angle, variant, pose)};
    if (fits(h.box)) break;
  }
  return h;
}

}  // namespace artgen
