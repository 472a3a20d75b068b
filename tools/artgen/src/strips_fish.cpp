// A shoal between two waves: fish of four kinds (a slim barred mackerel,
// a deep bronze bream, a banded perch with a spiny fin, a spotted trout),
// each drawn with its own fins, bend and tilt, at uneven gaps, a few
// turned against the rest; all clear of the waves and of both ends.
#include <cmath>
#include <vector>

#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

enum class Kind { kMackerel, kBream, kPerch, kTrout };

struct Species {
  double length, depth;  // depth as a fraction of the length
  Rgb back, belly, fin;
  double tail_fork;  // 0 square, 1 deeply forked
};

Species species(Kind k) {
  switch (k) {
    case Kind::kMackerel: return {34, 0.20, {0.16, 0.50, 0.52}, {0.90, 0.93, 0.95}, {0.32, 0.42, 0.48}, 1.0};
    case Kind::kBream: return {28, 0.40, {0.42, 0.34, 0.18}, {0.88, 0.78, 0.52}, {0.45, 0.36, 0.26}, 0.7};
    case Kind::kPerch: return {27, 0.32, {0.30, 0.40, 0.14}, {0.90, 0.86, 0.62}, {0.88, 0.40, 0.18}, 0.35};
    case Kind::kTrout: return {32, 0.24, {0.34, 0.36, 0.22}, {0.93, 0.88, 0.80}, {0.48, 0.44, 0.34}, 0.1};
  }
  return {};
}

struct Fish {
  Kind kind;
  double x, y, scale, tilt, bend;
  bool left;        // facing left, against the shoal
  double fat = 1;   // the body a little deeper or slimmer than its kind's
  double tone = 1;  // its colours a little lighter or darker
  int seed = 0;     // for its own markings
};

// Body half-depth along the fish, t = 0 at the snout, 1 at the tail's root.
// The bream is a deep, flat rhomb: a small pointed head, the back rising
// steeply to its highest before the middle, a long fall to a thin root.
double girth(Kind k, double t) {
  if (k == Kind::kBream) {
    const double peak = 0.42;
    if (t < peak) return 0.08 + 0.92 * std::sin(M_PI / 2 * t / peak);
    return 0.11 + 0.89 * std::pow(std::cos(M_PI / 2 * (t - peak) / (1 - peak)), 1.2);
  }
  return std::pow(std::sin(M_PI * std::pow(t, 0.62)), 0.85) * (1 - 0.82 * t * t) + 0.09 * t;
}

void draw_fish(cairo_t* cr, const Fish& f) {
  Species sp = species(f.kind);
  sp.back = sp.back * f.tone, sp.fin = sp.fin * f.tone;
  const double L = sp.length * f.scale, D = sp.depth * L * f.fat;
  const double body_len = 0.80 * L;
  cairo_save(cr);
  cairo_translate(cr, f.x, f.y);
  if (f.left) cairo_scale(cr, -1, 1);
  cairo_rotate(cr, f.tilt);
  // Local frame: snout at x = L/2, tail tip at -L/2; the body bends.
  auto px = [&](double t) { return L / 2 - t * body_len; };
  auto mid = [&](double t) { return f.bend * D * t * t; };
  const bool bream = f.kind == Kind::kBream;
  auto top = [&](double t) { return mid(t) - 0.5 * D * girth(f.kind, t) * (bream ? 1.1 : 1.0); };
  auto bottom = [&](double t) { return mid(t) + 0.5 * D * girth(f.kind, t) * (bream ? 0.9 : 0.95); };
  Rng marks(f.seed);
  auto fin_fill = [&](Rgb col) {
    set_rgb(cr, col, 0.85);
    cairo_fill_preserve(cr);
    set_rgb(cr, col * 0.55);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  };
  // A fin as a fan from a base along the body to a free edge; rays drawn.
  auto fin = [&](double t0, double t1, bool upper, double height, double sweep, Rgb col, bool spiny) {
    double x0 = px(t0), x1 = px(t1), y0 = upper ? top(t0) : bottom(t0), y1 = upper ? top(t1) : bottom(t1);
    double s = upper ? -1 : 1;
    double tipx = x0 - sweep * (x0 - x1), tipy = y0 + s * height;
    cairo_move_to(cr, x0, y0 - s * 0.3);
    if (spiny) {
      const int n = 6;
      for (int i = 0; i <= n; ++i) {
        double u = double(i) / n;
        double bx = x0 + (x1 - x0) * u, by = y0 + (y1 - y0) * u;
        double hgt = height * (1 - 0.5 * u) * (i % 2 ? 0.75 : 1.0);
        cairo_line_to(cr, bx - 0.4, by + s * hgt);
      }
      cairo_line_to(cr, x1, y1 - s * 0.3);
    } else {
      cairo_curve_to(cr, x0, y0 + s * height * 0.8, tipx, tipy, tipx, tipy);
      cairo_curve_to(cr, tipx - 0.3 * (x0 - x1), tipy - s * height * 0.3, x1, y1 + s * height * 0.2, x1, y1 - s * 0.3);
    }
    cairo_close_path(cr);
    fin_fill(col);
    set_rgb(cr, col * 0.5, 0.7);
    cairo_set_line_width(cr, 0.22);
    for (int i = 1; i < 4; ++i) {
      double u = i / 4.0;
      double bx = x0 + (x1 - x0) * u, by = y0 + (y1 - y0) * u;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + (tipx - x0) * 0.6 * (1 - u), by + s * height * (0.85 - 0.4 * u));
    }
    cairo_stroke(cr);
  };
  // The tail: two lobes from the narrow root, forked as the kind has it.
  {
    double xr = px(0.97), yr = mid(0.97), h = 0.5 * D * 0.14;
    double span = 0.42 * D + 0.07 * L, back = 0.15 * L, fork = sp.tail_fork;
    double ym = yr + f.bend * D * 0.3;
    cairo_move_to(cr, xr + 1, yr - h);
    cairo_curve_to(cr, xr - back * 0.4, yr - h, xr - back * 0.8, ym - span * 0.7, xr - back, ym - span);
    cairo_curve_to(cr, xr - back * (1 - 0.5 * fork), ym - span * 0.3, xr - back * (1 - 0.6 * fork), ym,
                   xr - back * (1 - 0.6 * fork), ym);
    cairo_curve_to(cr, xr - back * (1 - 0.6 * fork), ym, xr - back * (1 - 0.5 * fork), ym + span * 0.3, xr - back,
                   ym + span);
    cairo_curve_to(cr, xr - back * 0.8, ym + span * 0.7, xr - back * 0.4, yr + h, xr + 1, yr + h);
    cairo_close_path(cr);
    fin_fill(sp.fin);
    set_rgb(cr, sp.fin * 0.5, 0.7);
    cairo_set_line_width(cr, 0.22);
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, xr, yr);
      cairo_line_to(cr, xr - back * (0.95 - 0.25 * fork * (1 - std::abs(i) / 2.0)), ym + span * 0.42 * i);
    }
    cairo_stroke(cr);
  }
  // Fins behind the body: dorsal, anal, pelvic.
  switch (f.kind) {
    case Kind::kMackerel:
      fin(0.30, 0.45, true, 0.16 * D + 1.8, 0.6, sp.fin, false);
      fin(0.58, 0.70, true, 0.12 * D + 1.2, 0.7, sp.fin, false);
      fin(0.60, 0.72, false, 0.12 * D + 1.2, 0.7, sp.fin, false);
      // The finlets towards the tail: small dark flags, not spines.
      for (int i = 0; i < 4; ++i) {
        double t = 0.77 + i * 0.05;
        for (bool up : {true, false}) {
          double y = up ? top(t) : bottom(t), s = up ? -1.0 : 1.0;
          cairo_move_to(cr, px(t) + 0.35, y + 0.1 * s);
          cairo_line_to(cr, px(t) - 0.75, y + 0.75 * s);
          cairo_line_to(cr, px(t) - 0.55, y - 0.1 * s);
          cairo_close_path(cr);
        }
      }
      set_rgb(cr, sp.back * 0.6);
      cairo_fill(cr);
      break;
    case Kind::kBream:
      fin(0.34, 0.62, true, 0.30 * D, 0.8, sp.fin, false);
      fin(0.55, 0.80, false, 0.22 * D, 0.7, sp.fin, false);
      fin(0.36, 0.44, false, 0.22 * D, 0.9, sp.fin, false);
      break;
    case Kind::kPerch:
      fin(0.22, 0.48, true, 0.36 * D, 0.5, {0.42, 0.42, 0.30}, true);
      fin(0.50, 0.68, true, 0.30 * D, 0.7, {0.48, 0.48, 0.32}, false);
      fin(0.30, 0.38, false, 0.28 * D, 0.9, sp.fin, false);
      fin(0.62, 0.74, false, 0.26 * D, 0.7, sp.fin, false);
      break;
    case Kind::kTrout:
      fin(0.36, 0.52, true, 0.30 * D, 0.7, sp.fin, false);
      fin(0.72, 0.77, true, 0.12 * D, 0.5, sp.fin, false);  // the small adipose fin
      fin(0.62, 0.74, false, 0.24 * D, 0.7, sp.fin, false);
      fin(0.42, 0.50, false, 0.22 * D, 0.9, sp.fin, false);
      break;
  }
  // The body, countershaded: dark back, pale belly.
  auto body = [&]() {
    const int n = 24;
    cairo_move_to(cr, px(0), mid(0));
    for (int i = 1; i <= n; ++i) cairo_line_to(cr, px(double(i) / n), top(double(i) / n));
    for (int i = n; i >= 1; --i) cairo_line_to(cr, px(double(i) / n), bottom(double(i) / n));
    cairo_close_path(cr);
  };
  body();
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, -0.5 * D, 0, 0.5 * D);
  cairo_pattern_add_color_stop_rgb(shade, 0, sp.back.r * 0.8, sp.back.g * 0.8, sp.back.b * 0.8);
  cairo_pattern_add_color_stop_rgb(shade, 0.35, sp.back.r, sp.back.g, sp.back.b);
  Rgb side = mix(sp.back, sp.belly, 0.6);
  if (f.kind == Kind::kMackerel) {  // a clean line where the barred back meets the silver
    side = Rgb{0.66, 0.76, 0.80};
    cairo_pattern_add_color_stop_rgb(shade, 0.44, sp.back.r, sp.back.g, sp.back.b);
  }
  cairo_pattern_add_color_stop_rgb(shade, 0.6, side.r, side.g, side.b);
  cairo_pattern_add_color_stop_rgb(shade, 1, sp.belly.r, sp.belly.g, sp.belly.b);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Markings of the kind, inside the body.
  cairo_new_path(cr);
  switch (f.kind) {
    case Kind::kMackerel: {
      // Tiger bars on the back only: dark, wavy, uneven, a few forked,
      // ending above the lateral line; the silver flank below is bare.
      set_rgb(cr, {0.03, 0.10, 0.14}, 0.9);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int i = 0, n = 8 + marks.below(3); i < n; ++i) {
        double t = 0.25 + i * 0.60 / n + marks.range(-0.02, 0.02);
        double h = mid(t) - top(t), reach = marks.range(0.5, 0.75);
        double x = px(t) + 0.4, y = top(t) - 0.4;
        cairo_move_to(cr, x, y);
        const int steps = 4;
        for (int k = 1; k <= steps; ++k) {
          double dx = (k % 2 ? -1 : 1) * marks.range(0.35, 0.75) - 0.25;
          x += dx;
          y = top(t) + h * reach * k / steps;
          cairo_line_to(cr, x, y);
          if (k == 2 && marks.chance(0.3)) {  // a branch running back
            cairo_line_to(cr, x - 0.9, y + 0.35 * h * reach);
            cairo_move_to(cr, x, y);
          }
        }
        cairo_set_line_width(cr, marks.range(0.45, 0.7) * std::min(1.0, f.scale + 0.1));
        cairo_stroke(cr);
      }
      // The back itself darker along its ridge.
      cairo_move_to(cr, px(0.12), top(0.12));
      for (int i = 1; i <= 12; ++i) cairo_line_to(cr, px(0.12 + i * 0.07), top(0.12 + i * 0.07));
      set_rgb(cr, {0.02, 0.08, 0.12}, 0.8);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
    }
    case Kind::kBream:
      // Rows of large scales: a faint diagonal lattice over the flank.
      set_rgb(cr, sp.back * 0.55, 0.22);
      cairo_set_line_width(cr, 0.22);
      for (int i = -6; i < 14; ++i)
        for (double s : {-1.0, 1.0}) {
          double x0 = px(0.2) - i * 1.6;
          cairo_move_to(cr, x0, -0.6 * D);
          cairo_line_to(cr, x0 - s * 0.9 * D, 0.6 * D);
        }
      cairo_stroke(cr);
      break;
    case Kind::kPerch:
      set_rgb(cr, {0.10, 0.14, 0.05}, 0.75);
      for (int i = 0, n = 5 + marks.below(3); i < n; ++i) {
        double t = 0.26 + i * 0.57 / n + marks.range(-0.02, 0.02);
        cairo_move_to(cr, px(t) + 0.9, top(t) - 1);
        cairo_line_to(cr, px(t) - 0.9, top(t) - 1);
        cairo_line_to(cr, px(t) - 0.5, mid(t) + 0.18 * D);
        cairo_line_to(cr, px(t) + 0.3, mid(t) + 0.18 * D);
        cairo_close_path(cr);
      }
      cairo_fill(cr);
      break;
    case Kind::kTrout: {
      set_rgb(cr, {0.88, 0.42, 0.45}, 0.45);
      cairo_set_line_width(cr, 0.16 * D);
      cairo_move_to(cr, px(0.2), mid(0.2));
      for (int i = 1; i <= 10; ++i) cairo_line_to(cr, px(0.2 + i * 0.075), mid(0.2 + i * 0.075));
      cairo_stroke(cr);
      Rng& spots = marks;
      set_rgb(cr, {0.12, 0.10, 0.06});
      for (int i = 0, n = 10 + spots.below(8); i < n; ++i) {
        double t = spots.range(0.2, 0.95);
        double v = spots.range(0.05, 0.75);
        cairo_arc(cr, px(t), top(t) + v * (mid(t) - top(t)) * 1.3, 0.38, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      break;
    }
  }
  // A sheen along the flank and the lateral line.
  cairo_move_to(cr, px(0.18), mid(0.18) - 0.1 * D);
  for (int i = 1; i <= 10; ++i) {
    double t = 0.18 + i * 0.08;
    cairo_line_to(cr, px(t), mid(t) - 0.1 * D * (1 - t));
  }
  set_rgb(cr, {1, 1, 1}, 0.25);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  cairo_restore(cr);
  set_rgb(cr, sp.back * 0.45);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // Head: the gill cover's curve, a small eye with its dark pupil, the
  // mouth; the pectoral fin on the near side.
  double gx = px(0.22);
  cairo_move_to(cr, gx + 0.6, top(0.22) + 0.12 * D);
  cairo_curve_to(cr, gx - 0.8, mid(0.22) - 0.1 * D, gx - 0.8, mid(0.22) + 0.15 * D, gx + 0.4, bottom(0.22) - 0.08 * D);
  set_rgb(cr, sp.back * 0.4, 0.8);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  double ex = px(0.09), ey = mid(0.09) - 0.12 * D,
         er = std::max(0.5, 0.036 * L * (f.kind == Kind::kBream ? 1.15 : 1.0));
  cairo_arc(cr, ex, ey, er, 0, 2 * M_PI);
  set_rgb(cr, mix(sp.belly, {0.80, 0.66, 0.35}, 0.5));
  cairo_fill(cr);
  cairo_arc(cr, ex + 0.1 * er, ey, 0.68 * er, 0, 2 * M_PI);
  set_rgb(cr, {0.04, 0.04, 0.05});
  cairo_fill(cr);
  cairo_move_to(cr, px(0) + 0.1, mid(0) + 0.06 * D);
  cairo_line_to(cr, px(0.05), mid(0.05) + 0.08 * D);
  set_rgb(cr, sp.back * 0.35);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  {
    double t = 0.25, x0 = px(t), y0 = mid(t) + 0.1 * D, len = 0.12 * L;
    cairo_move_to(cr, x0, y0 - 0.5);
    cairo_curve_to(cr, x0 - len * 0.5, y0 - 0.8, x0 - len, y0 + 0.6, x0 - len, y0 + 1.2);
    cairo_curve_to(cr, x0 - len * 0.6, y0 + 1.4, x0 - 0.3 * len, y0 + 1.0, x0, y0 + 0.6);
    cairo_close_path(cr);
    fin_fill(mix(sp.fin, sp.belly, 0.3));
  }
  cairo_restore(cr);
}

}  // namespace

void draw_strip_fish(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(2222);
  // Waves above and below, each with a fainter second crest behind.
  const double wave0 = kMargin + 2, wave1 = W - kMargin - 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto wave_line = [&](double y, double amp, double k, double phase, Rgb col, double width) {
    cairo_move_to(cr, wave0, y + amp * std::sin(wave0 * k + phase));
    for (double x = wave0 + 0.5; x <= wave1; x += 0.5)
      cairo_line_to(cr, x, y + amp * std::sin(x * k + phase) * (0.8 + 0.2 * std::sin(x * 0.031)));
    set_rgb(cr, col);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  wave_line(6.0, 1.3, 0.35, 0.0, {0.25, 0.50, 0.85}, 1.0);
  wave_line(7.6, 0.8, 0.29, 1.3, {0.16, 0.32, 0.58}, 0.5);
  wave_line(H - 6.0, 1.3, 0.35, 2.0, {0.25, 0.50, 0.85}, 1.0);
  wave_line(H - 7.6, 0.8, 0.29, 0.4, {0.16, 0.32, 0.58}, 0.5);
  // The shoal: kinds in an uneven order, gaps drawn at random and then
  // stretched so the first and last fish sit the same way in from the ends.
  const Kind order[] = {Kind::kMackerel, Kind::kPerch, Kind::kBream, Kind::kTrout,   Kind::kMackerel,
                        Kind::kMackerel, Kind::kBream, Kind::kPerch, Kind::kTrout,   Kind::kBream,
                        Kind::kMackerel, Kind::kTrout, Kind::kPerch, Kind::kMackerel};
  std::vector<Fish> shoal;
  std::vector<double> lengths, gaps;
  double total = 0;
  // Each fish its own size, tilt, bend, build and shade; about half turned
  // the other way, so the shoal mills rather than marches.
  int index = 0;
  for (Kind k : order) {
    Fish f{k, 0, H / 2, rng.range(0.72, 1.1), rng.range(-0.2, 0.2), rng.range(-0.5, 0.5), rng.chance(0.45)};
    f.fat = rng.range(0.9, 1.1);
    f.tone = rng.range(0.85, 1.12);
    f.seed = 77 + 13 * index++;
    Species sp = species(k);
    // Fit between the inner waves: depth and tilt together.
    const double len = sp.length * f.scale;
    double reach = 0.5 * sp.depth * f.fat * len + 0.5 * len * std::fabs(std::sin(f.tilt));
    if (reach > 10) f.scale *= 10 / reach;
    f.y = H / 2 + rng.range(-1.0, 1.0) * std::max(0.0, 10.5 - std::min(reach, 10.0)) * 0.8;
    shoal.push_back(f);
    lengths.push_back(sp.length * f.scale * 1.1);
    total += lengths.back();
  }
  for (size_t i = 0; i + 1 < shoal.size(); ++i) gaps.push_back(rng.range(0.4, 1.6));
  double gap_sum = 0;
  for (double g : gaps) gap_sum += g;
  const double end = kMargin + 6, room = W - 2 * end - total;
  double x = end;
  for (size_t i = 0; i < shoal.size(); ++i) {
    shoal[i].x = x + lengths[i] / 2;
    x += lengths[i] + (i < gaps.size() ? gaps[i] / gap_sum * room : 0);
    draw_fish(cr, shoal[i]);
  }
}

}  // namespace artgen
