// A still life of the sacrament: bread, wheat, a chalice and a candle by
// an open book of the Gospel on a draped table.
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <tuple>
#include <vector>

#include "altar_chalice.hpp"
#include "lathe.hpp"
#include "figure.hpp"
#include "noise.hpp"
#include "open_book.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

// A gilt moulding round the picture: a rounded bead between two flats,
// lit from the upper left, so the gold turns bright and dark with its
// profile as a carved frame does.
void gilt_frame(Canvas& c, double inset, double width) {
  const double W = c.width(), H = c.height();
  c.paint(
      2,
      [&](double x, double y) -> Rgba {
        double dl = x - inset, dr = W - inset - x, dt = y - inset, db = H - inset - y;
        double d = std::min({dl, dr, dt, db});
        if (d < 0 || d > width) return {{}, 0};
        // Which side this is: its outward direction, for the light.
        double ox = 0, oy = 0;
        if (d == dl)
          ox = -1;
        else if (d == dr)
          ox = 1;
        else if (d == dt)
          oy = -1;
        else
          oy = 1;
        double u = d / width;  // 0 at the outer edge, 1 at the inner
        // The profile's slope: up from the outer edge over the bead, down
        // into the sight edge; positive faces outwards.
        double slope = std::cos(M_PI * u) * 1.2;
        double facing = slope * (-0.7 * ox - 0.7 * oy);
        double shade = clamp01(0.55 + 0.55 * facing);
        Rgb g = gold_leaf_at(x * 2, y * 2, 91);
        Rgb col = mix(Rgb{0.30, 0.17, 0.05}, g * 1.15, shade);
        if (u > 0.88) col = col * 0.55;  // the dark sight edge against the picture
        return {col, 1};
      },
      0, 0, int(W), int(H));
}

// An ear of wheat lying on the cloth: the stalk, then spikelets set
// alternately on the two sides of the rachis, each overlapping the one
// above it, smaller towards the tip, each grain with its crease and a
// long fine awn; drawn from the tip back so the lower ones lie on top.
void wheat_ear(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t seed) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(dy, dx));
  const double head = len * 0.45;
  cairo_move_to(cr, 0, 0.15);
  cairo_curve_to(cr, head * 0.4, 0.05, head * 0.8, -0.1, head + 0.5, 0);
  set_rgb(cr, {0.62, 0.46, 0.20});
  cairo_set_line_width(cr, 0.42);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, 0.3);
  cairo_line_to(cr, head, 0.12);
  set_rgb(cr, {0.40, 0.26, 0.10}, 0.6);
  cairo_set_line_width(cr, 0.12);
  cairo_stroke(cr);
  const int n = 9;
  for (int i = n - 1; i >= 0; --i) {
    for (double side : {-1.0, 1.0}) {
      double f = double(i) / (n - 1);
      double x = head + 0.6 + f * (len - head - 1.6) + (side > 0 ? 0.35 : 0);
      double size = 1 - 0.35 * f, jitter = hash01(i, int(side) + 2, seed);
      cairo_save(cr);
      cairo_translate(cr, x, side * 0.2);
      cairo_rotate(cr, side * (0.38 + 0.12 * jitter));
      double gl = 1.8 * size, gw = 0.74 * size;
      // The awn first, under the grain: long, fine, a little curved.
      cairo_move_to(cr, gl * 0.8, 0);
      cairo_curve_to(cr, gl + 1.5, side * 0.1, gl + 3.0, side * (0.35 + 0.3 * jitter), gl + 3.8 + 1.2 * jitter,
                     side * (0.7 + 0.4 * jitter));
      set_rgb(cr, {0.86, 0.72, 0.44}, 0.75);
      cairo_set_line_width(cr, 0.11);
      cairo_stroke(cr);
      // The grain in its glumes: a plump spindle, lit along its upper
      // flank, with the crease down its middle.
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, gl * 0.25, -gw, gl * 0.75, -gw * 0.9, gl, 0);
      cairo_curve_to(cr, gl * 0.75, gw * 0.9, gl * 0.25, gw, 0, 0);
      cairo_close_path(cr);
      Rgb body = mix(Rgb{0.84, 0.64, 0.28}, Rgb{0.96, 0.80, 0.42}, jitter);
      set_rgb(cr, body);
      cairo_fill_preserve(cr);
      set_rgb(cr, {0.45, 0.29, 0.10}, 0.6);
      cairo_set_line_width(cr, 0.1);
      cairo_stroke(cr);
      cairo_move_to(cr, gl * 0.2, -gw * 0.45);
      cairo_curve_to(cr, gl * 0.4, -gw * 0.7, gl * 0.65, -gw * 0.65, gl * 0.85, -gw * 0.25);
      set_rgb(cr, {1.0, 0.90, 0.62}, 0.7);
      cairo_set_line_width(cr, 0.16);
      cairo_stroke(cr);
      cairo_move_to(cr, gl * 0.12, 0.02);
      cairo_line_to(cr, gl * 0.88, 0.02);
      set_rgb(cr, {0.48, 0.32, 0.12}, 0.6);
      cairo_set_line_width(cr, 0.08);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace

void draw_bread_book(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double far_y = 47, edge_y = 80;  // the table top's far edge and its front
  // The wall behind, lit only by the candle: a warm pool round the flame
  // falling off into a brown dark, the plaster's trowelled unevenness
  // showing in the light; the chalice throws its shadow on it, to the
  // right, away from the flame.
  c.paint(
      1,
      [&](double x, double y) -> Rgba {
        double d = std::hypot(x - 15, (y - 20) * 1.1);
        double g = 0.75 * std::exp(-std::pow(d / 34, 2)) + 0.25 * std::exp(-d / 60);
        Rgb col = mix(Rgb{0.035, 0.025, 0.02}, Rgb{0.50, 0.34, 0.17}, g);
        col = col * (0.9 + 0.12 * fbm2(x * 0.07 + y * 0.03, y * 0.12, 3, 3) + 0.05 * fbm2(x * 0.5, y * 0.5, 2, 4));
        // The plaster's fine grain, which also keeps the glow from
        // falling into bands in 256 colours.
        col = col * (1 + 0.06 * fbm2(x * 2.3, y * 2.3, 2, 5));
        // The chalice's shadow, soft and larger than the cup, its bowl
        // and stem thrown up the wall by the low flame.
        double bowl = std::hypot((x - 76) / 8.0, (y - 31) / 6.5), stem = std::fabs(x - 75.5) / 1.6;
        double shade =
            std::max(1 - smoothstep(0.6, 1.3, bowl), (1 - smoothstep(0.6, 1.6, stem)) * smoothstep(36, 39, y));
        col = col * (1 - 0.45 * shade);
        return {col, 1};
      },
      kMargin, kMargin, int(W) - kMargin, int(far_y) + 1);
  // A crimson cloth over the table: its top lit from the left and falling
  // darker to the front, then hanging down in folds to a gold hem.
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        if (y < far_y) return {{}, 0};
        Rgb red{0.62, 0.10, 0.10};
        if (y < edge_y) {
          // Lit by the candle standing on it: brightest round its foot.
          double d = std::hypot(x - 15, (y - 47) * 1.6);
          double lit = 0.45 + 0.7 * std::exp(-std::pow(d / 38, 2));
          double weave = 0.96 + 0.06 * fbm2(x * 0.4, y * 0.8, 2, 41);
          // The front edge rounds over the table's lip and catches the light.
          double lip = std::exp(-std::pow((y - (edge_y - 0.8)) / 1.0, 2));
          return {mix(red * lit * weave, Rgb{0.90, 0.35, 0.30}, 0.45 * lip), 1};
        }
        // Folds of uneven width that open out as the cloth falls: rounded
        // ridges with narrow deep grooves between them.
        double drop = y - edge_y;
        double phase = x * 0.52 + 3.4 * fbm2(x * 0.05, 0.3, 2, 43) + 0.05 * drop * fbm2(x * 0.1, 1.7, 2, 44);
        // Some folds hang deep and round, some shallow, a small one here
        // and there between them.
        double depth = 0.75 + 0.5 * fbm2(x * 0.09, 2.9, 2, 50);
        double fold = std::sin(phase) + 0.25 * std::sin(2.3 * phase + 1.1 + fbm2(x * 0.2, 3.3, 2, 51));
        double groove = std::pow(0.5 + 0.5 * std::cos(phase), 6);
        double shade = (0.64 + 0.2 * depth * fold - 0.3 * depth * groove - 0.012 * drop) *
                       (1.12 - 0.3 * x / W);  // nearer the candle, brighter
        Rgb col = red * shade * (0.95 + 0.08 * fbm2(x * 0.3, y * 0.3, 2, 42));
        // The embroidered hem, worked by hand: its edges wander a little,
        // the lozenges are each a touch larger or smaller, nearer or
        // farther apart and of their own gold, over a couched thread.
        double hem = y - (91.5 + 0.5 * fold + 0.15 * fbm2(x * 0.4, 7.0, 2, 45));
        double band = 2.4 + 0.15 * fbm2(x * 0.3, 8.0, 2, 46);
        if (hem > 0 && hem < band) {
          Rgb gold = mix(Rgb{0.55, 0.38, 0.12}, Rgb{0.96, 0.80, 0.40}, 0.5 + 0.5 * fold);
          gold = gold * (0.92 + 0.1 * std::sin(y * 9.0 + 0.6 * fbm2(x * 0.8, y, 2, 47)));  // the couched thread
          if (hem < 0.35 || hem > band - 0.35) gold = gold * 0.7;                          // the cords along its edges
          double pos = (x + 100) / 3.0 + 0.25 * fbm2(x * 0.15, 9.0, 2, 48);
          int cell = int(std::floor(pos));
          double cx = pos - cell - 0.5 + 0.08 * (hash01(cell, 1, 49) - 0.5);
          double size = 0.82 + 0.22 * hash01(cell, 2, 49);
          double tone = 0.45 + 0.2 * hash01(cell, 3, 49);
          if (std::abs(cx) * 3.0 + std::abs(hem - band / 2) * 1.4 < 0.9 * size) gold = gold * tone;
          col = gold;
        }
        return {col, 1};
      },
      kMargin, int(far_y), int(W) - kMargin, int(H) - kMargin);
  // The candle that lights the table, at the back on the left: a brass
  // stick with a drip pan, the flame in its own glow.
  c.glow([&](double x, double y) -> Rgb {
    double d = std::hypot(x - 15, (y - 19) * 0.8);
    return Rgb{0.55, 0.36, 0.12} * (0.9 * std::exp(-d / 7));
  });
  // Both are turned: a brass stick with a knop and a wide drip pan, and a
  // beeswax candle that glows through near the flame.
  const double stick_view = 0.22, stick_x = 15, wax_top = 24, pan = 37;
  const Lathe stick{stick_x,
                    stick_view,
                    pan - 0.4,
                    47,
                    [&](double y) {
                      double r = 0.7;
                      if (y < pan + 0.7) return 3.9 - 0.3 * (1 - std::sqrt(clamp01((pan + 0.7 - y) / 0.3)));
                      if (y < pan + 1.7) r = std::max(r, 1.3 - 0.6 * (y - pan - 0.7));
                      for (auto [at, half, rr] : {std::tuple{41.3, 0.9, 1.55}, {43.7, 0.35, 1.1}, {39.2, 0.3, 1.0}}) {
                        double u = (y - at) / half;
                        if (std::fabs(u) < 1) r = std::max(r, rr * std::sqrt(1 - u * u));
                      }
                      if (y > 44.6) r = std::max(r, 0.75 + 4.3 * std::pow((y - 44.6) / 2.0, 1.7));
                      return y > 46.6 ? 5.05 : r;
                    },
                    5.1};
  const Lathe candle{stick_x, stick_view, wax_top, pan - 0.4, [&](double y) { return y < wax_top + 0.5 ? 1.25 : 1.3; },
                     1.3};
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        LatheHit h;
        if (lathe_hit(candle, x, y, h)) {
          // Wax: lit by the flame through its top, darker down the stick.
          // The flame stands above the candle, so its body is lit only
          // obliquely and dims down the stick; near the top the light
          // soaks into the wax and it glows from within, warmest at the
          // rim of the melted pool.
          const Rgb wax{0.96, 0.87, 0.64};
          if (h.face) return {Rgb{1.0, 0.88, 0.58} * (0.95 - 0.3 * std::hypot(h.x, h.z)), 1};
          double side = std::max(0.0, -0.35 * h.nx + 0.8 * h.nz);
          double glow = std::exp(-(h.y - wax_top) / 2.5);
          double down = clamp01((h.y - wax_top) / (pan - wax_top));
          double light = 0.15 + 0.5 * side * (1 - 0.45 * down) + 0.6 * glow;
          Rgb body = mix(Rgb{0.42, 0.27, 0.13}, wax, clamp01(light)) * (0.7 + 0.35 * light);
          return {body + Rgb{0.30, 0.16, 0.02} * glow, 1};
        }
        if (!lathe_hit(stick, x, y, h)) return {{}, 0};
        // Brass mirrors the warm wall behind and the flame above, the
        // dark room in front and the red cloth at its foot.
        double rx, ry, rz;
        if (h.face) {
          rx = 0, ry = -0.35, rz = -0.94;
        } else {
          double d = h.nz;
          rx = 2 * d * h.nx, ry = 2 * d * h.ny, rz = 2 * d * h.nz - 1;
        }
        Rgb env = mix(Rgb{0.60, 0.44, 0.26} * (1 - 0.3 * rx), Rgb{0.10, 0.07, 0.05}, smoothstep(-0.4, 0.6, rz));
        env = mix(env, Rgb{0.38, 0.09, 0.06}, smoothstep(0.2, 0.7, ry));
        env += Rgb{1.6, 1.3, 0.8} * std::exp(-std::pow(ry + 0.95, 2) / 0.05);
        double lit = std::max(0.0, -h.ny * 0.8 + h.nz * 0.3 - h.nx * 0.2);
        return {Rgb{1.0, 0.78, 0.42} * (env + Rgb{0.35, 0.26, 0.14} * lit), 1};
      },
      int(stick_x - 6), int(wax_top - 1), int(stick_x + 7), int(48));
  // A run of wax down the front, and the wick.
  cairo_move_to(cr, 14.1, 24.2);
  cairo_curve_to(cr, 14.0, 25.5, 14.5, 26.2, 14.3, 27.6);
  cairo_curve_to(cr, 14.25, 28.3, 14.85, 28.3, 14.8, 27.6);
  cairo_curve_to(cr, 14.8, 26.3, 14.9, 25.2, 15.0, 24.4);
  cairo_close_path(cr);
  set_rgb(cr, {0.99, 0.95, 0.82}, 0.85);
  cairo_fill(cr);
  cairo_move_to(cr, 15.05, 24.5);
  cairo_curve_to(cr, 15.0, 23.8, 15.2, 23.4, 15.1, 22.8);
  set_rgb(cr, {0.12, 0.08, 0.05});
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  cairo_move_to(cr, 15, 17.2);
  cairo_curve_to(cr, 15.9, 19.5, 16.4, 21.2, 15, 23.3);
  cairo_curve_to(cr, 13.6, 21.2, 14.1, 19.5, 15, 17.2);
  set_rgb(cr, {1.0, 0.90, 0.55});
  cairo_fill(cr);
  ellipse(cr, 15, 21.9, 0.45, 0.9);
  set_rgb(cr, {1.0, 1.0, 0.92});
  cairo_fill(cr);
  // The blue root of the flame round the wick, where it burns hottest.
  ellipse(cr, 15, 23.0, 0.55, 0.35);
  set_rgb(cr, {0.35, 0.45, 0.95}, 0.55);
  cairo_fill(cr);
  // The chalice at the back, standing on the cloth: seen from as high
  // above as the book and the loaf, so its foot lies in the table's
  // plane. Under the foot's rim the cloth is darkest where it touches;
  // the candle throws the cup's shadow away from it along the table.
  const double cup_x = 66, cup_top = 26.5, cup_w = 15, cup_h = 25, cup_tilt = 0.36;
  {
    const double fx = cup_x, fy = cup_top + cup_h, fr = 0.8 * cup_w / 2, fe = fr * cup_tilt;
    c.paint(
        3,
        [&](double x, double y) -> Rgba {
          double r = std::hypot((x - fx) / fr, (y - fy) / fe);
          double contact = std::exp(-std::pow(std::max(0.0, r - 0.96) / 0.2, 2));
          double u = (x - fx - 0.9 * fr) / (1.9 * fr), v = (y - fy + 0.15 * fe) / (1.15 * fe);
          double cast = (1 - smoothstep(0.45, 1.0, std::hypot(u, v))) * (1 - 0.5 * clamp01(u));
          double shade = std::max(0.85 * contact, 0.68 * cast);
          return {{0.10, 0.015, 0.015}, shade};
        },
        int(fx - fr - 2), int(fy - fe - 2), int(fx + 3.2 * fr), int(fy + fe + 3));
  }
  // It mirrors the dark room, the red cloth below it, the open book's
  // pages and, sharp and small, the candle flame to its left.
  ChaliceView cup{cup_x, cup_top, cup_w, cup_h, cup_tilt};
  cup.lx = -0.95, cup.ly = -0.28, cup.lz = 0.14, cup.key = {0.55, 0.44, 0.28};
  altar_chalice(c, cup, [](double x, double y, double z) {
    auto towards = [&](double dx, double dy, double dz) {
      double l = std::sqrt(dx * dx + dy * dy + dz * dz);
      return std::acos(std::clamp((x * dx + y * dy + z * dz) / l, -1.0, 1.0));
    };
    // The candle-lit wall behind and above, the dark room in front, the
    // cloth below.
    Rgb col = mix(Rgb{0.62, 0.46, 0.28}, Rgb{0.12, 0.08, 0.05}, smoothstep(-0.4, 0.6, z));
    col = mix(col, Rgb{0.36, 0.09, 0.06}, smoothstep(0.25, 0.7, y));
    double flame = towards(-0.97, -0.08, 0.2), book = towards(-0.8, 0.45, 0.4);
    col += Rgb{0.55, 0.38, 0.16} * std::exp(-flame * flame / 0.25);
    col += Rgb{3.0, 2.6, 1.7} * std::exp(-flame * flame / 0.012);
    col += Rgb{0.55, 0.48, 0.34} * std::exp(-book * book / 0.12);
    return col;
  });
  open_book(c);
  // Wheat before the book: two ears lying apart, each casting a soft shadow on the cloth away
  // from the candle.
  const double ears[2][4] = {{7, 77.6, 26, 74.4}, {11, 79.2, 30, 78.0}};
  for (auto& e : ears) {
    for (double w : {1.8, 1.1}) {
      cairo_move_to(cr, e[0] + 0.9, e[1] + 0.8);
      cairo_line_to(cr, e[2] + 0.9, e[3] + 0.8);
      set_rgb(cr, {0.12, 0.02, 0.02}, 0.28);
      cairo_set_line_width(cr, w);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int k = 0; k < 2; ++k) wheat_ear(cr, ears[k][0], ears[k][1], ears[k][2], ears[k][3], 60 + k);
  // A round loaf at the front right, seen from above as the table is: a
  // low dome of crust, baked dark round its foot and golden on top,
  // dusted with flour, a cross cut into it that opened pale in the oven.
  const double lcx = 65, lbase = 74.5, lr = 12.5, lh = 9.0, view = 0.5;
  cairo_save(cr);
  cairo_translate(cr, lcx + 2.5, lbase + 0.4);
  cairo_scale(cr, 1, view);
  cairo_pattern_t* under = cairo_pattern_create_radial(0, 0, 8, 0, 0, 17);
  cairo_pattern_add_color_stop_rgba(under, 0, 0.10, 0.02, 0.02, 0.8);
  cairo_pattern_add_color_stop_rgba(under, 1, 0.10, 0.02, 0.02, 0);
  cairo_arc(cr, 0, 0, 17, 0, 2 * M_PI);
  cairo_set_source(cr, under);
  cairo_fill(cr);
  cairo_pattern_destroy(under);
  cairo_restore(cr);
  const double top = lbase - lh;
  const Lathe loaf{lcx, view, top, lbase,
                   [&](double y) {
                     double u = clamp01((y - top) / lh);
                     // A boule: full-bellied, pinched in a little at its foot.
                     double r = lr * std::pow(1 - std::pow(1 - u, 2.2), 0.45);
                     return u > 0.85 ? r * (1 - 0.6 * std::pow((u - 0.85) / 0.15, 2)) : r;
                   },
                   lr * 1.06,
                   // Shaped by hand, not turned: a little lopsided and lumpy.
                   [](double, double a) { return 1 + 0.035 * std::sin(3 * a + 0.7) + 0.02 * std::sin(5 * a + 2.1); }};
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        LatheHit h;
        if (!lathe_hit(loaf, x, y, h)) return {{}, 0};
        const double lx = -0.78, ly = -0.5, lz = 0.38;
        // The crust's surface is not smooth: tilt the normal by the bumps
        // of the baked skin so the candle picks out its relief.
        double bump_u =
            fbm2(h.x * 0.8 + 0.15, h.z * 0.8 + h.y * 0.6, 3, 37) - fbm2(h.x * 0.8 - 0.15, h.z * 0.8 + h.y * 0.6, 3, 37);
        double bump_v =
            fbm2(h.x * 0.8, h.z * 0.8 + h.y * 0.6 + 0.15, 3, 37) - fbm2(h.x * 0.8, h.z * 0.8 + h.y * 0.6 - 0.15, 3, 37);
        double nx = h.nx + 0.6 * bump_u, ny = h.ny + 0.6 * bump_v, nz = h.nz,
               nl = std::sqrt(nx * nx + ny * ny + nz * nz);
        double lit = std::max(0.0, (nx * lx + ny * ly + nz * lz) / nl);
        double up = clamp01(-h.ny);
        double grain = fbm2(h.x * 0.7, h.z * 0.7 + h.y * 0.5, 3, 32);
        // Baked unevenly: chestnut low down and in patches, gold and
        // pale amber where the crust rose highest, dark blisters here and
        // there.
        double bake = smoothstep(0.05, 0.8, up) + 0.35 * fbm2(h.x * 0.25, h.z * 0.25 + h.y * 0.3, 3, 38);
        Rgb crust = mix(Rgb{0.30, 0.12, 0.04}, Rgb{0.62, 0.34, 0.11}, smoothstep(0.0, 0.5, bake));
        crust = mix(crust, Rgb{0.88, 0.60, 0.27}, smoothstep(0.5, 1.1, bake));
        crust = crust * (0.92 + 0.09 * grain);
        if (hash01(int(h.x * 1.2 + 50), int((h.z + h.y) * 1.2 + 50), 39) > 0.985) crust = crust * 0.8;
        // The crackle of a crusty loaf: a net of fine fissures over the
        // top, dark in the cracks with pale, floury edges beside them.
        double crack = ridged2(h.x * 0.55, h.z * 0.55 + h.y * 0.45, 3, 33);
        double fissure = smoothstep(0.84, 0.95, crack) * smoothstep(0.25, 0.6, up);
        crust = mix(crust, Rgb{0.90, 0.72, 0.46}, 0.3 * smoothstep(0.74, 0.84, crack) * (1 - fissure) * up);
        crust = mix(crust, Rgb{0.22, 0.09, 0.03}, 0.8 * fissure);
        // Flour dusted on before baking: thick on the crown, thinning down
        // the sides, a fine speckle where it lies thin.
        double flour = smoothstep(0.45, 0.95, up) * smoothstep(0.0, 0.5, fbm2(h.x * 0.9, h.z * 0.9, 3, 34) + 0.3);
        double speck = hash01(int(h.x * 4 + 200), int((h.z + h.y) * 4 + 200), 40) > 0.965 ? 0.3 : 0;
        crust = mix(crust, Rgb{0.94, 0.85, 0.68}, clamp01(0.3 * flour + 0.7 * speck * smoothstep(0.3, 0.8, up)));
        // The cross: two cuts through the top, widest at the crown, that
        // tore open in the oven: ragged pale crumb-coloured bloom inside,
        // one lip lifted into a dark-baked ear.
        double rho = std::hypot(h.x, h.z) / lr;
        if (up > 0.35) {
          double w = 2.3 * std::pow(1 - rho, 0.6) * (1 + 0.35 * fbm2(h.x * 1.4, h.z * 1.4, 2, 35));
          // Cut on the diagonals, so that from the front both arms run
          // over the crown and neither is seen edge on.
          double a = (h.x + h.z) * M_SQRT1_2, b = (h.x - h.z) * M_SQRT1_2;
          double d = std::min(std::fabs(a + 0.06 * b + 0.3 * fbm2(b * 0.6, 1, 2, 41)),
                              std::fabs(b - 0.05 * a + 0.3 * fbm2(a * 0.6, 2, 2, 42)));
          if (d < w) {
            double k = d / std::max(w, 1e-6);
            Rgb open = mix(Rgb{0.98, 0.84, 0.58}, Rgb{0.80, 0.55, 0.26},
                           clamp01(0.4 + 0.9 * fbm2(h.x * 2.5, h.z * 2.5, 2, 36)));
            crust = mix(open, Rgb{0.50, 0.27, 0.09}, std::pow(k, 4));
          } else if (d < w + 0.9) {
            double e = (d - w) / 0.9;
            crust = mix(Rgb{0.30, 0.13, 0.04}, crust * 1.12, smoothstep(0.0, 0.8, e));
          }
        }
        Rgb col = crust * (0.4 + 1.05 * lit);
        return {col, 1};
      },
      int(lcx - lr - 1), int(top - 1), int(lcx + lr + 2), int(lbase + lr * view + 2));
  // One candle lights the whole table: everything falls off with its
  // distance from the flame, so the far corner sinks into the dark.
  c.filter([&](double x, double y, Rgb col) {
    double d = std::hypot(x - 15, (y - 20) * 0.9);
    return col * (0.62 + 0.5 * std::exp(-std::pow(d / 62, 2)));
  });
  gilt_frame(c, kMargin, 2.5);
}

}  // namespace artgen
