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
  // Rough stone wall: courses of uneven height, blocks of uneven length,
  // each stone its own tone, its arrises chipped, set in pale lime mortar
  // sunk behind the faces. The evening light comes in through the window
  // and rakes across the wall, so each stone's edges facing the opening
  // catch it and the edges turned away fall into shade.
  std::vector<double> course_tops{double(kMargin) - 3};
  std::vector<std::vector<double>> joints;
  {
    Rng layout(55);
    while (course_tops.back() < H) course_tops.push_back(course_tops.back() + layout.range(6.5, 11.5));
    for (size_t row = 0; row + 1 < course_tops.size(); ++row) {
      std::vector<double> xs{-layout.range(0, 12)};
      while (xs.back() < W) xs.push_back(xs.back() + layout.range(8, 22));
      joints.push_back(xs);
    }
  }
  const double light_x = W / 2, light_y = 55;
  c.paint(
      2,
      [&](double x, double y) -> Rgba {
        size_t row = 0;
        while (row + 2 < course_tops.size() && course_tops[row + 1] <= y) ++row;
        const std::vector<double>& xs = joints[row];
        size_t k = 1;
        while (k + 1 < xs.size() && xs[k] <= x) ++k;
        double x0 = xs[k - 1], x1 = xs[k], y0 = course_tops[row], y1 = course_tops[row + 1];
        // Each stone hewn to its own shape: its four sides set in by
        // different amounts at each end, so its top and bottom slope a
        // little and the mortar joints open and close; its corners
        // knocked round.
        const int sid = int(row) * 31 + int(k);
        auto in = [&](int n) { return 0.5 * hash01(sid, n, 51); };
        auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
        const double along = clamp01((x - x0) / std::max(1.0, x1 - x0)), down = clamp01((y - y0) / std::max(1.0, y1 - y0));
        double chip = 0.35 * fbm2(x * 1.1, y * 1.1, 2, 12) + 0.45 * smoothstep(0.3, 0.7, fbm2(x * 0.5, y * 0.5, 2, 13));
        double dl = x - x0 - chip - lerp(in(0), in(1), down), dr = x1 - x - chip - lerp(in(2), in(3), down);
        double dt = y - y0 - chip - lerp(in(4), in(5), along), db = y1 - y - chip - lerp(in(6), in(7), along);
        double edge = std::min({dl, dr, dt, db});
        const double corner = 0.8 + 1.4 * hash01(sid, 8, 51);
        for (double a : {dl, dr})
          for (double b : {dt, db})
            if (a < corner && b < corner) edge = std::min(edge, corner - std::hypot(corner - a, corner - b));
        double id = hash01(int(x0 * 7), int(row), 5);
        // Each block its own stone: lighter or darker, warmer or greyer,
        // its grain its own (the noise shifted per stone), weathered in
        // its own way: rain-darkened from below, a crust of lichen, or
        // pitted all over.
        const double gx = 37.0 * hash01(sid, 9, 51), gy = 29.0 * hash01(sid, 10, 51);
        const double grain = 0.4 + 0.9 * hash01(sid, 11, 51);
        double tone = 0.17 + 0.15 * id + 0.05 * fbm2((x + gx) * 0.3, (y + gy) * 0.3, 3, 6) +
                      0.03 * ridged2((x + gx) * 0.9 * grain, (y + gy) * 0.9, 2, 7) + 0.025 * fbm2(x * 2.2, y * 2.2, 2, 9);
        double warm = hash01(int(x0 * 3), int(row), 10);
        Rgb stone = mix(Rgb{tone * 0.92, tone * 0.96, tone}, Rgb{tone * 1.08, tone * 0.95, tone * 0.76}, warm);
        const double weather = hash01(sid, 12, 51);
        if (weather < 0.3) {
          stone = stone * (1 - 0.25 * smoothstep(0.3, 1.0, down + 0.3 * fbm2((x + gx) * 0.4, y * 0.2, 2, 52)));
        } else if (weather < 0.5) {
          double lichen = smoothstep(0.25, 0.45, fbm2((x + gx) * 0.9, (y + gy) * 0.9, 3, 53));
          stone = mix(stone, Rgb{0.34, 0.33, 0.24} * (0.6 + tone), 0.5 * lichen);
        }
        const double pits = weather > 0.8 ? 0.88 : 0.94;
        if (hash01(int(x * 2.5), int(y * 2.5), 11) > pits) stone = stone * 0.72;
        // The way to the window from here, in the wall's plane.
        double tx = light_x - x, ty = light_y - y, tl = std::hypot(tx, ty) + 1e-6;
        tx /= tl, ty /= tl;
        double near = 0.72 + 0.38 * std::exp(-std::pow((x - W / 2) / 46, 2) - std::pow((y - 75) / 60, 2));
        if (edge < 0.5) {
          // Mortar, pale but sunk: the stone above shades it.
          double m = 0.34 + 0.06 * fbm2(x * 1.5, y * 1.5, 2, 14);
          double under = db < dt ? 1.0 : 0.6;
          return {Rgb{m, m * 0.96, m * 0.88} * (near * under * 0.85), 1};
        }
        // The face bulges a little between its arrises; its worn edges
        // turn towards the light or away from it.
        double bevel = 1.6, ramp = 1 - smoothstep(0.5, bevel, edge);
        double ox = dl == edge ? -1 : dr == edge ? 1 : 0, oy = dt == edge ? -1 : db == edge ? 1 : 0;
        double facing = ox * tx + oy * ty;
        double relief = fbm2((x + gx) * 0.7, (y + gy) * 0.7, 2, 15) - fbm2((x + gx) * 0.7 - tx * 0.4, (y + gy) * 0.7 - ty * 0.4, 2, 15);
        double light = 0.32 * facing * ramp + 0.4 * relief - 0.06 * ramp;
        return {stone * near * (1 + light), 1};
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
  // A fine grain in the air's glow, so its long gradient does not fall
  // into contour bands in 256 colours (dithering the picture would spill
  // the sky's blue into the stone).
  c.filter([&](double x, double y, Rgb col) {
    if (!in_opening(x, y)) return col;
    return col * (1 + 0.05 * fbm2(x * 2.4, y * 2.4, 2, 97));
  });
  // The land in aerial perspective: the far ridge pale and blue-violet in
  // the haze of the glowing horizon, the city on it catching the last
  // light on its roofs and towers, and near at hand the dark, stony hill
  // of Golgotha with the cross on its crest.
  const double crest_x = 50.25, crest_y = 58.5;
  auto far_ridge = [&](double x) {
    return 74 - 5 * smoothstep(15, 67, x) + 1.1 * fbm2(x * 0.12, 2.0, 3, 85) - 1.2 * std::exp(-std::pow((x - 58) / 5, 2));
  };
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        if (!in_opening(x, y) || y < far_ridge(x)) return {{}, 0};
        double depth = smoothstep(0, 14, y - far_ridge(x));
        Rgb haze = mix(Rgb{0.62, 0.48, 0.56}, Rgb{0.40, 0.32, 0.44}, depth);
        // Fields and scrub on the far slope, barely told apart.
        haze = haze * (0.94 + 0.08 * fbm2(x * 0.25, y * 0.8, 3, 86));
        return {haze, 1};
      },
      int(wx0), 60, int(wx1) + 1, int(wbot));
  {
    // Far off on the ridge, the wall and towers of the city the hill
    // stands outside: (left, width, height above the wall, roof kind).
    enum Roof { kFlat, kCrenel, kGable, kDome, kSpire };
    struct Building {
      double x, w, h;
      Roof roof;
    };
    // Low houses with flat roofs and domes behind the wall, its square
    // towers crenellated, nothing taller than a tower.
    const Building city[] = {{16.0, 1.6, 2.2, kCrenel}, {17.8, 2.6, 0.9, kFlat},  {20.2, 2.4, 1.3, kDome},
                             {22.9, 1.5, 2.7, kCrenel}, {24.6, 3.0, 0.8, kFlat},  {26.2, 2.2, 1.7, kDome},
                             {28.7, 1.4, 2.3, kCrenel}, {30.3, 2.6, 0.7, kGable}, {33.0, 1.9, 1.1, kDome}};
    const double wall_top = 1.2;
    auto base = [&](double x) { return far_ridge(x) + 0.6; };
    auto shape = [&](const Building& b) {
      double top = base(b.x + b.w / 2) - wall_top - b.h;
      cairo_move_to(cr, b.x, base(b.x) + 1);
      cairo_line_to(cr, b.x, top);
      switch (b.roof) {
        case kCrenel:
          for (double cx = b.x; cx < b.x + b.w - 0.1; cx += 0.75) {
            cairo_line_to(cr, cx, top - 0.5);
            cairo_line_to(cr, cx + 0.4, top - 0.5);
            cairo_line_to(cr, cx + 0.4, top);
            cairo_line_to(cr, std::min(cx + 0.75, b.x + b.w), top);
          }
          break;
        case kGable: cairo_line_to(cr, b.x + b.w / 2, top - 0.9); break;
        case kDome: cairo_arc(cr, b.x + b.w / 2, top, b.w / 2, M_PI, 2 * M_PI); break;
        case kSpire: cairo_line_to(cr, b.x + b.w / 2, top - 2.2); break;
        case kFlat: break;
      }
      cairo_line_to(cr, b.x + b.w, top);
      cairo_line_to(cr, b.x + b.w, base(b.x + b.w) + 1);
      cairo_close_path(cr);
    };
    // The city wall first, low and crenellated, then the buildings.
    cairo_move_to(cr, 15.5, base(15.5) + 1);
    for (double x = 15.5; x <= 35.5; x += 0.5)
      cairo_line_to(cr, x, base(x) - wall_top - (std::fmod(x, 1.0) < 0.5 ? 0.35 : 0));
    cairo_line_to(cr, 35.5, base(35.5) + 1);
    cairo_close_path(cr);
    for (const Building& b : city) shape(b);
    // Far off, the haze between lifts the city's shade towards the sky's.
    set_rgb(cr, {0.50, 0.38, 0.46});
    cairo_fill(cr);
    // The wall's walk catches the last light along its top.
    cairo_move_to(cr, 15.5, base(15.5) - wall_top - 0.1);
    for (double x = 15.5; x <= 35.5; x += 0.5) cairo_line_to(cr, x, base(x) - wall_top - 0.1);
    set_rgb(cr, {1.0, 0.80, 0.58}, 0.55);
    cairo_set_line_width(cr, 0.28);
    cairo_stroke(cr);
    // The sun behind and to the right rims their tops and the sides
    // turned to it; a few windows already lit.
    for (const Building& b : city) {
      double top = base(b.x + b.w / 2) - wall_top - b.h;
      set_rgb(cr, {1.0, 0.76, 0.52}, 0.75);
      cairo_rectangle(cr, b.x + b.w - 0.35, top, 0.35, b.h);
      cairo_rectangle(cr, b.x, top, b.w, 0.25);
      cairo_fill(cr);
      // A few windows already lit with lamps, small and warm.
      for (int k = 0; k < 3; ++k)
        if (hash01(int(b.x * 10), k, 87) > 0.55) {
          set_rgb(cr, {1.0, 0.70, 0.30}, 0.8);
          cairo_rectangle(cr, b.x + b.w * (0.15 + 0.3 * k), top + b.h * 0.35 + 0.5 * (k % 2), 0.3, 0.4);
          cairo_fill(cr);
        }
    }
  }
  // The hill: a rough, stony skyline rising to the crest where the cross
  // stands, smoother only right under its foot; rock and scree in the
  // dusk, its edge burning against the glow, darkest near at hand.
  std::vector<std::pair<double, double>> skyline;
  auto bezier = [](double t, double a, double b, double c2, double d) {
    double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c2 + t * t * t * d;
  };
  for (int half = 0; half < 2; ++half)
    for (double t = 0.0; t <= 1.0001; t += 0.01) {
      double x = half == 0 ? bezier(t, wx0 - 1, 30, 40, crest_x) : bezier(t, crest_x, 56, 60, wx1 + 1);
      double y = half == 0 ? bezier(t, 86, 82, crest_y + 3, crest_y) : bezier(t, crest_y, crest_y + 1.5, 69, 73);
      double rough = 1.1 * fbm2(x * 0.5, 3.3, 3, 84) * smoothstep(0.8, 3.0, std::fabs(x - crest_x));
      skyline.push_back({x, y + rough});
    }
  auto hill_top = [&](double x) {
    for (size_t k = 1; k < skyline.size(); ++k)
      if (skyline[k].first >= x) {
        auto [xa, ya] = skyline[k - 1];
        auto [xb, yb] = skyline[k];
        return xb > xa ? ya + (yb - ya) * (x - xa) / (xb - xa) : yb;
      }
    return skyline.back().second;
  };
  // The track's line: switchbacks rounded off by corner cutting.
  std::vector<std::pair<double, double>> track = {{71, 99}, {61, 91}, {66, 84}, {57, 77}, {61, 71.5}, {53, 63.5}};
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<std::pair<double, double>> smooth = {track.front()};
    for (size_t k = 0; k + 1 < track.size(); ++k) {
      auto [ax, ay] = track[k];
      auto [bx, by] = track[k + 1];
      smooth.push_back({0.75 * ax + 0.25 * bx, 0.75 * ay + 0.25 * by});
      smooth.push_back({0.25 * ax + 0.75 * bx, 0.25 * ay + 0.75 * by});
    }
    smooth.push_back(track.back());
    track = smooth;
  }
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        double top = hill_top(x);
        if (!in_opening(x, y) || y < top) return {{}, 0};
        double below = y - top, near = smoothstep(62, 96, y);
        Rgb col = mix(Rgb{0.16, 0.10, 0.11}, Rgb{0.055, 0.04, 0.045}, near);
        // The hill is backlit, so its face is in shadow and only what
        // turns up to the sky catches a little of it: ledges of bedded
        // rock stepping across the slope, each with a pale top and a dark
        // drop under it, broken off here and there, and boulders lying on
        // the scree with their crowns lit.
        Rgb skylight{0.50, 0.36, 0.42};
        double h = y + 4.5 * fbm2(x * 0.07, y * 0.09, 3, 88) + 1.2 * fbm2(x * 0.3, y * 0.3, 2, 96) - 0.12 * (x - crest_x);
        double step = h / 3.1, f = step - std::floor(step);
        double present = smoothstep(0.0, 0.35, fbm2(x * 0.16, std::floor(step) * 1.7, 2, 89));
        double ledge_top = (1 - smoothstep(0.0, 0.22, f)) * present, ledge_drop = smoothstep(0.75, 1.0, f) * present;
        col = col * (1 - 0.35 * ledge_drop) + skylight * (0.45 * ledge_top * (1 - 0.7 * near));
        // Boulders: one or none in each cell of a loose grid.
        double gx = x / 4.2, gy = y / 3.0;
        for (int cy = int(std::floor(gy)) - 1; cy <= int(std::floor(gy)) + 1; ++cy)
          for (int cx = int(std::floor(gx)) - 1; cx <= int(std::floor(gx)) + 1; ++cx) {
            if (hash01(cx, cy, 90) < 0.8) continue;
            double bx = (cx + hash01(cx, cy, 91)) * 4.2, by = (cy + hash01(cx, cy, 92)) * 3.0, br = 0.7 + 0.9 * hash01(cx, cy, 93);
            double u = (x - bx) / br, v = (y - by) / (br * 0.7);
            double r2 = u * u + v * v;
            if (r2 < 1) {
              double crown = clamp01(-v * 0.8 - u * 0.2 + 0.1);
              col = mix(col, Rgb{0.09, 0.06, 0.07} * (1 - 0.4 * near), 0.8) + skylight * (0.55 * crown * (1 - 0.7 * near));
            } else if (r2 < 1.8 && v > 0) {
              col = col * (1 - 0.3 * (1.8 - r2));  // its shadow on the scree below
            }
          }
        col = col * (0.94 + 0.1 * fbm2(x * 0.9, y * 0.9, 2, 94));  // grit
        // A nearer shoulder of the hill runs down to the left in front of
        // the rest, its own crest rimmed faintly and its face darker.
        // Nearer spurs of the hill stand in front of its upper slopes, so
        // the mass reads as ridges one behind another: the upper slopes
        // paler in the dusk haze, each spur's crest rimmed faintly, its
        // face darker.
        double spur = top + 2.6 + 0.3 * std::fabs(x - crest_x) + 1.3 * fbm2(x * 0.25, 7.7, 2, 99);
        if (y < spur) {
          col = col + Rgb{0.30, 0.20, 0.24} * (0.35 * (1 - near));
        } else {
          col = col * 0.8 + Rgb{0.85, 0.52, 0.38} * (0.45 * std::exp(-(y - spur) / 0.5) * (1 - 0.5 * near));
        }
        // A worn track climbing the right flank to the crosses in
        // switchbacks, its dust paler than the rock, narrowing uphill
        // and fading into the haze.
        {
          double d = 1e9;
          for (size_t k = 0; k + 1 < track.size(); ++k) {
            auto [ax, ay] = track[k];
            double dx = track[k + 1].first - ax, dy = track[k + 1].second - ay;
            double s = clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy + 1e-9));
            d = std::min(d, std::hypot(x - ax - s * dx, y - ay - s * dy));
          }
          double width = 0.28 + 0.025 * (y - 63);
          double worn = 0.55 * (1 - smoothstep(width * 0.5, width, d)) * (0.8 + 0.3 * fbm2(x * 1.3, y * 1.3, 2, 98));
          col = mix(col, Rgb{0.33, 0.23, 0.24} * (1 - 0.3 * near), clamp01(worn));
        }
        // The last of the glow wrapping round the skyline, brightest where
        // the sun has gone down behind the crest.
        double sun = 0.55 + 0.6 * std::exp(-std::pow((x - 50) / 12, 2));
        col = col + Rgb{0.85, 0.52, 0.34} * (0.42 * sun * std::exp(-below / 0.5));
        return {col, 1};
      },
      int(wx0), int(crest_y) - 2, int(wx1) + 1, int(wbot) + 1);
  // A few small olive trees on the slopes, dark against the glow: a short
  // crooked trunk under one broad, ragged crown, rimmed only on the side
  // turned to the sun behind the crest. None stands near the crosses, so
  // nothing on the skyline reads as a fourth one.
  {
    struct Tree {
      double x, trunk, crown, lean;
    };
    const Tree trees[] = {{22.5, 2.8, 2.3, 0.4}, {29.5, 2.3, 1.8, -0.35}, {65.0, 2.4, 1.9, 0.3}};
    for (const Tree& t : trees) {
      const double foot = hill_top(t.x) + 0.8, top = foot - t.trunk;
      const double cx = t.x + t.lean, cy = top - 0.55 * t.crown;
      const double sdx = 50.0 - cx, sdy = 64.0 - cy, sl = std::hypot(sdx, sdy);
      auto in_crown = [&](double x, double y) {
        // A wide, flattened mass of two or three leaf clumps, its edge
        // broken by noise so it reads as foliage, not a disc.
        double crown = -1;
        const double clumps[3][3] = {{0, 0, 1}, {-0.75, 0.25, 0.6}, {0.7, -0.35, 0.65}};
        for (auto& k : clumps) {
          double u = (x - cx - k[0] * t.crown) / (1.2 * k[2] * t.crown), v = (y - cy - k[1] * t.crown) / (0.8 * k[2] * t.crown);
          crown = std::max(crown, 1 - (u * u + v * v));
        }
        return crown + 0.5 * fbm2(x * 1.7, y * 1.7, 2, 97 + int(t.x)) > 0;
      };
      auto in_tree = [&](double x, double y) {
        if (in_crown(x, y)) return true;
        // The trunk, leaning and thinning from the ground up into the crown.
        double f = clamp01((foot - y) / (foot - cy));
        double axis = t.x + (cx - t.x) * f * f;
        return y <= foot && y >= cy && std::fabs(x - axis) < 0.32 - 0.12 * f;
      };
      c.paint(
          4,
          [&](double x, double y) -> Rgba {
            if (!in_opening(x, y) || !in_tree(x, y)) return {{}, 0};
            Rgb col{0.07, 0.05, 0.055};
            // Lit where a step towards the sun leaves the tree.
            double ox = 0.5 * sdx / sl, oy = 0.5 * sdy / sl;
            if (!in_crown(x, y)) return {col, 1};  // the trunk stays dark
            if (!in_tree(x + ox, y + oy)) col = mix(col, Rgb{1.0, 0.68, 0.45}, 0.75);
            else if (!in_tree(x + 2 * ox, y + 2 * oy)) col = mix(col, Rgb{0.6, 0.38, 0.32}, 0.25);
            return {col, 1};
          },
          int(cx - 2.5 * t.crown), int(cy - 2 * t.crown), int(cx + 2.5 * t.crown) + 2, int(foot) + 2);
    }
  }
  // The three crosses, rough-hewn beams: each upright tapering a little
  // and leaning off true, its crossbar not quite level, the middle one
  // with the title board at its head; the glow behind rims every edge,
  // most the edges turned down to the horizon's light.
  auto cross = [&](double cx, double foot, double height, double span, double beam, double lean, double tilt, bool title) {
    const double top = foot - height, bar = top + 0.2 * height;
    auto upright = [&](double y) { return cx + lean * (foot - y); };
    cairo_new_path(cr);
    cairo_move_to(cr, upright(foot) - 0.55 * beam, foot);
    cairo_line_to(cr, upright(top) - 0.45 * beam, top);
    cairo_line_to(cr, upright(top) + 0.45 * beam, top);
    cairo_line_to(cr, upright(foot) + 0.55 * beam, foot);
    cairo_close_path(cr);
    double bx = upright(bar), bh = 0.8 * beam;
    cairo_move_to(cr, bx - span / 2, bar - tilt);
    cairo_line_to(cr, bx + span / 2, bar + tilt);
    cairo_line_to(cr, bx + span / 2, bar + tilt + bh);
    cairo_line_to(cr, bx - span / 2, bar - tilt + bh);
    cairo_close_path(cr);
    if (title) cairo_rectangle(cr, upright(top) - 0.75 * beam, top + 0.5 * beam, 1.5 * beam, 0.55 * beam);
    cairo_path_t* shape = cairo_copy_path(cr);
    set_rgb(cr, {1.0, 0.80, 0.55}, 0.35);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
    cairo_append_path(cr, shape);
    set_rgb(cr, {0.10, 0.07, 0.08});
    cairo_fill(cr);
    // The lower edges, facing the glow, catch a brighter rim.
    cairo_move_to(cr, bx - span / 2 + 0.2, bar - tilt + bh);
    cairo_line_to(cr, bx + span / 2 - 0.2, bar + tilt + bh);
    set_rgb(cr, {1.0, 0.84, 0.6}, 0.5);
    cairo_set_line_width(cr, 0.18);
    cairo_stroke(cr);
    cairo_path_destroy(shape);
  };
  cross(39.5, hill_top(39.5) + 0.4, 8.5, 4.4, 0.95, 0.012, 0.12, false);
  cross(60.0, hill_top(60.0) + 0.4, 8.4, 4.2, 0.9, -0.015, -0.1, false);
  cross(crest_x, crest_y + 0.5, crest_y + 0.5 - 43, 6.4, 1.5, 0.006, 0.06, true);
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
        // |u| across the nearest bar, where the bar's front lies (signed,
        // towards the upper left), and the hammered texture along it.
        double best = 2, front = 0, hammer = 0;
        bool boss = false;
        for (size_t k = 0; k < uprights.size(); ++k) {
          double cx = uprights[k] + 0.12 * std::sin(y * 0.17 + 1.3 * k), half = 1.0 + 0.08 * fbm2(k * 3.1, y * 0.15, 2, 81);
          double u = (x - cx) / half;
          if (std::fabs(u) < best) best = std::fabs(u), front = u, hammer = fbm2(k * 5.0, y * 0.9, 2, 91);
          for (double ry : rails) {
            double bx = (x - cx) / 1.85, by = (y - ry) / 1.75;
            if (bx * bx + by * by < 1) {
              boss = true, best = std::min(best, std::hypot(bx, by));
              front = std::hypot(bx + 0.35, by + 0.35) - 0.45, hammer = 0.3;
            }
          }
        }
        for (size_t k = 0; k < rails.size(); ++k) {
          double cy = rails[k] + 0.15 * std::sin(x * 0.21 + 2.1 * k), half = 0.95 + 0.08 * fbm2(x * 0.15, k * 2.7, 2, 82);
          double u = (y - cy) / half;
          if (std::fabs(u) < best && !boss) best = std::fabs(u), front = u, hammer = fbm2(x * 0.9, k * 5.0, 2, 92);
        }
        if (best >= 1) return {{}, 0};
        double along = 1 - 0.7 * smoothstep(64, 80, y);
        double t = clamp01((y - wtop) / (86 - wtop));
        Rgb sky = mix(Rgb{0.22, 0.24, 0.48}, Rgb{1.0, 0.84, 0.62}, smoothstep(0.1, 1.0, t));
        Rgb iron = Rgb{0.055, 0.045, 0.045} * (0.8 + 0.4 * fbm2(x * 1.3, y * 1.3, 2, 83));
        double rim = std::exp(-(1 - best) / (boss ? 0.12 : 0.2));
        // The round iron's sheen: a narrow streak where its front turns up
        // to the room's light, broken by the hammer's facets.
        double streak = std::exp(-std::pow((front + 0.42) / 0.16, 2)) * (0.55 + 0.6 * smoothstep(-0.3, 0.4, hammer));
        if (boss) streak = std::exp(-std::pow((front + 0.3) / 0.18, 2));
        return {iron + sky * (0.55 * rim * along) + Rgb{0.05, 0.04, 0.035} * (1 - best) + Rgb{0.42, 0.34, 0.27} * (0.55 * streak),
                1};
      },
      int(wx0), int(wtop), int(wx1) + 1, int(wbot) + 1);
  // The dressed stones round the opening: voussoirs on the arch, long
  // and short blocks up the jambs, each its own tone, their inner arris
  // catching the glow of the sky.
  {
    const double r = (wx1 - wx0) / 2, band = 2.2;
    auto stone = [&](int k) {
      double t = hash01(k, 3, 57);
      return Rgb{0.40 + 0.12 * t, 0.36 + 0.09 * t, 0.30 + 0.06 * t};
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
    struct Block {
      double x0, y0, x1, y1, side;
    };
    std::vector<Block> jamb;
    for (double x : {wx0, wx1}) {
      double side = x < W / 2 ? -1 : 1;
      for (double y = spring, h = 7.5; y < wbot; y += h, h = h > 6 ? 5.2 : 7.5, ++k) {
        double hh = std::min(h, wbot - y), wide = (k % 2) ? band + 1.2 : band;
        double xa = side < 0 ? x - wide : x - 0.4, xb = side < 0 ? x + 0.4 : x + wide;
        cairo_rectangle(cr, xa, y, xb - xa, hh);
        jamb.push_back({xa, y, xb, y + hh, side});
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
    // The dressed stone is the same rock as the wall, only tooled finer:
    // give it grain, weathering in patches and small knocks on its faces,
    // and let it darken away from the opening's glow.
    auto dressed = [&](double x, double y) {
      if (y < spring) {
        double d = std::hypot(x - W / 2, y - spring);
        return d > r - 0.4 && d < r + band + 0.2;
      }
      return y < wbot && ((x > wx0 - band - 1.4 && x < wx0 + 0.4) || (x > wx1 - 0.4 && x < wx1 + band + 1.4));
    };
    c.filter(
        [&](double x, double y, Rgb col) {
          if (!dressed(x, y)) return col;
          double from_edge = y < spring ? std::hypot(x - W / 2, y - spring) - r : std::min(std::fabs(x - wx0), std::fabs(x - wx1));
          double grain = 0.1 * fbm2(x * 0.9, y * 0.9, 3, 93) + 0.07 * fbm2(x * 0.2, y * 0.2, 2, 94);
          double knock = hash01(int(x * 2.2), int(y * 2.2), 95) > 0.95 ? -0.15 : 0;
          // Each block's arrises worn round: the one on the opening's side
          // takes the evening light, the far one and the underside fall
          // into shade.
          double towards = 0, away = 0, under = 0;
          if (y < spring) {
            double d = std::hypot(x - W / 2, y - spring), a = std::atan2(y - spring, x - W / 2) + M_PI;
            double seg = M_PI / n_arch, in_seg = std::fmod(a, seg);
            towards = d - (r - 0.4), away = r + band - d, under = std::min(in_seg, seg - in_seg) * d;
          } else {
            for (const Block& b : jamb)
              if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) {
                towards = b.side < 0 ? b.x1 - x : x - b.x0, away = b.side < 0 ? x - b.x0 : b.x1 - x;
                under = std::min(b.y1 - y, 1.5 * (y - b.y0));
              }
          }
          double bevel = 0.22 * (1 - smoothstep(0.1, 0.9, towards)) - 0.2 * (1 - smoothstep(0.1, 0.8, away)) -
                         0.15 * (1 - smoothstep(0.1, 0.7, under));
          knock += bevel;
          return col * ((0.93 + grain + knock) * (1 - 0.1 * smoothstep(0, 3, from_edge)) * (0.85 + 0.15 * (1 - smoothstep(60, 100, y))));
        },
        int(wx0 - band - 2), int(wtop - band - 1), int(wx1 + band + 3), int(wbot));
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
  // The sill's stone, worn smooth on top but still grained and pitted.
  c.filter(
      [&](double x, double y, Rgb col) {
        double grain = 0.08 * fbm2(x * 0.8, y * 1.6, 3, 96) + 0.05 * fbm2(x * 0.15, y * 0.3, 2, 97);
        double pit = hash01(int(x * 2.5), int(y * 2.5), 98) > 0.96 ? -0.12 : 0;
        return col * (0.95 + grain + pit);
      },
      int(wx0 - 5), int(wbot), int(wx1 + 6), int(wbot + 6.5));
  // The chalice stands against the light: its front mirrors the dim room
  // and the sill, and only where its surface turns away from us does it
  // catch the glowing sky behind, so it shows dark gold with bright edges.
  // Seen from a little above, as a cup standing on a sill below the eye,
  // so its rim opens into an ellipse over the wine.
  ChaliceView cup{W / 2, 70, 18, 28, 0.34};
  cup.wine = {0.16, 0.015, 0.025};
  cup.engraved = 1, cup.wine_sheen = 2.2;  // the window's glow lies on the wine
  cup.lx = -0.5, cup.ly = -0.4, cup.lz = 0.77, cup.key = {0.26, 0.21, 0.17};
  altar_chalice(c, cup, [](double, double y, double z) {
    Rgb sky = y < 0 ? mix(Rgb{1.05, 0.82, 0.58}, Rgb{0.26, 0.28, 0.55}, smoothstep(0.0, 0.7, -y))
                    : mix(Rgb{0.95, 0.70, 0.50}, Rgb{0.10, 0.07, 0.08}, smoothstep(0.02, 0.2, y));
    Rgb room = mix(Rgb{0.24, 0.19, 0.15}, Rgb{0.60, 0.50, 0.38}, smoothstep(0.3, 0.8, y));
    return mix(room, sky, smoothstep(0.15, -0.35, z));
  });
}

}  // namespace artgen
