// Each leaf is a patch bilinear between its four corners, lifted where it
// springs from the gutter, so the words, the leaf's outline and the edge
// of the page block all follow one surface.
#include "open_book.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "book_hand.hpp"
#include "figure.hpp"
#include "illuminated_initial.hpp"

namespace artgen {
namespace {

// One page of a book lying open on a table, seen from the front and a
// little above: s runs from the outer edge (0) to the gutter (1), t from
// the far edge (0) to the near one (1). The leaf springs steeply up out
// of the gutter, crowns a third of the way out and sinks a little towards
// its outer edge, as the leaves of a bound book do.
struct OpenPage {
  Point outer_far, outer_near, gutter_far, gutter_near;
  double lift;
  double rise(double s) const {
    double g = 1 - s;  // how far out from the gutter
    return lift * (1 - std::exp(-g / 0.16)) * (1 - 0.4 * g * g);
  }
  Point flat(double s, double t) const {
    Point far{outer_far.x + (gutter_far.x - outer_far.x) * s, outer_far.y + (gutter_far.y - outer_far.y) * s};
    Point near{outer_near.x + (gutter_near.x - outer_near.x) * s, outer_near.y + (gutter_near.y - outer_near.y) * s};
    return {far.x + (near.x - far.x) * t, far.y + (near.y - far.y) * t};
  }
  Point at(double s, double t) const {
    Point p = flat(s, t);
    return {p.x, p.y - rise(s)};
  }
  // The distance along the leaf's surface from s = 0 to s, on line t.
  double arc(double s, double t) const {
    const int n = 64;
    double len = 0;
    for (int i = 0; i < n; ++i) {
      double a = s * i / n, b = s * (i + 1) / n;
      len += std::hypot(flat(b, t).x - flat(a, t).x, rise(b) - rise(a));
    }
    return len;
  }
  // The s at a given distance along the surface on line t (bisection).
  double at_arc(double len, double t) const {
    double lo = 0, hi = 1;
    for (int i = 0; i < 30; ++i) {
      double mid = (lo + hi) / 2;
      (arc(mid, t) < len ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }
  void outline(cairo_t* cr, double grow = 0) const {
    const int n = 16;
    auto to = [&](double s, double t, bool first) {
      Point p = at(s, t);
      double dx = s < 0.01 ? (outer_far.x < gutter_far.x ? -grow : grow) : 0;
      double dy = t > 0.99 ? grow : (t < 0.01 ? -grow : 0);
      if (first)
        cairo_move_to(cr, p.x + dx, p.y + dy);
      else
        cairo_line_to(cr, p.x + dx, p.y + dy);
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
  // Turned a little on the cloth, as a book is laid down, not squared to
  // the table's edge: its spine runs back and to the right.
  const OpenPage left{{13.5, 50.2}, {5, 72.2}, {32.2, 48.4}, {30.2, 73.6}, 4.2};
  const OpenPage right{{51.8, 48.6}, {57, 72.9}, {32.2, 48.4}, {30.2, 73.6}, 4.2};
  cairo_move_to(cr, 15, 49.2);
  cairo_line_to(cr, 54, 47.6);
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
      if (i == 0)
        cairo_move_to(cr, q.x, q.y);
      else
        cairo_line_to(cr, q.x, q.y);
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
        if (i == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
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
    // The leaf's crown a third of the way out from the gutter catches the
    // light; the steep spring of the leaf out of the gutter is in shade.
    cairo_pattern_add_color_stop_rgb(g, 0.5, lit.r * 0.98, lit.g * 0.98, lit.b * 0.98);
    cairo_pattern_add_color_stop_rgb(g, 0.68, lit.r * 1.04, lit.g * 1.04, lit.b * 1.04);
    cairo_pattern_add_color_stop_rgb(g, 0.86, lit.r * 0.88, lit.g * 0.88, lit.b * 0.88);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set_rgb(cr, {0.55, 0.45, 0.30});
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  }
  // John 6 in textura, written in a block with wide margins, the outer
  // and foot margins wider than the inner; every word set on the leaf's
  // curve, tilted with it and narrowed where the leaf turns away from us.
  // The left page opens with the illuminated D.
  const Rgb ink{0.20, 0.13, 0.09};
  const std::string text =
      "ixit ergo eis iesus ego sum panis vitae qui venit ad me non esuriet et qui "
      "credit in me non sitiet umquam. Patres vestri manducaverunt in deserto manna et "
      "mortui sunt. Hic est panis de caelo descendens ut si quis ex ipso manducaverit non "
      "moriatur. Ego sum panis vivus qui de caelo descendi. Si quis manducaverit ex hoc "
      "pane vivet in aeternum et panis quem ego dabo caro mea est pro mundi vita. "
      "Litigabant ergo iudaei ad invicem dicentes quomodo potest hic nobis carnem suam dare "
      "ad manducandum. Dixit ergo eis iesus amen amen dico vobis nisi manducaveritis carnem "
      "filii hominis et biberitis eius sanguinem non habebitis vitam in vobis. Qui manducat "
      "meam carnem et bibit meum sanguinem habet vitam aeternam et ego resuscitabo eum in "
      "novissimo die. Caro enim mea vere est cibus et sanguis meus vere est potus. Qui "
      "manducat meam carnem et bibit meum sanguinem in me manet et ego in illo.";
  std::vector<std::string> words;
  for (size_t at = 0; at < text.size();) {
    size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  const double x_height = 0.92, space = 0.4 * x_height;
  const Scribe measure("", x_height, kTextura);
  size_t next = 0;
  int versals = 0;  // so the initials alternate across words
  const int rows = 12;
  for (const OpenPage* p : {&left, &right}) {
    bool is_left = p == &left;
    for (int row = 0; row < rows && next < words.size(); ++row) {
      double t = 0.12 + row * 0.062;
      double k = 0.8 + 0.3 * t;  // nearer lines larger
      // The line's extent along the leaf, from its outer margin to its
      // inner one; the first lines make room for the initial.
      double outer = is_left && row < 4 ? 0.42 : 0.18, inner = 0.86;
      double a0 = p->arc(outer, t), a1 = p->arc(inner, t), room = (a1 - a0) / k;
      std::vector<size_t> line;
      double used = 0;
      while (next < words.size()) {
        double w = measure.width(words[next]) + (line.empty() ? 0 : space);
        if (!line.empty() && used + w > room) break;
        line.push_back(next++), used += w;
      }
      bool last = next == words.size();
      double gap =
          space + (line.size() > 1 && !last ? std::min((room - used) / double(line.size() - 1), 0.6 * x_height) : 0);
      double u = 0;
      for (size_t i : line) {
        double w = measure.width(words[i]);
        // Left page: the text runs from the outer edge to the gutter;
        // right page: from the gutter out.
        double mid = is_left ? a0 + (u + w / 2) * k : a1 - (u + w / 2) * k;
        double s = p->at_arc(mid, t), ds = 0.004;
        Point c = p->at(s, t), c2 = p->at(s + (is_left ? ds : -ds), t);
        double run = std::hypot(c2.x - c.x, c2.y - c.y);
        double along =
            run / (p->arc(std::max(s, s + (is_left ? ds : -ds)), t) - p->arc(std::min(s, s + (is_left ? ds : -ds)), t));
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, std::atan2(c2.y - c.y, c2.x - c.x));
        cairo_scale(cr, k * along, k);
        Scribe(words[i], x_height, kTextura, versals).line(cr, -w / 2, w / 2, 0, ink, true);
        if (words[i][0] >= 'A' && words[i][0] <= 'Z') ++versals;
        cairo_restore(cr);
        u += w + gap;
      }
    }
  }
  {
    Point o = left.at(0.17, 0.07), q = left.at(0.40, 0.31);
    cairo_save(cr);
    cairo_translate(cr, o.x, o.y);
    cairo_scale(cr, (q.x - o.x) / 10, (q.y - o.y) / 10);
    illuminated_d(cr, 0, 0, 10);
    cairo_restore(cr);
  }
  // The gold silk ribbon from the gutter over the near edge and onto the cloth.
  cairo_move_to(cr, 31.6, 56);
  cairo_curve_to(cr, 32.0, 64, 30.8, 70, 32.5, 74);
  cairo_curve_to(cr, 33.5, 76, 35.5, 76.5, 37.5, 76.2);
  cairo_line_to(cr, 36.8, 77.3);
  cairo_line_to(cr, 38.4, 77.9);
  cairo_curve_to(cr, 35, 78.4, 32.6, 77.6, 31.4, 74.8);
  cairo_curve_to(cr, 30.2, 70, 31.1, 64, 30.6, 56);
  cairo_close_path(cr);
  // Silk: bright where it turns to the candle over the page's edge,
  // duller where it lies flat on the cloth, a darker selvedge.
  cairo_pattern_t* silk = cairo_pattern_create_linear(0, 56, 0, 78);
  cairo_pattern_add_color_stop_rgb(silk, 0, 0.70, 0.55, 0.20);
  cairo_pattern_add_color_stop_rgb(silk, 0.55, 0.96, 0.82, 0.42);
  cairo_pattern_add_color_stop_rgb(silk, 0.8, 0.80, 0.62, 0.24);
  cairo_pattern_add_color_stop_rgb(silk, 1, 0.66, 0.48, 0.16);
  cairo_set_source(cr, silk);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(silk);
  set_rgb(cr, {0.45, 0.30, 0.08}, 0.6);
  cairo_set_line_width(cr, 0.15);
  cairo_stroke(cr);
  cairo_move_to(cr, 31.2, 58);
  cairo_curve_to(cr, 31.5, 64, 30.5, 70, 32.0, 74);
  set_rgb(cr, {1.0, 0.95, 0.70}, 0.5);
  cairo_set_line_width(cr, 0.25);
  cairo_stroke(cr);
}

}  // namespace artgen
