// Still lifes of holy things: bread, wheat and a chalice by an open book, a chalice on the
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

// One page of a book lying open on a table, seen from the front and a
// little above: s runs from the outer edge (0) to the gutter (1), t from
// the far edge (0) to the near one (1); the leaf rises from its outer
// edge and curves down into the gutter.
struct OpenPage {
  Point outer_far, outer_near, gutter_far, gutter_near;
  double lift;
  Point at(double s, double t) const {
    Point far{outer_far.x + (gutter_far.x - outer_far.x) * s, outer_far.y + (gutter_far.y - outer_far.y) * s};
    Point near{outer_near.x + (gutter_near.x - outer_near.x) * s, outer_near.y + (gutter_near.y - outer_near.y) * s};
    double rise = lift * std::pow(s, 0.7) * (1 - std::pow(s, 6));
    return {far.x + (near.x - far.x) * t, far.y + (near.y - far.y) * t - rise};
  }
  void outline(cairo_t* cr, double grow = 0) const {
    const int n = 16;
    auto to = [&](double s, double t, bool first) {
      Point p = at(s, t);
      double dx = s < 0.01 ? (outer_far.x < gutter_far.x ? -grow : grow) : 0;
      double dy = t > 0.99 ? grow : (t < 0.01 ? -grow : 0);
      if (first) cairo_move_to(cr, p.x + dx, p.y + dy);
      else cairo_line_to(cr, p.x + dx, p.y + dy);
    };
    for (int i = 0; i <= n; ++i) to(double(i) / n, 0, i == 0);
    for (int i = 1; i <= n; ++i) to(1, double(i) / n, false);
    for (int i = n - 1; i >= 0; --i) to(double(i) / n, 1, false);
    for (int i = n - 1; i > 0; --i) to(0, double(i) / n, false);
    cairo_close_path(cr);
  }
};

// A blue Lombardic D on a gold square with a red edge and white pen-work,
// drawn in a 10 by 10 box.
void initial_d(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 10, 10);
  set_rgb(cr, {0.86, 0.66, 0.26});
  cairo_fill_preserve(cr);
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  const Rgb blue{0.12, 0.22, 0.62};
  cairo_move_to(cr, 2.4, 1.6);
  cairo_line_to(cr, 4.6, 1.6);
  cairo_curve_to(cr, 7.8, 1.6, 8.6, 3.6, 8.6, 5.0);
  cairo_curve_to(cr, 8.6, 6.6, 7.6, 8.4, 4.6, 8.4);
  cairo_line_to(cr, 2.4, 8.4);
  cairo_close_path(cr);
  cairo_move_to(cr, 4.6, 3.0);
  cairo_curve_to(cr, 6.4, 3.2, 6.8, 4.2, 6.8, 5.0);
  cairo_curve_to(cr, 6.8, 5.9, 6.3, 6.9, 4.6, 7.0);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set_rgb(cr, blue);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The stem's serifs, and white pen-work on the bowl.
  cairo_rectangle(cr, 1.6, 1.3, 3.6, 0.8);
  cairo_rectangle(cr, 1.6, 7.9, 3.6, 0.8);
  cairo_fill(cr);
  set_rgb(cr, paint::kWhite);
  cairo_set_line_width(cr, 0.35);
  cairo_move_to(cr, 3.3, 2.6);
  cairo_line_to(cr, 3.3, 7.4);
  cairo_stroke(cr);
  for (double a : {-0.9, 0.0, 0.9}) {
    cairo_arc(cr, 4.9 + 2.9 * std::cos(a), 5 + 2.9 * std::sin(a), 0.35, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// An ear of wheat lying on the cloth: stalk, then paired grains with awns.
void wheat_ear(cairo_t* cr, double x0, double y0, double x1, double y1) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(dy, dx));
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, len * 0.55, 0);
  set_rgb(cr, {0.72, 0.56, 0.26});
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    double x = len * 0.55 + i * len * 0.065;
    for (double s : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, x, s * 0.55);
      cairo_rotate(cr, s * 0.5);
      ellipse(cr, 0, 0, 1.15, 0.6);
      set_rgb(cr, i % 2 ? Rgb{0.90, 0.72, 0.36} : Rgb{0.80, 0.60, 0.28});
      cairo_fill_preserve(cr);
      set_rgb(cr, {0.45, 0.30, 0.10});
      cairo_set_line_width(cr, 0.2);
      cairo_stroke(cr);
      cairo_move_to(cr, 0.9, 0);
      cairo_line_to(cr, 3.2, s * 1.1);
      set_rgb(cr, {0.85, 0.70, 0.40}, 0.7);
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
  // Dark warm room, candle-lit from the upper left.
  c.paint(
      1,
      [&](double x, double y) -> Rgba {
        double g = std::exp(-std::pow(std::hypot(x - 22, y - 18) / 62, 2));
        Rgb col = mix(Rgb{0.05, 0.035, 0.025}, Rgb{0.34, 0.23, 0.12}, g);
        return {col * (0.9 + 0.15 * fbm2(x * 0.1, y * 0.1, 3, 3)), 1};
      },
      kMargin, kMargin, int(W) - kMargin, int(H) - kMargin);
  // A crimson cloth over the table: its top lit from the left and falling
  // darker to the front, then hanging down in folds to a gold hem.
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        if (y < far_y) return {{}, 0};
        Rgb red{0.62, 0.10, 0.10};
        if (y < edge_y) {
          double lit = 1.05 - 0.45 * (x - 6) / W - 0.15 * (y - far_y) / (edge_y - far_y);
          double weave = 0.96 + 0.06 * fbm2(x * 0.4, y * 0.8, 2, 41);
          // The front edge rounds over the table's lip and catches the light.
          double lip = std::exp(-std::pow((y - (edge_y - 0.8)) / 1.0, 2));
          return {mix(red * lit * weave, Rgb{0.90, 0.35, 0.30}, 0.45 * lip), 1};
        }
        double fold = std::sin(x * 0.62 + 1.2 * std::sin(x * 0.11) + 0.05 * (y - edge_y));
        double shade = 0.62 + 0.22 * fold - 0.012 * (y - edge_y);
        Rgb col = red * shade * (0.95 + 0.08 * fbm2(x * 0.3, y * 0.3, 2, 42));
        double hem = y - (91.5 + 0.5 * fold);
        if (hem > 0 && hem < 2.4) {
          Rgb gold = mix(Rgb{0.55, 0.38, 0.12}, Rgb{0.96, 0.80, 0.40}, 0.5 + 0.5 * fold);
          // A row of small lozenges worked into the band.
          double cell = std::fmod(x + 100, 3.0) - 1.5;
          if (std::abs(cell) + std::abs(hem - 1.2) * 1.4 < 0.9) gold = gold * 0.55;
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
  ellipse(cr, 15, 46.5, 5, 1.3);
  set_metal_gold(cr, 10, 20);
  cairo_fill(cr);
  cairo_rectangle(cr, 14.2, 37, 1.6, 9.5);
  set_metal_gold(cr, 14.2, 15.8);
  cairo_fill(cr);
  ellipse(cr, 15, 37, 3.6, 0.9);
  set_metal_gold(cr, 11.4, 18.6);
  cairo_fill(cr);
  cairo_pattern_t* wax = cairo_pattern_create_linear(13.6, 0, 16.4, 0);
  cairo_pattern_add_color_stop_rgb(wax, 0, 0.98, 0.93, 0.80);
  cairo_pattern_add_color_stop_rgb(wax, 1, 0.70, 0.62, 0.50);
  cairo_rectangle(cr, 13.7, 24, 2.6, 13);
  cairo_set_source(cr, wax);
  cairo_fill(cr);
  cairo_pattern_destroy(wax);
  cairo_move_to(cr, 15, 17.2);
  cairo_curve_to(cr, 15.9, 19.5, 16.4, 21.2, 15, 23.3);
  cairo_curve_to(cr, 13.6, 21.2, 14.1, 19.5, 15, 17.2);
  set_rgb(cr, {1.0, 0.90, 0.55});
  cairo_fill(cr);
  ellipse(cr, 15, 21.9, 0.45, 0.9);
  set_rgb(cr, {1.0, 1.0, 0.92});
  cairo_fill(cr);
  // The chalice at the back, standing on the cloth, with its shadow.
  ellipse(cr, 68.5, 51.5, 8.5, 1.6);
  set_rgb(cr, {0.15, 0.02, 0.02}, 0.55);
  cairo_fill(cr);
  chalice(cr, 66, 26, 15, 25.5);
  // The open book lying on the cloth, its shadow cast to the right.
  const OpenPage left{{12, 48}, {5, 71}, {31, 47.5}, {31, 72.5}, 2.6};
  const OpenPage right{{50, 48}, {57, 71}, {31, 47.5}, {31, 72.5}, 2.6};
  cairo_move_to(cr, 14, 48.5);
  cairo_line_to(cr, 53, 48.5);
  cairo_line_to(cr, 62, 72.5);
  cairo_line_to(cr, 8, 74.5);
  cairo_close_path(cr);
  set_rgb(cr, {0.12, 0.02, 0.02}, 0.6);
  cairo_fill(cr);
  // The leather boards showing round the leaves, and the page block's edge.
  for (const OpenPage* p : {&left, &right}) {
    p->outline(cr, 1.2);
    set_rgb(cr, {0.30, 0.15, 0.07});
    cairo_fill(cr);
  }
  for (const OpenPage* p : {&left, &right}) {
    cairo_move_to(cr, p->outer_near.x, p->outer_near.y);
    cairo_line_to(cr, p->outer_near.x, p->outer_near.y + 1.4);
    cairo_line_to(cr, p->gutter_near.x, p->gutter_near.y + 1.6);
    cairo_line_to(cr, p->gutter_near.x, p->gutter_near.y);
    cairo_close_path(cr);
    set_rgb(cr, {0.80, 0.72, 0.55});
    cairo_fill(cr);
  }
  // The leaves, parchment shaded into the gutter and away from the light.
  for (const OpenPage* p : {&left, &right}) {
    p->outline(cr);
    bool is_left = p == &left;
    cairo_pattern_t* g = cairo_pattern_create_linear(p->outer_near.x, 0, p->gutter_near.x, 0);
    Rgb lit = paint::kParchment * (is_left ? 1.04 : 0.93), deep = paint::kParchment * 0.62;
    cairo_pattern_add_color_stop_rgb(g, 0, lit.r * 0.96, lit.g * 0.96, lit.b * 0.96);
    cairo_pattern_add_color_stop_rgb(g, 0.55, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 0.88, lit.r * 0.93, lit.g * 0.93, lit.b * 0.93);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set_rgb(cr, {0.55, 0.45, 0.30});
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  }
  // John 6 in textura, each line following the leaf's perspective; the
  // left page opens with the illuminated D.
  const Rgb ink{0.20, 0.13, 0.09};
  Scribe john(
      "ixit ergo eis iesus ego sum panis vitae qui venit ad me non esuriet et qui "
      "credit in me non sitiet umquam patres vestri manducaverunt in deserto manna et "
      "mortui sunt hic est panis de caelo descendens ut si quis ex ipso manducaverit non "
      "moriatur ego sum panis vivus qui de caelo descendi si quis manducaverit ex hoc "
      "pane vivet in aeternum et panis quem ego dabo caro mea est pro mundi vita.",
      1.25);
  const int rows = 8;
  for (const OpenPage* p : {&left, &right}) {
    bool is_left = p == &left;
    for (int row = 0; row < rows; ++row) {
      double t = 0.15 + row * 0.105;
      double s0 = is_left && row < 3 ? 0.40 : 0.12, s1 = 0.86;
      Point a = p->at(s0, t), b = p->at(s1, t);
      if (!is_left) std::swap(a, b);
      double k = 0.78 + 0.3 * t;  // nearer lines larger
      cairo_save(cr);
      cairo_translate(cr, a.x, a.y);
      cairo_rotate(cr, std::atan2(b.y - a.y, b.x - a.x));
      cairo_scale(cr, k, k);
      john.line(cr, 0, std::hypot(b.x - a.x, b.y - a.y) / k, 0, ink, !is_left && row == rows - 1);
      cairo_restore(cr);
    }
  }
  {
    Point o = left.at(0.11, 0.05), q = left.at(0.37, 0.33);
    cairo_save(cr);
    cairo_translate(cr, o.x, o.y);
    cairo_scale(cr, (q.x - o.x) / 10, (q.y - o.y) / 10);
    initial_d(cr);
    cairo_restore(cr);
  }
  // The red ribbon from the gutter over the near edge and onto the cloth.
  cairo_move_to(cr, 30.6, 56);
  cairo_curve_to(cr, 31.5, 64, 30.5, 70, 32.5, 74);
  cairo_curve_to(cr, 33.5, 76, 35.5, 76.5, 37.5, 76.2);
  cairo_line_to(cr, 36.8, 77.3);
  cairo_line_to(cr, 38.4, 77.9);
  cairo_curve_to(cr, 35, 78.4, 32.6, 77.6, 31.4, 74.8);
  cairo_curve_to(cr, 30, 70, 30.6, 64, 29.6, 56);
  cairo_close_path(cr);
  set_rgb(cr, {0.88, 0.72, 0.30});
  cairo_fill(cr);
  // Wheat lying before the book.
  wheat_ear(cr, 7, 78.2, 27, 75.0);
  wheat_ear(cr, 10, 79.0, 29, 77.6);
  // A round country loaf at the front right, on the cloth in the same
  // view: a domed crust baked darker at the base, floured on top, its
  // slashes opened pale by the oven and edged with a dark lip.
  const double lcx = 64, lbase = 78.5, lrx = 14.5, lry = 15.5;
  cairo_save(cr);
  cairo_translate(cr, lcx + 2, lbase + 0.3);
  cairo_scale(cr, 1, 0.22);
  cairo_pattern_t* under = cairo_pattern_create_radial(0, 0, 6, 0, 0, 18);
  cairo_pattern_add_color_stop_rgba(under, 0, 0.10, 0.02, 0.02, 0.75);
  cairo_pattern_add_color_stop_rgba(under, 1, 0.10, 0.02, 0.02, 0);
  cairo_arc(cr, 0, 0, 18, 0, 2 * M_PI);
  cairo_set_source(cr, under);
  cairo_fill(cr);
  cairo_pattern_destroy(under);
  cairo_restore(cr);
  struct Slash {
    double x0, y0, x1, y1, w;
  };
  // The slashes in the loaf's own units (-1..1 across, 0..1 up).
  const Slash unit[] = {{-0.73, 0.21, -0.24, 0.56, 0.9}, {-0.41, 0.10, 0.33, 0.60, 1.1}, {0.12, 0.10, 0.69, 0.48, 0.9}};
  std::vector<Slash> slashes;
  for (const Slash& u : unit)
    slashes.push_back({lcx + u.x0 * lrx, lbase - u.y0 * lry, lcx + u.x1 * lrx, lbase - u.y1 * lry, u.w});
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        double u = (x - lcx) / lrx, v = (lbase - y) / lry;
        double rim = 1 + 0.035 * fbm2(x * 0.5, y * 0.5, 2, 31);
        double foot = y > lbase - 2 ? 1 - 0.25 * (y - (lbase - 2)) / 2 : 1;
        double r = std::hypot(u, std::max(0.0, v) * 1.45 + std::min(0.0, v) * 6) / (rim * foot);
        if (r > 1 || y > lbase + 0.8) return {{}, 0};
        double nz = std::sqrt(std::max(0.0, 1 - r * r));
        double lit = clamp01(0.35 + 0.65 * (nz * 0.6 - u * 0.35 + v * 0.4));
        double grain = fbm2(x * 0.5, y * 0.5, 3, 32), crack = ridged2(x * 0.35, y * 0.45, 3, 33);
        Rgb crust = mix(Rgb{0.34, 0.15, 0.05}, Rgb{0.86, 0.56, 0.25}, lit);
        crust = mix(crust, Rgb{0.92, 0.68, 0.38}, 0.3 * smoothstep(0.5, 0.9, crack) * lit);
        crust = crust * (0.9 + 0.15 * grain);
        double flour =
            smoothstep(0.4, 0.8, v + 0.3 * grain) * smoothstep(0.55, 0.8, hash01(int(x * 4), int(y * 4), 34));
        crust = mix(crust, Rgb{0.96, 0.92, 0.84}, 0.5 * flour);
        for (const Slash& sl : slashes) {
          double dx = sl.x1 - sl.x0, dy = sl.y1 - sl.y0, l2 = dx * dx + dy * dy;
          double t = std::clamp(((x - sl.x0) * dx + (y - sl.y0) * dy) / l2, 0.0, 1.0);
          double d = std::hypot(x - sl.x0 - t * dx, y - sl.y0 - t * dy);
          double w = sl.w * std::sin(M_PI * std::pow(t, 0.8)) * (1 + 0.15 * fbm2(x * 0.7, y * 0.7, 2, 35));
          double side = (dx * (y - sl.y0) - dy * (x - sl.x0)) > 0 ? 1 : -1;
          if (d < w) {
            double k = d / std::max(w, 1e-6);
            Rgb open = mix(Rgb{0.95, 0.80, 0.52}, Rgb{0.74, 0.48, 0.20}, clamp01(0.5 + 0.6 * fbm2(x * 2, y * 2, 3, 36)));
            if (side < 0) open = open * (1 - 0.35 * (1 - k));
            crust = mix(open, Rgb{0.55, 0.30, 0.10}, k * k * k) * (0.85 + 0.2 * lit);
          } else if (side < 0 && d < w + 0.6) {
            double e = (d - w) / 0.6;
            crust = mix(Rgb{0.30, 0.13, 0.04}, Rgb{0.92, 0.66, 0.34},
                        smoothstep(0.2, 0.9, e) * (1 - smoothstep(0.9, 1.0, e)));
          } else if (d < w + 0.4) {
            crust = crust * 0.7;
          }
        }
        return {crust, 1};
      },
      int(lcx - lrx - 1), int(lbase - lry - 1), int(lcx + lrx + 2), int(lbase + 2));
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
  set_rgb(cr, {0.10, 0.07, 0.08});
  cairo_move_to(cr, wx0, 86);
  cairo_curve_to(cr, 30, 82, 40, crest_y + 3, crest_x, crest_y);
  cairo_curve_to(cr, 56, crest_y + 1.5, 60, 69, wx1, 73);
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
    // The sheet is not flat: it waves gently across its width, lit on the
    // slopes facing the light from the left, and bends down into each
    // roll, darkening into the turn with a bright crest just before it.
    double wave = 0.10 * std::sin((x - lx) * 0.2 + 0.8) + 0.05 * std::sin((x - lx) * 0.09 + 2.0);
    double into_left = std::exp(-(x - lx) / 2.2), into_right = std::exp(-(rx - x) / 2.2);
    double crest = 0.10 * (std::exp(-std::pow((x - lx - 6) / 2.5, 2)) + std::exp(-std::pow((rx - x - 6) / 2.5, 2)));
    double light = 0.93 + wave + crest - 0.38 * (into_left + into_right);
    Rgb col = paint::kParchment * (light + 0.10 * n);
    return mix(Rgb{0.72, 0.58, 0.36}, col, smoothstep(0, 6, edge));
  });
  // The sheet's shadow on the dark behind it, below its lower edge.
  cairo_move_to(cr, lx, bot + 0.5);
  cairo_curve_to(cr, 32, bot + 3.5, 52, bot - 0.5, rx, bot + 0.5);
  cairo_line_to(cr, rx, bot + 2.5);
  cairo_curve_to(cr, 52, bot + 1.5, 32, bot + 5.0, lx, bot + 2.5);
  cairo_close_path(cr);
  set_rgb(cr, {0.10, 0.07, 0.04}, 0.8);
  cairo_fill(cr);
  cairo_move_to(cr, lx, top);
  cairo_curve_to(cr, 32, top + 2.5, 52, top - 2, rx, top);
  cairo_line_to(cr, rx, bot);
  cairo_curve_to(cr, 52, bot - 2, 32, bot + 2.5, lx, bot);
  cairo_close_path(cr);
  parchment.use(cr);
  cairo_fill(cr);
  // Along the top and bottom the edge curls over a little, showing a
  // lighter rim of its underside with a shadow line inside it.
  for (int side : {-1, 1}) {
    double y = side < 0 ? top : bot;
    cairo_move_to(cr, lx + 6, y + (side < 0 ? 1.2 : -1.1));
    cairo_curve_to(cr, 32, y + (side < 0 ? 3.6 : -3.0), 52, y + (side < 0 ? -0.9 : 0.4), rx - 6, y + (side < 0 ? 1.2 : -1.1));
    set_rgb(cr, {0.55, 0.42, 0.24}, 0.55);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
    cairo_move_to(cr, lx + 6, y + (side < 0 ? 0.5 : -0.4));
    cairo_curve_to(cr, 32, y + (side < 0 ? 2.9 : -2.3), 52, y + (side < 0 ? -1.6 : 1.1), rx - 6, y + (side < 0 ? 0.5 : -0.4));
    set_rgb(cr, {1.0, 0.96, 0.84}, 0.55);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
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
