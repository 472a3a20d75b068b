// Each leaf is a patch bilinear between its four corners and lifted in
// the middle, so the text lines, the leaf's outline and the edge of the
// page block all follow one surface.
#include "open_book.hpp"

#include <cmath>
#include <utility>

#include "book_hand.hpp"
#include "figure.hpp"
#include "illuminated_initial.hpp"

namespace artgen {
namespace {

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


}  // namespace

void open_book(cairo_t* cr) {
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
  // The page block seen along its near edge: the leaves' curved edges
  // above, the flat board below, the edges of the leaves as fine lines,
  // and the board's own edge in leather under them.
  for (const OpenPage* p : {&left, &right}) {
    const int n = 16;
    auto bottom = [&](double s) {
      return Point{p->outer_near.x + (p->gutter_near.x - p->outer_near.x) * s,
                   p->outer_near.y + 1.9 + (p->gutter_near.y - p->outer_near.y - 0.6) * s};
    };
    cairo_move_to(cr, bottom(0).x, bottom(0).y + 0.8);
    cairo_line_to(cr, bottom(1).x, bottom(1).y + 0.8);
    cairo_line_to(cr, bottom(1).x, bottom(1).y - 0.2);
    cairo_line_to(cr, bottom(0).x, bottom(0).y - 0.2);
    cairo_close_path(cr);
    set_rgb(cr, {0.24, 0.11, 0.05});
    cairo_fill(cr);
    for (int i = 0; i <= n; ++i) {
      Point q = p->at(double(i) / n, 1);
      if (i == 0) cairo_move_to(cr, q.x, q.y);
      else cairo_line_to(cr, q.x, q.y);
    }
    for (int i = n; i >= 0; --i) cairo_line_to(cr, bottom(double(i) / n).x, bottom(double(i) / n).y);
    cairo_close_path(cr);
    set_rgb(cr, {0.78, 0.69, 0.52});
    cairo_fill(cr);
    set_rgb(cr, {0.45, 0.36, 0.24}, 0.35);
    cairo_set_line_width(cr, 0.12);
    for (double f : {0.2, 0.4, 0.6, 0.8}) {
      for (int i = 0; i <= n; ++i) {
        Point a = p->at(double(i) / n, 1), b = bottom(double(i) / n);
        double x = a.x + (b.x - a.x) * f, y = a.y + (b.y - a.y) * f;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
      }
      cairo_stroke(cr);
    }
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
    illuminated_d(cr, 0, 0, 10);
    cairo_restore(cr);
  }
  // The gold silk ribbon from the gutter over the near edge and onto the cloth.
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
}

}  // namespace artgen
