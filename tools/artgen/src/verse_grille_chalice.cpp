// A chalice on the sill of a barred window in a stone wall, and beyond
// the bars the hill of Golgotha with its cross against the dusk.
#include <cmath>
#include <tuple>
#include <vector>

#include "altar_chalice.hpp"
#include "ornament.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "rng.hpp"

namespace artgen {

void draw_grille_chalice(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  // Rough stone wall: courses of dressed blocks of uneven length, each
  // its own tone, their edges worn round, lit from the window's side
  // above, with sunk mortar joints.
  const double course = 9;
  std::vector<std::vector<double>> joints;
  {
    Rng layout(55);
    for (int row = 0; row * course < H; ++row) {
      std::vector<double> xs{-layout.range(0, 12)};
      while (xs.back() < W) xs.push_back(xs.back() + layout.range(10, 19));
      joints.push_back(xs);
    }
  }
  c.paint(
      2,
      [&](double x, double y) -> Rgba {
        int row = std::min(int(y / course), int(joints.size()) - 1);
        const std::vector<double>& xs = joints[row];
        size_t k = 1;
        while (k + 1 < xs.size() && xs[k] <= x) ++k;
        double x0 = xs[k - 1], x1 = xs[k], y0 = row * course, y1 = y0 + course;
        // Distance in from each edge of the block.
        double dl = x - x0, dr = x1 - x, dt = y - y0, db = y1 - y;
        double edge = std::min({dl, dr, dt, db});
        double id = hash01(int(x0 * 7), row, 5);
        // Each block its own stone: lighter or darker, warmer or greyer,
        // weathered in patches, with a fine grain and small pits.
        double tone = 0.18 + 0.12 * id + 0.05 * fbm2(x * 0.3, y * 0.3, 3, 6) + 0.04 * ridged2(x * 0.9, y * 0.9, 2, 7) +
                      0.025 * fbm2(x * 2.2, y * 2.2, 2, 9);
        double warm = hash01(int(x0 * 3), row, 10);
        Rgb stone = mix(Rgb{tone * 0.96, tone * 0.97, tone}, Rgb{tone * 1.05, tone * 0.95, tone * 0.80}, warm);
        stone = stone * (0.95 + 0.1 * hash01(int(x0), row, 8));
        if (hash01(int(x * 2.5), int(y * 2.5), 11) > 0.93) stone = stone * 0.72;
        // The wall darkens away from the middle, where the window's light
        // falls into the room.
        stone = stone * (0.78 + 0.32 * std::exp(-std::pow((x - W / 2) / 48, 2) - std::pow((y - 70) / 70, 2)));
        if (edge < 0.55) return {stone * 0.45, 1};  // the mortar joint, in shadow
        // The worn arrises: lit along the top and left, dark under the
        // bottom and right.
        double bevel = 1.4;
        double light = 0.18 * (1 - smoothstep(0.55, bevel, dt)) + 0.08 * (1 - smoothstep(0.55, bevel, dl)) -
                       0.22 * (1 - smoothstep(0.55, bevel, db)) - 0.1 * (1 - smoothstep(0.55, bevel, dr));
        return {stone * (1 + light), 1};
      },
      kMargin, kMargin, int(W) - kMargin, int(H) - kMargin);
  const double wx0 = 15, wx1 = W - 15, wtop = 12, wbot = 98, spring = wtop + (wx1 - wx0) / 2;
  auto opening = [&]() {
    cairo_move_to(cr, wx0, wbot);
    cairo_line_to(cr, wx0, spring);
    cairo_arc(cr, W / 2, spring, (wx1 - wx0) / 2, M_PI, 0);
    cairo_line_to(cr, wx1, wbot);
    cairo_close_path(cr);
  };
  // Deep reveal of the window, then the evening sky beyond.
  cairo_save(cr);
  opening();
  cairo_clip(cr);
  // The evening sky: cairo fills respect the clip of the opening, so no
  // sky shows outside the arch. Deep blue overhead through dusky rose to
  // a pale gold glow at the horizon, a few lit streaks of cloud.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, wtop, 0, 86);
  const double stops[][4] = {{0.0, 0.10, 0.15, 0.38},  {0.25, 0.22, 0.24, 0.48}, {0.45, 0.45, 0.36, 0.52},
                             {0.62, 0.70, 0.48, 0.50}, {0.78, 0.90, 0.64, 0.50}, {0.9, 0.97, 0.80, 0.58},
                             {1.0, 0.99, 0.88, 0.66}};
  for (auto& st : stops) cairo_pattern_add_color_stop_rgb(sky, st[0], st[1], st[2], st[3]);
  cairo_rectangle(cr, wx0 - 1, wtop - 1, wx1 - wx0 + 2, wbot - wtop + 2);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  cairo_pattern_t* sun = cairo_pattern_create_radial(50, 62, 0, 50, 62, 26);
  cairo_pattern_add_color_stop_rgba(sun, 0, 1.0, 0.95, 0.80, 0.75);
  cairo_pattern_add_color_stop_rgba(sun, 0.4, 1.0, 0.86, 0.62, 0.3);
  cairo_pattern_add_color_stop_rgba(sun, 1, 1.0, 0.80, 0.55, 0);
  cairo_rectangle(cr, wx0 - 1, wtop - 1, wx1 - wx0 + 2, wbot - wtop + 2);
  cairo_set_source(cr, sun);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);
  // Long streaks of cloud in bands, drawn out by the wind: grey-violet
  // high up, their undersides lit rose and gold by the sun below the
  // horizon the lower they hang.
  const double arch_r = (wx1 - wx0) / 2;
  auto in_opening = [&](double x, double y) {
    return x > wx0 && x < wx1 && y < wbot && (y > spring || std::hypot(x - W / 2, y - spring) < arch_r);
  };
  c.paint(
      2,
      [&](double x, double y) -> Rgba {
        if (!in_opening(x, y)) return {{}, 0};
        double band = std::sin(y * 0.42 + 0.8 * fbm2(x * 0.05, y * 0.05, 2, 21));
        double n = fbm2(x * 0.06, y * 0.55, 4, 22);
        double dens = smoothstep(0.05, 0.5, n + 0.25 * band) * (1 - smoothstep(58, 68, y)) * smoothstep(16, 26, y);
        if (dens <= 0) return {{}, 0};
        double low = smoothstep(25, 60, y);
        double underside = smoothstep(-0.1, 0.4, fbm2(x * 0.06, (y + 0.6) * 0.55, 4, 22) - n + 0.1);
        Rgb grey = mix(Rgb{0.34, 0.30, 0.46}, Rgb{0.62, 0.42, 0.50}, low);
        Rgb lit = mix(Rgb{0.80, 0.56, 0.62}, Rgb{1.0, 0.80, 0.58}, low);
        return {mix(grey, lit, underside * (0.4 + 0.6 * low)), 0.75 * dens};
      },
      int(wx0), int(wtop), int(wx1) + 1, int(wbot));
  // The hill of Golgotha rising to the right of the cup, its crest clear
  // above the rim, and the cross planted on the crest between two bars
  // of the grille, dark against the glow with a thin lit edge.
  const double crest_x = 50.25, crest_y = 58.5;
  // A far ridge first, paler in the haze, then the hill itself in one
  // smooth sweep up to its crest and down again.
  set_rgb(cr, {0.36, 0.24, 0.30}, 0.8);
  cairo_move_to(cr, wx0, 74);
  cairo_curve_to(cr, 24, 70, 30, 71, 38, 72.5);
  cairo_curve_to(cr, 48, 74, 58, 68, wx1, 69);
  cairo_line_to(cr, wx1, wbot);
  cairo_line_to(cr, wx0, wbot);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Far off on the ridge, grey in the haze, the wall and towers of the
  // city the hill stands outside.
  set_rgb(cr, {0.29, 0.19, 0.25}, 0.9);
  cairo_move_to(cr, 16, 73.5);
  const double city[][2] = {{16, 71.0}, {18.5, 71.0}, {18.5, 68.6}, {20.3, 68.6}, {20.3, 70.6}, {24.5, 70.6},
                            {24.5, 69.2}, {25.2, 68.5}, {26.0, 69.2}, {26.0, 70.4}, {29.0, 70.4}, {29.0, 67.9},
                            {30.6, 67.9}, {30.6, 70.5}, {34.5, 70.7}, {34.5, 73.0}};
  for (auto& p : city) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_arc(cr, 25.25, 69.3, 1.25, M_PI, 2 * M_PI);  // a dome
  cairo_fill(cr);
  // The hill: a rough, stony skyline rising to the crest where the cross
  // stands, smoother only right under its foot.
  set_rgb(cr, {0.10, 0.07, 0.08});
  auto bezier = [](double t, double a, double b, double c2, double d) {
    double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c2 + t * t * t * d;
  };
  cairo_move_to(cr, wx0, 86);
  for (int half = 0; half < 2; ++half)
    for (double t = 0.02; t <= 1.0001; t += 0.02) {
      double x = half == 0 ? bezier(t, wx0, 30, 40, crest_x) : bezier(t, crest_x, 56, 60, wx1);
      double y = half == 0 ? bezier(t, 86, 82, crest_y + 3, crest_y) : bezier(t, crest_y, crest_y + 1.5, 69, 73);
      double rough = 1.1 * fbm2(x * 0.5, 3.3, 3, 84) * smoothstep(0.8, 3.0, std::fabs(x - crest_x));
      cairo_line_to(cr, x, y + rough);
    }
  cairo_line_to(cr, wx1, wbot);
  cairo_line_to(cr, wx0, wbot);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, crest_x - 0.8, 43, 1.6, crest_y - 43 + 0.5);
  cairo_rectangle(cr, crest_x - 3.2, 47, 6.4, 1.4);
  cairo_fill(cr);
  set_rgb(cr, {1.0, 0.82, 0.55}, 0.55);
  cairo_rectangle(cr, crest_x - 0.8, 43, 0.35, crest_y - 43);
  cairo_rectangle(cr, crest_x - 3.2, 47, 6.4, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
  // The grille, forged by hand: round bars a little uneven in line and
  // thickness, swelling into a boss where each crossbar is threaded
  // through; black against the light, with the glow of the sky wrapping
  // round their edges.
  std::vector<double> uprights, rails{spring + 2, 66.0};
  for (double x = wx0 + 9; x < wx1 - 4; x += 10.5) uprights.push_back(x);
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        if (!in_opening(x, y)) return {{}, 0};
        double best = 2, along = 0;  // |u| across the nearest bar, and the light from behind at this height
        bool boss = false;
        for (size_t k = 0; k < uprights.size(); ++k) {
          double cx = uprights[k] + 0.12 * std::sin(y * 0.17 + 1.3 * k), half = 1.0 + 0.08 * fbm2(k * 3.1, y * 0.15, 2, 81);
          best = std::min(best, std::fabs(x - cx) / half);
          for (double ry : rails) {
            double bx = (x - cx) / 1.85, by = (y - ry) / 1.75;
            if (bx * bx + by * by < 1) boss = true, best = std::min(best, std::hypot(bx, by));
          }
        }
        for (size_t k = 0; k < rails.size(); ++k) {
          double cy = rails[k] + 0.15 * std::sin(x * 0.21 + 2.1 * k), half = 0.95 + 0.08 * fbm2(x * 0.15, k * 2.7, 2, 82);
          best = std::min(best, std::fabs(y - cy) / half);
        }
        if (best >= 1) return {{}, 0};
        along = 1 - 0.7 * smoothstep(64, 80, y);
        double t = clamp01((y - wtop) / (86 - wtop));
        Rgb sky = mix(Rgb{0.22, 0.24, 0.48}, Rgb{1.0, 0.84, 0.62}, smoothstep(0.1, 1.0, t));
        Rgb iron = Rgb{0.055, 0.045, 0.045} * (0.8 + 0.4 * fbm2(x * 1.3, y * 1.3, 2, 83));
        double rim = std::exp(-(1 - best) / (boss ? 0.12 : 0.2));
        return {iron + sky * (0.55 * rim * along) + Rgb{0.05, 0.04, 0.035} * (1 - best), 1};
      },
      int(wx0), int(wtop), int(wx1) + 1, int(wbot) + 1);
  // The dressed stones round the opening: voussoirs on the arch, long
  // and short blocks up the jambs, each its own tone, their inner arris
  // catching the glow of the sky.
  {
    const double r = (wx1 - wx0) / 2, band = 2.2;
    auto stone = [&](int k) {
      double t = hash01(k, 3, 57);
      return Rgb{0.46 + 0.1 * t, 0.41 + 0.08 * t, 0.34 + 0.06 * t};
    };
    const int n_arch = 11;
    for (int k = 0; k < n_arch; ++k) {
      double a0 = M_PI + k * M_PI / n_arch, a1 = a0 + M_PI / n_arch;
      cairo_new_path(cr);
      cairo_arc(cr, W / 2, spring, r + band, a0, a1);
      cairo_arc_negative(cr, W / 2, spring, r - 0.4, a1, a0);
      cairo_close_path(cr);
      set_rgb(cr, stone(k));
      cairo_fill_preserve(cr);
      set_rgb(cr, {0.14, 0.12, 0.10});
      cairo_set_line_width(cr, 0.35);
      cairo_stroke(cr);
    }
    int k = n_arch;
    for (double x : {wx0, wx1}) {
      double side = x < W / 2 ? -1 : 1;
      for (double y = spring, h = 7.5; y < wbot; y += h, h = h > 6 ? 5.2 : 7.5, ++k) {
        double hh = std::min(h, wbot - y), wide = (k % 2) ? band + 1.2 : band;
        double xa = side < 0 ? x - wide : x - 0.4, xb = side < 0 ? x + 0.4 : x + wide;
        cairo_rectangle(cr, xa, y, xb - xa, hh);
        set_rgb(cr, stone(k));
        cairo_fill_preserve(cr);
        set_rgb(cr, {0.14, 0.12, 0.10});
        cairo_set_line_width(cr, 0.35);
        cairo_stroke(cr);
      }
    }
    opening();
    set_rgb(cr, {0.95, 0.76, 0.58}, 0.45);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    opening();
    set_rgb(cr, {0.10, 0.08, 0.07}, 0.8);
    cairo_set_line_width(cr, 0.25);
    cairo_stroke(cr);
  }
  // The sill: its top seen a little from above, warm with the evening
  // light through the bars, the front face in shade; a shadow under it on
  // the wall, and the chalice's own shadow on its top.
  set_rgb(cr, {0.08, 0.07, 0.06}, 0.5);
  cairo_rectangle(cr, wx0 - 4.5, wbot + 6.5, wx1 - wx0 + 9, 1.5);
  cairo_fill(cr);
  cairo_rectangle(cr, wx0 - 5, wbot, wx1 - wx0 + 10, 3);
  cairo_pattern_t* top_face = cairo_pattern_create_linear(wx0, 0, wx1, 0);
  cairo_pattern_add_color_stop_rgb(top_face, 0, 0.50, 0.44, 0.38);
  cairo_pattern_add_color_stop_rgb(top_face, 0.55, 0.72, 0.60, 0.46);
  cairo_pattern_add_color_stop_rgb(top_face, 1, 0.54, 0.46, 0.38);
  cairo_set_source(cr, top_face);
  cairo_fill(cr);
  cairo_pattern_destroy(top_face);
  // The low sun behind throws the uprights' shadows forward across the
  // sill, spreading a little as they come towards us.
  for (double x : uprights) {
    double spread = (x - W / 2) * 0.12;
    cairo_move_to(cr, x - 1.0, wbot);
    cairo_line_to(cr, x + 1.0, wbot);
    cairo_line_to(cr, x + 1.3 + spread, wbot + 2.6);
    cairo_line_to(cr, x - 1.3 + spread, wbot + 2.6);
    cairo_close_path(cr);
  }
  set_rgb(cr, {0.12, 0.10, 0.09}, 0.45);
  cairo_fill(cr);
  set_rgb(cr, {0.86, 0.74, 0.56}, 0.8);
  cairo_rectangle(cr, wx0 - 5, wbot + 2.6, wx1 - wx0 + 10, 0.5);  // the lit front edge
  cairo_fill(cr);
  cairo_rectangle(cr, wx0 - 5, wbot + 3.1, wx1 - wx0 + 10, 3.4);
  cairo_pattern_t* front = cairo_pattern_create_linear(0, wbot + 3, 0, wbot + 6.5);
  cairo_pattern_add_color_stop_rgb(front, 0, 0.40, 0.35, 0.30);
  cairo_pattern_add_color_stop_rgb(front, 1, 0.24, 0.21, 0.18);
  cairo_set_source(cr, front);
  cairo_fill(cr);
  cairo_pattern_destroy(front);
  cairo_save(cr);
  cairo_translate(cr, W / 2 - 2, wbot + 1.2);
  cairo_scale(cr, 1, 0.22);
  cairo_pattern_t* cast = cairo_pattern_create_radial(0, 0, 2, 0, 0, 11);
  cairo_pattern_add_color_stop_rgba(cast, 0, 0.12, 0.09, 0.07, 0.6);
  cairo_pattern_add_color_stop_rgba(cast, 1, 0.12, 0.09, 0.07, 0);
  cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
  cairo_set_source(cr, cast);
  cairo_fill(cr);
  cairo_pattern_destroy(cast);
  cairo_restore(cr);
  // The chalice stands against the light: its front mirrors the dim room
  // and the sill, and only where its surface turns away from us does it
  // catch the glowing sky behind, so it shows dark gold with bright edges.
  ChaliceView cup{W / 2, 70, 22, 28, 0.18};
  cup.wine = {0.16, 0.015, 0.025};
  cup.lx = -0.5, cup.ly = -0.4, cup.lz = 0.77, cup.key = {0.26, 0.21, 0.17};
  altar_chalice(c, cup, [](double, double y, double z) {
    Rgb sky = y < 0 ? mix(Rgb{1.05, 0.82, 0.58}, Rgb{0.26, 0.28, 0.55}, smoothstep(0.0, 0.7, -y))
                    : mix(Rgb{0.95, 0.70, 0.50}, Rgb{0.10, 0.07, 0.08}, smoothstep(0.02, 0.2, y));
    Rgb room = mix(Rgb{0.24, 0.19, 0.15}, Rgb{0.60, 0.50, 0.38}, smoothstep(0.3, 0.8, y));
    return mix(room, sky, smoothstep(0.15, -0.35, z));
  });
}

}  // namespace artgen
