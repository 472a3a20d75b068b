// Each kind is a body profile (its depth, where it is deepest, how thick
// the tail's root, how blunt the snout), a tail and its own fins and
// markings; the design is laid in dark outline, as the mosaicist first
// sets a row of dark stones round every figure.
#include "mosaic_fish.hpp"

#include <cmath>

#include "ornament.hpp"

namespace artgen {
namespace {

enum class Tail { kForked, kSquare, kRound, kPoint };

struct Build {
  double depth;  // body height over length
  double peak;   // where the body is deepest, 0 tail root .. 1 snout
  double root;   // the tail root's height over the deepest
  double snout;  // the head's taper: under 1 blunt, over 1 sharp
  double belly;  // the belly's fall over the back's rise
  Tail tail;
  double tail_share;  // of the length
};

Build build_of(FishKind k) {
  switch (k) {
    case FishKind::kMullet: return {0.19, 0.42, 0.30, 0.62, 0.95, Tail::kForked, 0.2};
    case FishKind::kBream: return {0.38, 0.5, 0.26, 0.8, 0.95, Tail::kSquare, 0.17};
    case FishKind::kRedMullet: return {0.23, 0.50, 0.28, 0.50, 0.8, Tail::kForked, 0.21};
    case FishKind::kSole: return {0.5, 0.45, 0.16, 0.7, 1.0, Tail::kRound, 0.15};
    case FishKind::kEel: return {0.09, 0.8, 0.1, 0.45, 1.0, Tail::kPoint, 0.02};
  }
  return {};
}

using Pts = std::vector<MosaicPt>;

void poly(cairo_t* cr, const Pts& pts) {
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

const Rgb kOutline{0.13, 0.11, 0.10};

}  // namespace

MosaicFigure paint_fish(cairo_t* cr, FishKind kind, const FishPose& pose, const FishColours& col) {
  const Build b = build_of(kind);
  const double L = pose.length, hh = b.depth * L / 2;
  const double xs = L / 2, xr = -L / 2 + b.tail_share * L;
  // The body's half height at u, 0 at the tail's root, 1 at the snout.
  auto shape = [&](double u) {
    if (u < b.peak) return b.root + (1 - b.root) * std::pow(std::sin(M_PI / 2 * u / b.peak), 1.3);
    return std::pow(std::max(0.0, std::cos(M_PI / 2 * (u - b.peak) / (1 - b.peak))), b.snout);
  };
  auto xu = [&](double u) { return xr + u * (xs - xr); };
  // The body curves: a sag towards the tail, or the eel's wave.
  auto warp = [&](double x, double y) -> MosaicPt {
    if (kind == FishKind::kEel) return {x, y + pose.bend * std::sin(2 * M_PI * (xs - x) / L * 1.15)};
    const double t = (xs - x) / L;
    return {x, y + pose.bend * t * t};
  };
  auto top = [&](double u, double out = 0) { return warp(xu(u), -hh * shape(u) - out); };
  auto bot = [&](double u, double out = 0) { return warp(xu(u), hh * b.belly * shape(u) + out); };
  auto at = [&](double x, double y) { return warp(x, y); };

  // The outline of body and tail in one.
  Pts body;
  const int n = 28;
  for (int i = n; i >= 0; --i) body.push_back(top(double(i) / n));
  const double rt = hh * b.root, tl = xr + L / 2;  // root half height, tail length
  switch (b.tail) {
    case Tail::kForked: {
      const double spread = rt + 0.55 * tl;
      body.push_back(at(xr - 0.45 * tl, -rt - 0.35 * tl));
      body.push_back(at(-L / 2, -spread));
      body.push_back(at(-L / 2 + 0.25 * tl, -0.45 * spread));
      body.push_back(at(xr - 0.45 * tl, 0));
      body.push_back(at(-L / 2 + 0.25 * tl, 0.45 * spread));
      body.push_back(at(-L / 2, spread));
      body.push_back(at(xr - 0.45 * tl, rt + 0.35 * tl));
      break;
    }
    case Tail::kSquare: {
      const double spread = rt + 0.7 * tl;
      body.push_back(at(xr - 0.5 * tl, -rt - 0.45 * tl));
      body.push_back(at(-L / 2, -spread));
      body.push_back(at(-L / 2 + 0.1 * tl, 0));
      body.push_back(at(-L / 2, spread));
      body.push_back(at(xr - 0.5 * tl, rt + 0.45 * tl));
      break;
    }
    case Tail::kRound: {  // a fan beyond a narrow root
      const double fan = 0.5 * hh;
      body.push_back(at(xr - 0.3 * tl, -rt * 1.1));
      for (int i = -4; i <= 4; ++i) {
        const double a = i * M_PI / 9;
        body.push_back(at(xr - 0.3 * tl - 0.7 * tl * std::cos(a), fan * std::sin(a)));
      }
      body.push_back(at(xr - 0.3 * tl, rt * 1.1));
      break;
    }
    case Tail::kPoint: body.push_back(at(-L / 2, 0)); break;
  }
  for (int i = 0; i <= n; ++i) body.push_back(bot(double(i) / n));

  cairo_save(cr);
  cairo_translate(cr, pose.x, pose.y);
  if (pose.left) cairo_scale(cr, -1, 1);
  cairo_rotate(cr, -pose.rise);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A fin standing on the back (up = -1) or hanging from the belly.
  auto fin = [&](double u0, double u1, double height, int up, bool spines) {
    Pts f;
    auto base = [&](double u) { return up < 0 ? top(u, -0.4) : bot(u, -0.4); };
    f.push_back(base(u1));
    const int m = spines ? 6 : 2;
    for (int i = 0; i <= m; ++i) {
      const double t = double(i) / m, u = u1 - (u1 - u0) * (0.15 + 0.85 * t);
      // Raked back, highest at the front; spines stand out between the webs.
      const double h = height * hh * (spines ? (i % 2 ? 0.8 : 1.0) * (1 - 0.35 * t) : (1 - 0.55 * t));
      MosaicPt q = up < 0 ? top(u, h) : bot(u, h);
      q.x -= 0.25 * h;
      f.push_back(q);
    }
    f.push_back(base(u0));
    poly(cr, f);
    set_rgb(cr, col.fin);
    cairo_fill_preserve(cr);
    set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  };
  switch (kind) {
    case FishKind::kMullet:
      fin(0.48, 0.66, 1.1, -1, false);
      fin(0.14, 0.30, 0.9, -1, false);
      fin(0.12, 0.30, 0.9, 1, false);
      fin(0.46, 0.60, 0.9, 1, false);
      break;
    case FishKind::kRedMullet:
      fin(0.46, 0.68, 1.1, -1, true);
      fin(0.14, 0.30, 0.8, -1, false);
      fin(0.12, 0.30, 0.75, 1, false);
      fin(0.50, 0.64, 0.8, 1, false);
      break;
    case FishKind::kBream:
      fin(0.10, 0.70, 0.62, -1, true);
      fin(0.06, 0.36, 0.55, 1, false);
      fin(0.50, 0.64, 0.6, 1, false);
      break;
    case FishKind::kSole: {
      // The fringe of fin all round the flat body.
      poly(cr, body);
      set_rgb(cr, kOutline);
      cairo_set_line_width(cr, 4.6);
      cairo_stroke_preserve(cr);
      set_rgb(cr, col.fin);
      cairo_set_line_width(cr, 3.0);
      cairo_stroke(cr);
      // Its rays, dark stones across the fringe.
      for (size_t i = 0; i + 1 < body.size(); i += 2) {
        const MosaicPt a = body[i], c = body[i + 1];
        const double dx = c.x - a.x, dy = c.y - a.y, d = std::max(1e-6, std::hypot(dx, dy));
        cairo_move_to(cr, a.x - 0.4 * dy / d, a.y + 0.4 * dx / d);
        cairo_line_to(cr, a.x + 1.9 * dy / d, a.y - 1.9 * dx / d);
        cairo_move_to(cr, a.x + 0.4 * dy / d, a.y - 0.4 * dx / d);
        cairo_line_to(cr, a.x - 1.9 * dy / d, a.y + 1.9 * dx / d);
      }
      set_rgb(cr, col.fin * 0.6);
      cairo_set_line_width(cr, 0.4);
      cairo_stroke(cr);
      break;
    }
    case FishKind::kEel: {
      // A low fin along the back from behind the head round the tail.
      cairo_new_path(cr);
      for (int i = 0; i <= 20; ++i) {
        MosaicPt q = top(0.62 * (1 - i / 20.0), 0.7);
        i ? cairo_line_to(cr, q.x, q.y) : cairo_move_to(cr, q.x, q.y);
      }
      cairo_line_to(cr, -L / 2 - 0.5, 0);
      for (int i = 0; i <= 20; ++i) {
        MosaicPt q = bot(0.45 * i / 20.0, 0.6);
        cairo_line_to(cr, q.x, q.y);
      }
      set_rgb(cr, kOutline);
      cairo_set_line_width(cr, 1.9);
      cairo_stroke_preserve(cr);
      set_rgb(cr, col.fin);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    }
  }
  // The body, dark along the back and pale under the belly.
  poly(cr, body);
  {
    const double y0 = -hh, y1 = hh * b.belly;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb mid = mix(col.back, col.belly, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 0, col.back.r * 0.8, col.back.g * 0.8, col.back.b * 0.8);
    cairo_pattern_add_color_stop_rgb(g, 0.3, col.back.r, col.back.g, col.back.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 0.8, col.belly.r, col.belly.g, col.belly.b);
    cairo_pattern_add_color_stop_rgb(g, 1, col.belly.r * 0.92, col.belly.g * 0.92, col.belly.b * 0.92);
    if (kind == FishKind::kSole) {  // flat: one colour, darker at the rim
      cairo_pattern_destroy(g);
      g = cairo_pattern_create_radial(0.1 * L, 0, 0.5, 0, 0, 0.5 * L);
      cairo_pattern_add_color_stop_rgb(g, 0, col.back.r * 1.1, col.back.g * 1.1, col.back.b * 1.1);
      cairo_pattern_add_color_stop_rgb(g, 1, col.back.r * 0.75, col.back.g * 0.75, col.back.b * 0.75);
    }
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
  }
  cairo_save(cr);
  cairo_clip(cr);
  // Each kind's markings.
  auto line = [&](double u0, double u1, double frac, Rgb c, double w) {
    for (int i = 0; i <= 16; ++i) {
      const double u = u0 + (u1 - u0) * i / 16.0;
      MosaicPt q = warp(xu(u), -hh * shape(u) * frac);
      i ? cairo_line_to(cr, q.x, q.y) : cairo_move_to(cr, q.x, q.y);
    }
    set_rgb(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  switch (kind) {
    case FishKind::kMullet:
      line(-0.1, 0.78, 0.55, col.mark, 0.55);
      line(-0.1, 0.8, 0.15, col.mark, 0.5);
      line(0.0, 0.72, -0.25, mix(col.belly, {1, 1, 1}, 0.4), 0.6);
      break;
    case FishKind::kRedMullet:
      line(-0.1, 0.84, 0.1, col.mark, 1.0);
      line(0.0, 0.8, 0.6, col.back * 0.85, 0.6);
      break;
    case FishKind::kBream:
      for (double u : {0.2, 0.36, 0.52, 0.68}) {
        MosaicPt a = top(u, 1), c = bot(u, -0.45 * hh * shape(u));
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, c.x - 0.6, c.y);
      }
      set_rgb(cr, col.mark);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      line(0.0, 0.78, -0.1, mix(col.belly, {1, 1, 1}, 0.3), 0.5);
      break;
    case FishKind::kSole: {
      const double spots[][2] = {{0.2, -0.3}, {0.35, 0.35}, {0.5, -0.05}, {0.62, 0.45}, {0.4, -0.55}, {0.7, -0.4}};
      for (auto& sp : spots) {
        MosaicPt q = warp(xu(sp[0]), sp[1] * hh * shape(sp[0]));
        cairo_arc(cr, q.x, q.y, 0.75, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
      }
      set_rgb(cr, col.mark);
      cairo_fill(cr);
      break;
    }
    case FishKind::kEel: line(0.0, 0.95, -0.45, mix(col.belly, {1, 1, 1}, 0.3), 0.5); break;
  }
  cairo_restore(cr);
  poly(cr, body);
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 1.25);
  cairo_stroke(cr);
  // Gill cover, pectoral fin, mouth and eye.
  const double gu = kind == FishKind::kEel ? 0.9 : 0.76;
  if (kind != FishKind::kSole) {
    for (int i = 0; i <= 10; ++i) {
      const double t = i / 10.0 * 2 - 1, u = gu + 0.04 * (1 - t * t);
      MosaicPt q = warp(xu(u), t * hh * shape(gu) * 0.8);
      i ? cairo_line_to(cr, q.x, q.y) : cairo_move_to(cr, q.x, q.y);
    }
    set_rgb(cr, kOutline, 0.85);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    if (kind != FishKind::kEel) {
      MosaicPt a = warp(xu(gu - 0.02), 0.1 * hh), t1 = warp(xu(gu - 0.2), 0.05 * hh),
               t2 = warp(xu(gu - 0.17), 0.5 * hh);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, t1.x, t1.y);
      cairo_line_to(cr, t2.x, t2.y);
      cairo_close_path(cr);
      set_rgb(cr, col.fin);
      cairo_fill_preserve(cr);
      set_rgb(cr, kOutline);
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    }
  }
  if (kind == FishKind::kRedMullet) {  // the two barbels under the chin
    MosaicPt a = warp(xs - 0.04 * L, 0.3 * hh), e = warp(xs - 0.1 * L, 0.95 * hh);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, e.x, e.y);
    set_rgb(cr, col.belly);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
  // The eyes are set as stones of their own once the rest is laid.
  std::vector<MosaicPt> eyes;
  double eye_size = 0.8;
  auto eye = [&](double u, double frac, double r) {
    eyes.push_back(warp(xu(u), -hh * shape(u) * frac));
    eye_size = r;
  };
  switch (kind) {
    case FishKind::kSole: eye(0.86, 0.42, 0.85), eye(0.78, -0.12, 0.85); break;
    case FishKind::kEel: eye(0.95, 0.3, 0.7); break;
    default: eye(0.89, 0.35, 0.9); break;
  }
  {
    MosaicPt m0 = warp(xs, 0.15 * hh), m1 = warp(xs - 0.05 * L, 0.2 * hh);
    cairo_move_to(cr, m0.x, m0.y);
    cairo_line_to(cr, m1.x, m1.y);
    set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
  }
  // The outline in picture units, for the courses.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_restore(cr);
  MosaicFigure fig;
  for (MosaicPt q : body) {
    cairo_matrix_transform_point(&m, &q.x, &q.y);
    fig.outline.push_back(q);
  }
  for (MosaicPt q : eyes) {
    cairo_matrix_transform_point(&m, &q.x, &q.y);
    fig.eyes.push_back(q);
  }
  fig.eye_size = eye_size;
  return fig;
}

}  // namespace artgen
