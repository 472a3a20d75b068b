// Still lifes of holy things: bread before an open book, a chalice on the
// sill of a barred window with a cross on the hill beyond, an open scroll.
#include <cmath>
#include <tuple>
#include <vector>

#include "book_hand.hpp"
#include "figure.hpp"
#include "noise.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

void gilt_frame(Canvas& c, double inset, double width) {
  cairo_t* cr = c.cr();
  double W = c.width(), H = c.height();
  cairo_rectangle(cr, inset, inset, W - 2 * inset, H - 2 * inset);
  cairo_rectangle(cr, inset + width, inset + width, W - 2 * (inset + width), H - 2 * (inset + width));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set_metal_gold(cr, inset, W - inset);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  set_rgb(cr, {0.3, 0.15, 0.05});
  cairo_set_line_width(cr, 0.8);
  cairo_rectangle(cr, inset + width - 0.4, inset + width - 0.4, W - 2 * (inset + width) + 0.8,
                  H - 2 * (inset + width) + 0.8);
  cairo_stroke(cr);
}

// A page from the spine to its outer edge, which runs from outer_top to
// outer_bottom: narrower at the top, as the book leans back on its stand.
void page(cairo_t* cr, double spine_x, double top, double bottom, double outer_top, double outer_bottom, double sag) {
  cairo_move_to(cr, spine_x, top + sag);
  cairo_curve_to(cr, spine_x + (outer_top - spine_x) * 0.3, top - sag * 0.3, spine_x + (outer_top - spine_x) * 0.7, top,
                 outer_top, top + 1);
  cairo_line_to(cr, outer_bottom, bottom);
  cairo_curve_to(cr, spine_x + (outer_bottom - spine_x) * 0.7, bottom - 1, spine_x + (outer_bottom - spine_x) * 0.3,
                 bottom - sag * 0.3, spine_x, bottom + sag * 0.4);
  cairo_close_path(cr);
}

}  // namespace

void draw_bread_book(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(2002);
  // Dark warm room, candle-lit from the upper left.
  c.paint(
      1,
      [&](double x, double y) -> Rgba {
        double g = std::exp(-std::pow(std::hypot(x - 25, y - 20) / 70, 2));
        Rgb col = mix(Rgb{0.06, 0.04, 0.03}, Rgb{0.32, 0.22, 0.12}, g);
        return {col * (0.9 + 0.15 * fbm2(x * 0.1, y * 0.1, 3, 3)), 1};
      },
      kMargin, kMargin, int(W) - kMargin, int(H) - kMargin);
  // Table with a white cloth.
  cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 62, 0, H);
  cairo_pattern_add_color_stop_rgb(cloth, 0, 0.92, 0.90, 0.84);
  cairo_pattern_add_color_stop_rgb(cloth, 1, 0.55, 0.52, 0.48);
  cairo_rectangle(cr, kMargin, 64, W - 2 * kMargin, H - 64 - kMargin);
  cairo_set_source(cr, cloth);
  cairo_fill(cr);
  cairo_pattern_destroy(cloth);
  set_rgb(cr, {0.7, 0.68, 0.62});
  cairo_set_line_width(cr, 0.6);
  for (double x : {14.0, 30.0, 54.0, 70.0}) {
    cairo_move_to(cr, x, 64);
    cairo_line_to(cr, x + (x - W / 2) * 0.3, H - kMargin);
  }
  cairo_stroke(cr);
  // The open book, leaning back on its stand: its far (top) edge
  // narrower than the near one.
  const double lean = 3.5;
  set_rgb(cr, {0.42, 0.12, 0.08});
  cairo_move_to(cr, 9 + lean, 16);
  cairo_line_to(cr, W - 9 - lean, 16);
  cairo_line_to(cr, W - 9, 59);
  cairo_line_to(cr, 9, 59);
  cairo_close_path(cr);
  cairo_fill(cr);
  set_rgb(cr, {0.80, 0.74, 0.58});
  page(cr, W / 2, 17, 57, 11 + lean, 11, 3);
  cairo_fill(cr);
  page(cr, W / 2, 17, 57, W - 11 - lean, W - 11, 3);
  cairo_fill(cr);
  set_rgb(cr, paint::kParchment);
  page(cr, W / 2, 18, 56, 12.5 + lean, 12.5, 3);
  cairo_fill(cr);
  page(cr, W / 2, 18, 56, W - 12.5 - lean, W - 12.5, 3);
  cairo_fill(cr);
  // Page edges seen below the leaves on the near side.
  set_rgb(cr, {0.66, 0.58, 0.42});
  cairo_set_line_width(cr, 0.3);
  for (int i = 1; i < 3; ++i) {
    page(cr, W / 2, 18, 56 + 0.5 * i, 12.5 + lean - 0.5 * i, 12.5 - 0.5 * i, 3);
    cairo_stroke(cr);
  }
  // The stand: a wooden ledge the book rests on, on a post down to the
  // table, so the book does not hang in the dark.
  set_rgb(cr, {0.20, 0.11, 0.05});
  cairo_rectangle(cr, W / 2 - 4, 60.5, 8, 3.5);
  cairo_fill(cr);
  cairo_pattern_t* ledge = cairo_pattern_create_linear(0, 58.2, 0, 61.2);
  cairo_pattern_add_color_stop_rgb(ledge, 0, 0.62, 0.38, 0.18);
  cairo_pattern_add_color_stop_rgb(ledge, 1, 0.30, 0.16, 0.07);
  cairo_rectangle(cr, 7, 58.2, W - 14, 3);
  cairo_set_source(cr, ledge);
  cairo_fill(cr);
  cairo_pattern_destroy(ledge);
  // Shadow in the gutter.
  cairo_pattern_t* gutter = cairo_pattern_create_linear(W / 2 - 6, 0, W / 2 + 6, 0);
  cairo_pattern_add_color_stop_rgba(gutter, 0, 0.4, 0.3, 0.2, 0);
  cairo_pattern_add_color_stop_rgba(gutter, 0.5, 0.4, 0.3, 0.2, 0.6);
  cairo_pattern_add_color_stop_rgba(gutter, 1, 0.4, 0.3, 0.2, 0);
  cairo_rectangle(cr, W / 2 - 6, 18, 12, 40);
  cairo_set_source(cr, gutter);
  cairo_fill(cr);
  cairo_pattern_destroy(gutter);
  // John 6 in two columns of textura, the first opened by a round red
  // Lombardic E two lines high.
  const Rgb ink{0.22, 0.15, 0.10};
  Scribe john(
      "go sum panis vitae: patres vestri manducaverunt in deserto manna et mortui "
      "sunt. hic est panis de caelo descendens: ut si quis ex ipso manducaverit non "
      "moriatur. ego sum panis vivus qui de caelo descendi. si quis manducaverit ex hoc "
      "pane vivet in aeternum: et panis quem ego dabo caro mea est pro mundi vita. dixit "
      "ergo eis iesus: ego sum panis vitae. qui venit ad me non esuriet: et qui credit "
      "in me non sitiet umquam.",
      1.3);
  // The outer margin follows the leaning edge of the page.
  auto margin = [&](double y) { return 15 + lean * (1 - (y - 18) / 38); };
  for (int row = 0; row < 9; ++row) {
    double y = 25.5 + row * 3.4;
    john.line(cr, row < 2 ? 21.5 : margin(y), W / 2 - 4, y, ink);
  }
  for (int row = 0; row < 9; ++row) {
    double y = 25.5 + row * 3.4;
    john.line(cr, W / 2 + 4, W - margin(y), y, ink, row == 8);
  }
  const double ex = 17.8, ey = 23.9;
  cairo_new_sub_path(cr);
  cairo_arc(cr, ex, ey, 3.0, 0.7, 2 * M_PI - 0.7);
  cairo_arc_negative(cr, ex + 0.7, ey, 1.7, 2 * M_PI - 0.8, 0.8);
  cairo_close_path(cr);
  cairo_rectangle(cr, ex - 1.2, ey - 0.35, 3.4, 0.7);
  set_rgb(cr, paint::kCinnabar);
  cairo_fill(cr);
  // Red ribbon marker from the gutter, falling over the foot of the
  // pages and ending in a forked tail above the cloth.
  cairo_move_to(cr, W / 2 - 0.7, 18);
  cairo_curve_to(cr, W / 2 + 0.5, 35, W / 2 - 1.5, 50, W / 2 + 3.5, 58.5);
  cairo_line_to(cr, W / 2 + 4.8, 62);
  cairo_line_to(cr, W / 2 + 4, 60.8);
  cairo_line_to(cr, W / 2 + 2.8, 62.3);
  cairo_line_to(cr, W / 2 + 2.2, 58.8);
  cairo_curve_to(cr, W / 2 - 2.8, 50, W / 2 - 0.8, 35, W / 2 - 2.1, 18);
  cairo_close_path(cr);
  set_rgb(cr, {0.75, 0.1, 0.1});
  cairo_fill(cr);
  // A round country loaf, a little left of the middle so the cut slice
  // lies beside it inside the frame: a domed crust baked darker at the
  // base, dusted with flour on top, its three slashes opened pale by the
  // oven and edged with a dark lip.
  const double lcx = 37, lbase = 91, lrx = 24.5, lry = 24;
  // A soft shadow on the cloth round the foot of the loaf.
  cairo_save(cr);
  cairo_translate(cr, lcx + 1, lbase + 0.5);
  cairo_scale(cr, 1, 0.2);
  cairo_pattern_t* under = cairo_pattern_create_radial(0, 0, 10, 0, 0, 29);
  cairo_pattern_add_color_stop_rgba(under, 0, 0.22, 0.18, 0.14, 0.65);
  cairo_pattern_add_color_stop_rgba(under, 1, 0.22, 0.18, 0.14, 0);
  cairo_arc(cr, 0, 0, 29, 0, 2 * M_PI);
  cairo_set_source(cr, under);
  cairo_fill(cr);
  cairo_pattern_destroy(under);
  cairo_restore(cr);
  struct Slash {
    double x0, y0, x1, y1, w;
  };
  const Slash slashes[] = {{19, 86, 31, 77.5, 1.5}, {27, 88.5, 45, 76.5, 1.8}, {40, 88.5, 54, 79.5, 1.5}};
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        // The dome seen from a little above: a half-ellipse on a flattened
        // foot, its rim uneven where the dough rose.
        double u = (x - lcx) / lrx, v = (lbase - y) / lry;
        double rim = 1 + 0.035 * fbm2(x * 0.3, y * 0.3, 2, 31);
        double foot = y > lbase - 3 ? 1 - 0.25 * (y - (lbase - 3)) / 3 : 1;
        double r = std::hypot(u, std::max(0.0, v) * 1.45 + std::min(0.0, v) * 6) / (rim * foot);
        if (r > 1 || y > lbase + 1.2) return {{}, 0};
        double nz = std::sqrt(std::max(0.0, 1 - r * r));
        double lit = clamp01(0.35 + 0.65 * (nz * 0.6 - u * 0.35 + v * 0.4));
        double grain = fbm2(x * 0.35, y * 0.35, 3, 32), crack = ridged2(x * 0.22, y * 0.3, 3, 33);
        Rgb crust = mix(Rgb{0.36, 0.17, 0.06}, Rgb{0.80, 0.50, 0.22}, lit);
        crust = mix(crust, Rgb{0.90, 0.66, 0.36}, 0.3 * smoothstep(0.5, 0.9, crack) * lit);
        crust = crust * (0.9 + 0.15 * grain);
        // Flour on the crown.
        double flour =
            smoothstep(0.35, 0.75, v + 0.3 * grain) * smoothstep(0.55, 0.8, hash01(int(x * 3), int(y * 3), 34));
        crust = mix(crust, Rgb{0.96, 0.92, 0.84}, 0.55 * flour);
        for (const Slash& sl : slashes) {
          double dx = sl.x1 - sl.x0, dy = sl.y1 - sl.y0, l2 = dx * dx + dy * dy;
          double t = std::clamp(((x - sl.x0) * dx + (y - sl.y0) * dy) / l2, 0.0, 1.0);
          double d = std::hypot(x - sl.x0 - t * dx, y - sl.y0 - t * dy);
          double w = sl.w * std::sin(M_PI * std::pow(t, 0.8)) * (1 + 0.15 * fbm2(x * 0.5, y * 0.5, 2, 35));
          // Which side of the cut: the upper lip has lifted into an ear
          // that throws a shadow into the opening; the lower side is torn.
          double side = (dx * (y - sl.y0) - dy * (x - sl.x0)) > 0 ? 1 : -1;
          if (d < w) {
            double k = d / std::max(w, 1e-6);
            double tear = fbm2(x * 1.3, y * 1.3, 3, 36);
            Rgb open = mix(Rgb{0.93, 0.78, 0.50}, Rgb{0.74, 0.48, 0.20}, clamp01(0.5 + 0.6 * tear));
            if (side < 0) open = open * (1 - 0.35 * (1 - k));  // in the ear's shadow
            crust = mix(open, Rgb{0.55, 0.30, 0.10}, k * k * k) * (0.85 + 0.2 * lit);
          } else if (side < 0 && d < w + 0.9) {
            // The ear: a dark baked lip with a bright ridge on its crest.
            double e = (d - w) / 0.9;
            crust = mix(Rgb{0.30, 0.13, 0.04}, Rgb{0.92, 0.66, 0.34},
                        smoothstep(0.2, 0.9, e) * (1 - smoothstep(0.9, 1.0, e)));
          } else if (d < w + 0.5) {
            crust = crust * 0.7;
          }
        }
        return {crust, 1};
      },
      10, 60, 64, 94);
  // A slice cut from it lying on the cloth: crumb face up, a rim of crust.
  cairo_pattern_t* shadow = cairo_pattern_create_radial(68, 93, 1, 68, 93, 10);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0.3, 0.28, 0.26, 0.5);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0.3, 0.28, 0.26, 0);
  ellipse(cr, 68, 93, 10, 3.5);
  cairo_set_source(cr, shadow);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);
  cairo_move_to(cr, 59.5, 92);
  cairo_curve_to(cr, 59, 86, 64, 82.5, 69, 82.5);
  cairo_curve_to(cr, 74, 82.5, 77.5, 87, 76.5, 92);
  cairo_curve_to(cr, 72, 94.5, 64, 94.5, 59.5, 92);
  cairo_close_path(cr);
  set_rgb(cr, {0.62, 0.34, 0.12});
  cairo_fill(cr);
  cairo_move_to(cr, 61, 91.2);
  cairo_curve_to(cr, 60.8, 86.5, 64.5, 84, 69, 84);
  cairo_curve_to(cr, 73.5, 84, 75.8, 87.5, 75.2, 91.2);
  cairo_curve_to(cr, 71, 93, 65, 93, 61, 91.2);
  cairo_close_path(cr);
  cairo_pattern_t* crumb = cairo_pattern_create_linear(0, 84, 0, 93);
  cairo_pattern_add_color_stop_rgb(crumb, 0, 0.98, 0.92, 0.76);
  cairo_pattern_add_color_stop_rgb(crumb, 1, 0.86, 0.76, 0.56);
  cairo_set_source(cr, crumb);
  cairo_fill(cr);
  cairo_pattern_destroy(crumb);
  // Holes in the crumb.
  set_rgb(cr, {0.78, 0.64, 0.42});
  for (int i = 0; i < 14; ++i) {
    double hx = rng.range(63, 73.5), hy = rng.range(86, 91.5);
    ellipse(cr, hx, hy, rng.range(0.3, 0.7), rng.range(0.25, 0.45));
    cairo_fill(cr);
  }
  gilt_frame(c, kMargin, 2.5);
}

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
        double tone =
            0.20 + 0.07 * id + 0.035 * fbm2(x * 0.35, y * 0.35, 3, 6) + 0.03 * ridged2(x * 0.9, y * 0.9, 2, 7);
        Rgb stone = Rgb{tone, tone * 0.93, tone * 0.84} * (0.95 + 0.1 * hash01(int(x0), row, 8));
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
  for (auto [x, y, rx, a] : {std::tuple{30.0, 40.0, 12.0, 0.35}, {54.0, 50.0, 14.0, 0.3}, {36.0, 62.0, 16.0, 0.25}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.16);
    cairo_pattern_t* cloud = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
    cairo_pattern_add_color_stop_rgba(cloud, 0, 0.98, 0.78, 0.66, a);
    cairo_pattern_add_color_stop_rgba(cloud, 1, 0.98, 0.78, 0.66, 0);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_set_source(cr, cloud);
    cairo_fill(cr);
    cairo_pattern_destroy(cloud);
    cairo_restore(cr);
  }
  // The hill of Golgotha rising to the right of the cup, its crest clear
  // above the rim, and the cross planted on the crest between two bars
  // of the grille, dark against the glow with a thin lit edge.
  const double crest_x = 50.25, crest_y = 58.5;
  set_rgb(cr, {0.10, 0.07, 0.08});
  cairo_move_to(cr, wx0, 84);
  cairo_curve_to(cr, 28, 80, 38, 66, crest_x - 3, crest_y + 0.6);
  cairo_curve_to(cr, crest_x - 1, crest_y - 0.2, crest_x + 1, crest_y - 0.2, crest_x + 3, crest_y + 0.6);
  cairo_curve_to(cr, 58, 64, 62, 70, wx1, 72);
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
  // The iron grille, with a little light on its edges.
  for (double x = wx0 + 9; x < wx1 - 4; x += 10.5) {
    set_rgb(cr, {0.06, 0.05, 0.05});
    cairo_rectangle(cr, x - 1.5, wtop, 3, wbot - wtop);
    cairo_fill(cr);
    set_rgb(cr, {0.45, 0.35, 0.3});
    cairo_rectangle(cr, x - 1.5, wtop, 0.7, wbot - wtop);
    cairo_fill(cr);
  }
  for (double y : {spring + 2, 66.0}) {
    set_rgb(cr, {0.06, 0.05, 0.05});
    cairo_rectangle(cr, wx0, y - 1.5, wx1 - wx0, 3);
    cairo_fill(cr);
    set_rgb(cr, {0.45, 0.35, 0.3});
    cairo_rectangle(cr, wx0, y - 1.5, wx1 - wx0, 0.7);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Stone jambs and arch moulding.
  opening();
  set_rgb(cr, {0.52, 0.46, 0.38});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  opening();
  set_rgb(cr, {0.12, 0.1, 0.08});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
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
  chalice(cr, W / 2, 70, 22, 28);
  // Candle-warm glint on the bowl.
  cairo_pattern_t* g = cairo_pattern_create_radial(W / 2 - 4, 75, 0, W / 2 - 4, 75, 5);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.9, 0);
  cairo_arc(cr, W / 2 - 4, 75, 5, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void draw_scroll(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width();
  const double top = 18, bot = 68, lx = 16, rx = W - 16;
  // The unrolled sheet, its edges gently waved.
  Texture parchment(c.width(), c.height(), [&](double x, double y) {
    double n = fbm2(x * 0.12, y * 0.12, 4, 12);
    double edge = std::min(y - top, bot - y);
    Rgb col = paint::kParchment * (0.9 + 0.12 * n);
    return mix(Rgb{0.72, 0.58, 0.36}, col, smoothstep(0, 6, edge));
  });
  cairo_move_to(cr, lx, top);
  cairo_curve_to(cr, 32, top + 2.5, 52, top - 2, rx, top);
  cairo_line_to(cr, rx, bot);
  cairo_curve_to(cr, 52, bot - 2, 32, bot + 2.5, lx, bot);
  cairo_close_path(cr);
  parchment.use(cr);
  cairo_fill(cr);
  // Isaiah 61 in two columns of textura, the first word written in red.
  const Rgb ink{0.22, 0.14, 0.10};
  Scribe isaiah(
      "domini super me eo quod unxerit dominus me: ad adnuntiandum mansuetis misit "
      "me ut mederer contritis corde et praedicarem captivis indulgentiam et clausis "
      "apertionem. ut praedicarem annum placabilem domino et diem ultionis deo nostro: "
      "ut consolarer omnes lugentes. ut ponerem lugentibus sion et darem eis coronam "
      "pro cinere oleum gaudii pro luctu pallium laudis pro spiritu maeroris. et "
      "vocabuntur in ea fortes iustitiae plantatio domini ad glorificandum. et "
      "aedificabunt deserta a saeculo et ruinas antiquas erigent et instaurabunt "
      "civitates desertas.",
      1.3);
  const int rows = 11;
  for (int row = 0; row < rows; ++row) {
    double y = 27 + row * 3.4;
    double x0 = 21;
    if (row == 0) {
      Scribe first_word("spiritus", 1.3);
      x0 = first_word.line(cr, x0, 40, y, paint::kCinnabar, true) + 0.6;
    }
    isaiah.line(cr, x0, 40, y, ink);
  }
  for (int row = 0; row < rows; ++row) isaiah.line(cr, 45, rx - 5, 27 + row * 3.4, ink, row == rows - 1);
  // The two rolls on their turned wooden staves: parchment wound in
  // layers, round as a cylinder lit from the left, its ends showing the
  // coil; a wooden disc at each end and a handle turned in rings.
  Texture wound(c.width(), c.height(), [&](double x, double y) {
    double n = fbm2(x * 0.4, y * 0.08, 3, 14);
    return mix(paint::kParchment, Rgb{0.80, 0.68, 0.46}, 0.35) * (0.88 + 0.14 * n);
  });
  for (double x : {lx - 4.5, rx + 4.5}) {
    const double rw = 5.5, y0 = top - 3, y1 = bot + 3;
    // The handles, above and below: a neck, a ring, a bulb and a knob.
    for (int end : {-1, 1}) {
      const double base = end < 0 ? y0 - 2.6 : y1 + 2.6;
      struct Ring {
        double from, to, half;
      };
      const Ring rings[] = {{0, 1.6, 1.1},   {1.6, 2.6, 2.0}, {2.6, 3.4, 1.3},
                            {3.4, 6.0, 2.4}, {6.0, 6.8, 1.2}, {6.8, 8.6, 1.9}};
      for (const Ring& r : rings) {
        double ya = base + end * r.from, yb = base + end * r.to;
        cairo_rectangle(cr, x - r.half, std::min(ya, yb), 2 * r.half, std::fabs(yb - ya));
        cairo_pattern_t* wood = cairo_pattern_create_linear(x - r.half, 0, x + r.half, 0);
        cairo_pattern_add_color_stop_rgb(wood, 0, 0.42, 0.22, 0.09);
        cairo_pattern_add_color_stop_rgb(wood, 0.3, 0.80, 0.52, 0.26);
        cairo_pattern_add_color_stop_rgb(wood, 1, 0.26, 0.12, 0.05);
        cairo_set_source(cr, wood);
        cairo_fill(cr);
        cairo_pattern_destroy(wood);
      }
      // Rounded ends on the bulb and knob.
      for (auto [yc, rx2] : {std::pair{base + end * 4.7, 2.4}, {base + end * 7.7, 1.9}}) {
        ellipse(cr, x, yc, rx2, 1.4);
        cairo_pattern_t* k = cairo_pattern_create_radial(x - 0.8, yc - 0.5, 0, x, yc, 2.5);
        cairo_pattern_add_color_stop_rgb(k, 0, 0.88, 0.60, 0.32);
        cairo_pattern_add_color_stop_rgb(k, 1, 0.34, 0.16, 0.06);
        cairo_set_source(cr, k);
        cairo_fill(cr);
        cairo_pattern_destroy(k);
      }
      // The disc that holds the roll.
      ellipse(cr, x, base - end * 1.0, 6.8, 1.5);
      set_rgb(cr, {0.50, 0.28, 0.12});
      cairo_fill_preserve(cr);
      set_rgb(cr, {0.22, 0.10, 0.04});
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    }
    // The roll itself.
    cairo_rectangle(cr, x - rw, y0, 2 * rw, y1 - y0);
    wound.use(cr);
    cairo_fill(cr);
    cairo_pattern_t* round = cairo_pattern_create_linear(x - rw, 0, x + rw, 0);
    cairo_pattern_add_color_stop_rgba(round, 0, 0.25, 0.15, 0.05, 0.6);
    cairo_pattern_add_color_stop_rgba(round, 0.3, 1, 1, 0.95, 0.12);
    cairo_pattern_add_color_stop_rgba(round, 0.5, 0.3, 0.2, 0.1, 0.05);
    cairo_pattern_add_color_stop_rgba(round, 1, 0.20, 0.12, 0.05, 0.7);
    cairo_rectangle(cr, x - rw, y0, 2 * rw, y1 - y0);
    cairo_set_source(cr, round);
    cairo_fill(cr);
    cairo_pattern_destroy(round);
    // Where the outer layer leaves the roll for the open sheet.
    double seam = x < W / 2 ? x + rw - 1.0 : x - rw + 1.0;
    cairo_move_to(cr, seam, y0 + 0.5);
    cairo_line_to(cr, seam, y1 - 0.5);
    set_rgb(cr, {0.45, 0.34, 0.20}, 0.7);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    // The ends: the coil of wound layers round the stave.
    for (double y : {y0, y1}) {
      ellipse(cr, x, y, rw, 1.6);
      set_rgb(cr, {0.86, 0.78, 0.58});
      cairo_fill_preserve(cr);
      set_rgb(cr, {0.45, 0.3, 0.16});
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
      set_rgb(cr, {0.55, 0.42, 0.26}, 0.8);
      cairo_set_line_width(cr, 0.25);
      for (double k : {0.78, 0.56, 0.36}) {
        ellipse(cr, x + 0.15 * (1 - k), y, rw * k, 1.6 * k);
        cairo_stroke(cr);
      }
      ellipse(cr, x, y, 1.0, 0.4);
      set_rgb(cr, {0.30, 0.15, 0.06});
      cairo_fill(cr);
    }
  }
}

}  // namespace artgen
