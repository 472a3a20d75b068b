// Leaded glass: a tall lancet window with three medallions (Chi-Rho,
// chalice and host, dove) on a mosaic ground, in a jewelled border, the
// panels carried on iron bars.
#include <cmath>

#include "figure.hpp"
#include "glass.hpp"
#include "glass_dove.hpp"
#include "glass_paint.hpp"
#include "glass_weather.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

constexpr double kX0 = 10, kX1 = 70, kBottom = 149, kSpring = 60, kCx = 40;

// Position along the border's centre line, from the corner block up the
// side and round the arch to the apex; both halves mirror each other, so
// the pieces meet at the apex and the arch carries on the sides' rhythm.
double border_along(double x, double y, double band, bool& bottom) {
  double xm = std::min(x, 2 * kCx - x), c = band / 2;
  bottom = kBottom - y < band && xm - kX0 > kBottom - y;
  if (bottom) return kCx - xm;
  if (y >= kSpring) return kBottom - band - y;
  const double rc = kX1 - kX0 - c;
  return kBottom - band - kSpring + rc * std::atan2(kSpring - y, kX1 - xm);
}

// The border's painted ornament: a stem in trace line waving along the
// border from piece to piece, a leaf in each bend, the half-tone matt
// laid along both edges; the lead breaks it at every joint.
Rgb painted_stem(Rgb glass, double s, double t, double band) {
  const double wave = 7.0, amp = 0.22 * band;
  double phase = s * 2 * M_PI / wave, centre = amp * std::sin(phase);
  double stem = std::fabs(t - centre) * std::cos(std::atan(amp * 2 * M_PI / wave * std::cos(phase)));
  double ink = 1 - smoothstep(0.2, 0.36, stem);
  // A leaf in each bend, springing from the stem towards the edge.
  double crest = std::round(phase / M_PI - 0.5) + 0.5, sc = crest * M_PI * wave / (2 * M_PI);
  double side = std::sin(crest * M_PI) > 0 ? -1 : 1;
  double lu = (s - sc - 1.1) / 1.9, lt = (t - (amp * std::sin(crest * M_PI) + side * 1.0)) / 0.8;
  double leaf = std::hypot(lu, lt);
  ink = std::max(ink, 0.85 * (1 - smoothstep(0.8, 1.0, leaf)) * (0.55 + 0.45 * smoothstep(0.3, 0.7, leaf)));
  double edge = smoothstep(0.25 * band, 0.5 * band, std::fabs(t));
  double a = std::max(0.85 * ink, 0.35 * edge);
  return mix(glass, kGrisaille * 0.8, a);
}

// The border: ruby and blue pieces alternating, a lozenge of yellow or
// white glass leaded in at every joint, cut by hand so that lengths and
// beads vary a little; square blocks of green in the corners.
Rgb border_at(double x, double y, double side, double band) {
  const Rgb ruby{0.80, 0.08, 0.10}, blue{0.12, 0.22, 0.78}, yellow{0.98, 0.76, 0.22}, white{0.93, 0.93, 0.86};
  const Rgb lead{0.07, 0.06, 0.06};
  double xm = std::min(x, 2 * kCx - x);
  if (xm - kX0 < band && kBottom - y < band) {
    bool edge = std::min(band - (xm - kX0), band - (kBottom - y)) < 0.4;
    return edge ? lead : glass_at({0.16, 0.50, 0.22}, x, y, x < kCx ? 1 : 2, 3);
  }
  bool bottom = false;
  double s = border_along(x, y, band, bottom);
  // Whole pieces on each run: the bottom from the middle to the corner,
  // the side and arch from the corner to the apex.
  const double rc = kX1 - kX0 - band / 2;
  double run = bottom ? kCx - kX0 - band : kBottom - band - kSpring + rc * std::acos((kX1 - kCx) / rc);
  int n = std::max(1, int(std::lround(run / (bottom ? 8.0 : 10.5))));
  double pitch = run / n;
  int salt = bottom ? 500 : 0;
  auto joint = [&](int k) {
    if (k <= 0 || k >= n) return k * pitch;
    return (k + 0.22 * (hash01(k + salt, 1, 41) - 0.5)) * pitch;
  };
  int k = int(std::floor(s / pitch));
  while (k > 0 && joint(k) > s) --k;
  while (joint(k + 1) <= s) ++k;
  // The nearest joint and its bead.
  int kj = (s - joint(k) < joint(k + 1) - s) ? k : k + 1;
  double ds = s - joint(kj), dt = side - band / 2;
  double half_s = 1.9 + 0.5 * hash01(kj + salt, 2, 41), half_t = 1.9 + 0.3 * hash01(kj + salt, 3, 41);
  double bead = std::fabs(ds) / half_s + std::fabs(dt) / half_t;
  if (std::fabs(bead - 1) < 0.45 / half_s) return lead;
  int id = k + salt + (x < kCx ? 0 : 1000);
  if (bead < 1) return glass_at((kj & 1) ? white : yellow, x, y, kj + salt + 7000, 3);
  if (std::fabs(ds) < 0.4) return lead;
  return painted_stem(glass_at((k & 1) ? blue : ruby, x, y, id, 3), s, dt, band);
}

// Everything but the weathering and the light's spread.
void paint_lancet(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double x0 = 10, x1 = W - 10, bottom = H - 7, spring = 60;
  const double cx = W / 2;
  // The pointed arch: two arcs of radius equal to the width, each centred
  // on the far side's spring; an inset follows the same centres, so the
  // border keeps its width all the way round to the apex.
  auto lancet = [&](double inset) {
    double a = x0 + inset, b = x1 - inset, r = x1 - x0 - inset;
    double apex = std::acos((x1 - cx) / r);
    cairo_move_to(cr, a, bottom - inset);
    cairo_line_to(cr, a, spring);
    cairo_arc(cr, x1, spring, r, M_PI, M_PI + apex);
    cairo_arc(cr, x0, spring, r, -apex, 0);
    cairo_line_to(cr, b, bottom - inset);
    cairo_close_path(cr);
  };
  // Stone surround: weathered ashlar, coursed blocks up the jambs and
  // voussoirs round the arch, each block its own tone.
  Texture stone(c.width(), c.height(), [&](double x, double y) {
    int block = y > spring ? int(std::floor((y - 3) / 13)) : 100 + int(std::floor(std::atan2(spring - y, x - cx) * 6));
    block += x < cx ? 0 : 300;
    double tone = 0.9 + 0.2 * hash01(block, 4, 77) + 0.1 * fbm2(x * 0.6, y * 0.6, 3, 78);
    return Rgb{0.42, 0.39, 0.34} * tone;
  });
  lancet(-3);
  stone.use(cr);
  cairo_fill(cr);
  cairo_save(cr);
  lancet(-3);
  cairo_clip(cr);
  for (double y = 16; y < bottom + 3; y += 13) {  // bed joints of the jambs
    if (y <= spring) continue;
    cairo_move_to(cr, x0 - 3, y);
    cairo_line_to(cr, x0, y);
    cairo_move_to(cr, x1, y);
    cairo_line_to(cr, x1 + 3, y);
  }
  for (int k = 1; k < 7; ++k) {  // joints of the voussoirs, pointing to their centres
    double a = k / 6.0;
    for (double sd : {-1.0, 1.0}) {
      double ccx = sd < 0 ? x1 : x0, ang = sd < 0 ? M_PI + a : -a, r = x1 - x0;
      cairo_move_to(cr, ccx + (r - 0.5) * std::cos(ang), spring + (r - 0.5) * std::sin(ang));
      cairo_line_to(cr, ccx + (r + 3.5) * std::cos(ang), spring + (r + 3.5) * std::sin(ang));
    }
  }
  set_rgb(cr, {0.17, 0.15, 0.13}, 0.8);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
  lancet(-3);
  set_rgb(cr, {0.15, 0.13, 0.11});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Three medallions up the light, each on its own ground: the Chi-Rho in
  // the head, the chalice and host in the middle, the dove at the foot;
  // between them a mosaic of blue quarries with ruby squares.
  struct Medallion {
    double y, r;
    Rgb ground;
  };
  const Medallion meds[] = {{42, 14, {0.78, 0.07, 0.10}}, {86, 20, {0.12, 0.45, 0.22}}, {126, 15, {0.78, 0.07, 0.10}}};
  const double ring = 3.2, band = 6, fillet = 7.6;
  const Rgb ruby{0.80, 0.08, 0.10};
  const Rgb yellow{1.0, 0.82, 0.25}, white{0.93, 0.93, 0.88};
  cairo_save(cr);
  lancet(0);
  cairo_clip(cr);
  c.paint(3, [&](double x, double y) -> Rgba {
    // Distance inside the window, measured from its edge.
    double side = std::min(x - x0, x1 - x);
    if (y < spring) {
      double r = x1 - x0;
      side = std::min(side, std::min(r - std::hypot(x - x1, y - spring), r - std::hypot(x - x0, y - spring)));
    }
    side = std::min(side, bottom - y);
    if (side < 0) return {{}, 0};
    Rgb col;
    if (side < band) {
      col = border_at(x, y, side, band);
    } else if (side < fillet) {
      col = glass_at(yellow, x, y, int(y / 9), 4);  // the thin fillet
    } else {
      col = {};
      bool done = false;
      for (int m = 0; m < 3 && !done; ++m) {
        double d = std::hypot(x - cx, y - meds[m].y), a = std::atan2(y - meds[m].y, x - cx);
        if (d > meds[m].r) continue;
        done = true;
        if (d > meds[m].r - ring) {
          int seg = int(std::floor((a + M_PI) / (2 * M_PI) * 16));
          col = glass_at((seg & 1) ? white : yellow, x, y, seg + 40 * m, 5);
        } else {
          int seg = int(std::floor((a + M_PI) / (2 * M_PI) * 5)) + (d > meds[m].r * 0.5 ? 7 : 0);
          col = glass_at(meds[m].ground, x, y, seg + 90 * m, 6);
        }
      }
      if (!done) {
        double ld;
        int piece = quarry(x, y - 2, 8, ld);
        double u = (x + y - 2) / 8, v = (x - y + 2) / 8;
        // Small ruby squares where four quarries meet.
        double fu = u - std::round(u), fv = v - std::round(v);
        if (std::fabs(fu) < 0.2 && std::fabs(fv) < 0.2)
          col = glass_at(ruby, x, y, piece, 8);
        else
          col = glass_at(mix(Rgb{0.09, 0.12, 0.55}, Rgb{0.19, 0.28, 0.80}, hash01(piece, 3, 6)), x, y, piece, 7);
      }
    }
    // Light through the glass is strongest in the middle of the window,
    // with slow patches where the sky behind it is brighter.
    double glow =
        0.85 + 0.3 * std::exp(-std::pow(std::hypot(x - cx, y - 86) / 50, 2)) + 0.07 * fbm2(x * 0.04, y * 0.04, 2, 29);
    return {clamp01(col * glow), 1};
  });
  // Leads of the mosaic, kept out of the medallions.
  cairo_save(cr);
  cairo_new_path(cr);
  lancet(fillet);
  for (const Medallion& m : meds) {
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, m.y, m.r, 2 * M_PI, 0);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_width(cr, 0.7);
  set_rgb(cr, paint::kLead);
  for (double k = -W - 2; k < H + W; k += 8) {
    cairo_move_to(cr, k, 2);
    cairo_line_to(cr, k + H, H + 2);
    cairo_move_to(cr, k + 4, 2);
    cairo_line_to(cr, k + 4 - H, H + 2);
  }
  cairo_stroke(cr);
  // Outline the ruby squares.
  for (int i = -30; i < 40; ++i)
    for (int j = -30; j < 30; ++j) {
      double qx = (i + j) * 4.0, qy = (i - j) * 4.0 + 2;
      if (qx < 0 || qx > W || qy < 0 || qy > H) continue;
      cairo_move_to(cr, qx, qy - 2.26);
      cairo_line_to(cr, qx + 2.26, qy);
      cairo_line_to(cr, qx, qy + 2.26);
      cairo_line_to(cr, qx - 2.26, qy);
      cairo_close_path(cr);
    }
  stroke_lead(cr, 0.55);
  cairo_restore(cr);
  // Medallion leads: the rings, their joints and the ground's pieces.
  for (int m = 0; m < 3; ++m) {
    const Medallion& md = meds[m];
    for (int i = 0; i < 16; ++i) {
      double a = i * 2 * M_PI / 16 - M_PI;
      cairo_move_to(cr, cx + (md.r - ring) * std::cos(a), md.y + (md.r - ring) * std::sin(a));
      cairo_line_to(cr, cx + md.r * std::cos(a), md.y + md.r * std::sin(a));
    }
    for (int i = 0; i < 5; ++i) {
      double a = i * 2 * M_PI / 5 - M_PI;
      cairo_move_to(cr, cx + 0.5 * md.r * std::cos(a), md.y + 0.5 * md.r * std::sin(a));
      cairo_line_to(cr, cx + (md.r - ring) * std::cos(a), md.y + (md.r - ring) * std::sin(a));
    }
    stroke_lead(cr, 0.6);
    cairo_arc(cr, cx, md.y, 0.5 * md.r, 0, 2 * M_PI);
    stroke_lead(cr, 0.6);
    cairo_arc(cr, cx, md.y, md.r - ring, 0, 2 * M_PI);
    stroke_lead(cr, 0.9);
    cairo_arc(cr, cx, md.y, md.r, 0, 2 * M_PI);
    stroke_lead(cr, 1.2);
  }
  // The symbols, cut from gold and white glass and leaded round.
  Texture gold(c.width(), c.height(), [&](double x, double y) {
    return glass_at({1.0, 0.80, 0.22}, x, y, int(x / 5) + 7 * int(y / 6), 9);
  });
  Texture clear(c.width(), c.height(), [&](double x, double y) {
    return glass_at({0.96, 0.95, 0.90}, x, y, int(y / 5), 10);
  });
  // Gold bars with a lead edge: the path is stroked twice.
  auto bar = [&](Texture& t, double width) {
    cairo_path_t* path = cairo_copy_path(cr);
    stroke_lead(cr, width + 1.4);
    cairo_append_path(cr, path);
    t.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Matt along the edges, wiped off down the middle, so the bar looks
    // rounded as the painter models a letter.
    cairo_append_path(cr, path);
    set_rgb(cr, kGrisaille, 0.28);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    t.use(cr);
    cairo_set_line_width(cr, width * 0.5);
    cairo_stroke(cr);
    cairo_path_destroy(path);
  };
  // Chi-Rho: the X of two crossing bars, the P's stem and loop through it.
  const double my = meds[0].y;
  cairo_move_to(cr, cx - 6.3, my - 5.6);
  cairo_line_to(cr, cx + 6.3, my + 5.6);
  cairo_move_to(cr, cx + 6.3, my - 5.6);
  cairo_line_to(cr, cx - 6.3, my + 5.6);
  bar(gold, 2.0);
  // The rho: an upright through the crossing, its round bowl on top.
  cairo_move_to(cr, cx, my + 8.5);
  cairo_line_to(cr, cx, my - 8.5);
  cairo_curve_to(cr, cx + 3.4, my - 8.8, cx + 5.2, my - 7.4, cx + 5.2, my - 5.8);
  cairo_curve_to(cr, cx + 5.2, my - 4.0, cx + 3.4, my - 3.0, cx, my - 3.2);
  bar(gold, 2.0);
  // The chalice with the host above it, cut from gold glass in four
  // pieces (bowl, stem, knop, foot) leaded round, the shading painted
  // on in grisaille, the wine a piece of ruby glass.
  const double cy1 = meds[1].y, ctop = cy1 - 3, ch = 17, chw = 8.5;
  chalice_path(cr, cx, ctop, 17, ch);
  gold.use(cr);
  cairo_fill(cr);
  cairo_save(cr);
  chalice_path(cr, cx, ctop, 17, ch);
  cairo_clip(cr);
  cairo_pattern_t* shade = cairo_pattern_create_linear(cx - chw, 0, cx + chw, 0);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.25, 0.15, 0.05, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 0.55, 0.25, 0.15, 0.05, 0.1);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.25, 0.15, 0.05, 0.55);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  // Leads across the joints of the pieces.
  for (double v : {0.46, 0.56, 0.68, 0.84}) {
    cairo_move_to(cr, cx - chw, ctop + v * ch);
    cairo_line_to(cr, cx + chw, ctop + v * ch);
  }
  stroke_lead(cr, 0.7);
  // Grisaille: the bowl's curve and the foot's rim traced in brown paint.
  set_rgb(cr, {0.35, 0.2, 0.08}, 0.7);
  cairo_set_line_width(cr, 0.4);
  cairo_move_to(cr, cx - chw * 0.8, ctop + 0.12 * ch);
  cairo_curve_to(cr, cx - chw * 0.7, ctop + 0.3 * ch, cx - chw * 0.3, ctop + 0.4 * ch, cx - chw * 0.1,
                 ctop + 0.42 * ch);
  cairo_move_to(cr, cx - chw * 0.6, ctop + 0.95 * ch);
  cairo_curve_to(cr, cx - chw * 0.2, ctop + 0.92 * ch, cx + chw * 0.2, ctop + 0.92 * ch, cx + chw * 0.6,
                 ctop + 0.95 * ch);
  cairo_stroke(cr);
  // A band of pearls painted under the rim, between two trace lines.
  for (double v : {1.9, 4.1}) {
    double y = ctop + v;
    trace(cr, {{cx - chw, y - 0.15 * v, 0.3}, {cx, y + 0.25, 0.4}, {cx + chw, y - 0.15 * v, 0.3}}, 0.6);
  }
  for (double u = -chw + 1.3; u < chw - 0.8; u += 1.45) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + u, ctop + 3.0 + 0.25 * (1 - std::pow(u / chw, 2)), 0.42, 0, 2 * M_PI);
  }
  set_rgb(cr, kGrisaille, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  chalice_path(cr, cx, ctop, 17, ch);
  stroke_lead(cr, 0.9);
  ellipse(cr, cx, ctop, chw, 0.06 * ch + 0.5);
  cairo_set_source_rgb(cr, 0.55, 0.06, 0.08);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 0.7);
  cairo_arc(cr, cx, cy1 - 9.5, 5, 0, 2 * M_PI);
  clear.use(cr);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 0.9);
  // The host's stamp: a ring inside its edge and a cross, in trace line.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy1 - 9.5, 4.0, 0, 2 * M_PI);
  set_rgb(cr, kGrisaille, 0.45);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  trace(cr, {{cx, cy1 - 12.7, 0.5}, {cx, cy1 - 9.5, 0.6}, {cx, cy1 - 6.3, 0.5}}, 0.7);
  trace(cr, {{cx - 3.2, cy1 - 9.5, 0.5}, {cx, cy1 - 9.5, 0.6}, {cx + 3.2, cy1 - 9.5, 0.5}}, 0.7);
  draw_dove(cr, cx, meds[2].y, gold, clear);
  cairo_restore(cr);
  // Border leads over everything.
  cairo_save(cr);
  lancet(0);
  cairo_clip(cr);
  lancet(band);
  stroke_lead(cr, 0.9);
  lancet(fillet);
  stroke_lead(cr, 1.0);
  cairo_restore(cr);
  lancet(0);
  stroke_lead(cr, 1.5);
  // The iron T-bars that carry the panels, set into the stone on either
  // side, between the medallions.
  for (double yb : {61.0, 108.5}) {
    cairo_rectangle(cr, x0 - 2.6, yb - 0.9, x1 - x0 + 5.2, 1.8);
    set_rgb(cr, {0.08, 0.07, 0.07});
    cairo_fill(cr);
    cairo_move_to(cr, x0 - 2.4, yb - 0.55);
    cairo_line_to(cr, x1 + 2.4, yb - 0.55);
    set_rgb(cr, {0.32, 0.30, 0.28});
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  }
}

}  // namespace

void draw_lancet_window(Canvas& c) {
  paint_lancet(c);
  weather_glass(c, 5, paint_lancet);
  irradiate(c, 1.1, 0.18);
}

}  // namespace artgen
