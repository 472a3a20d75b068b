// Each leaf is a patch bilinear between its four corners, lifted where it
// springs from the gutter, so the words, the leaf's outline and the edge
// of the page block all follow one surface.
#include "open_book.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "book_hand.hpp"
#include "figure.hpp"
#include "illuminated_initial.hpp"
#include "noise.hpp"
#include "ornament.hpp"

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

void open_book(Canvas& c) {
  cairo_t* cr = c.cr();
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
  // The leaves beneath the top one show at the outer edges as a thin
  // stack, each a little lower and further out than the one above it.
  for (const OpenPage* p : {&left, &right}) {
    const double out = p->outer_far.x < p->gutter_far.x ? -1 : 1;
    for (double d : {0.9, 0.6, 0.3}) {
      cairo_save(cr);
      cairo_translate(cr, out * 0.9 * d, 0.8 * d);
      p->outline(cr);
      cairo_restore(cr);
      set_rgb(cr, paint::kParchment * (0.78 - 0.12 * d));
      cairo_fill_preserve(cr);
      set_rgb(cr, {0.42, 0.33, 0.22}, 0.5);
      cairo_set_line_width(cr, 0.1);
      cairo_stroke(cr);
    }
  }
  // John 6 in textura, written in a block with wide margins, the outer
  // and foot margins wider than the inner. The text is written flat, in
  // each leaf's own coordinates (distance along its surface, left to
  // right as it is read, and depth), and the leaf is then painted pixel
  // by pixel from it, so every line sits on one steady baseline that
  // follows the leaf's curve. The left page opens with the illuminated D.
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
  const double x_height = 0.8, space = 0.45 * x_height;
  const Scribe measure("", x_height, kTextura);
  // The flat sheet: kRes texels per picture unit; kDepth picture units
  // from the far edge (t 0) to the near one (t 1).
  const double kRes = 16, kDepth = 26, kLength = 30;
  const int tw = int(kLength * kRes), th = int(kDepth * kRes);
  size_t next = 0;
  int versals = 0;  // so the initials alternate across words
  const int rows = 11;
  for (const OpenPage* p : {&left, &right}) {
    const bool is_left = p == &left;
    // Along the leaf as read: from the outer edge on the left page, from
    // the gutter on the right.
    auto read_at = [&](double s, double t) { return is_left ? p->arc(s, t) : p->arc(1, t) - p->arc(s, t); };
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
    cairo_t* sc = cairo_create(sheet);
    cairo_scale(sc, kRes, kRes);
    for (int row = 0; row < rows && next < words.size(); ++row) {
      double t = 0.12 + row * 0.068;
      double k = 0.8 + 0.3 * t;  // nearer lines larger
      // The line's extent, the first lines making room for the initial.
      double outer = is_left && row < 4 ? 0.42 : 0.18, inner = 0.86;
      double a0 = is_left ? read_at(outer, t) : read_at(inner, t);
      double a1 = is_left ? read_at(inner, t) : read_at(outer, t), room = (a1 - a0) / k;
      // The sheet is stretched in depth by the leaf's own foreshortening,
      // so the letters are written squashed by as much.
      Point m0 = p->at(0.5, t), m1 = p->at(0.5, t + 0.01);
      double squash = kDepth / (std::hypot(m1.x - m0.x, m1.y - m0.y) / 0.01);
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
        cairo_save(sc);
        cairo_translate(sc, a0 + (u + w / 2) * k, t * kDepth);
        cairo_scale(sc, k, k * squash);
        Scribe(words[i], x_height, kTextura, versals).line(sc, -w / 2, w / 2, 0, ink, true);
        if (words[i][0] >= 'A' && words[i][0] <= 'Z') ++versals;
        cairo_restore(sc);
        u += w + gap;
      }
    }
    if (is_left) {
      double x0 = read_at(0.17, 0.07), x1 = read_at(0.40, 0.31);
      cairo_save(sc);
      cairo_translate(sc, x0, 0.07 * kDepth);
      cairo_scale(sc, (x1 - x0) / 10, 0.24 * kDepth / 10);
      illuminated_d(sc, 0, 0, 10);
      cairo_restore(sc);
    }
    cairo_destroy(sc);
    cairo_surface_flush(sheet);
    const unsigned char* px = cairo_image_surface_get_data(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    // Premultiplied ink from the sheet, bilinear.
    auto sheet_at = [&](double x, double y) {
      double fx = x * kRes - 0.5, fy = y * kRes - 0.5;
      int ix = int(std::floor(fx)), iy = int(std::floor(fy));
      double ax = fx - ix, ay = fy - iy;
      double out[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          int cx = std::clamp(ix + dx, 0, tw - 1), cy = std::clamp(iy + dy, 0, th - 1);
          double wgt = (dx ? ax : 1 - ax) * (dy ? ay : 1 - ay);
          const unsigned char* q = px + cy * stride + cx * 4;
          uint32_t v = uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | uint32_t(q[3]) << 24;
          out[0] += wgt * ((v >> 16) & 255) / 255.0;
          out[1] += wgt * ((v >> 8) & 255) / 255.0;
          out[2] += wgt * (v & 255) / 255.0;
          out[3] += wgt * (v >> 24) / 255.0;
        }
      return std::array<double, 4>{out[0], out[1], out[2], out[3]};
    };
    // The arc length along each line, tabled for the painter.
    const int ns = 128, nt = 32;
    std::vector<double> arcs((ns + 1) * (nt + 1));
    for (int j = 0; j <= nt; ++j) {
      double t = double(j) / nt, len = 0;
      arcs[j * (ns + 1)] = 0;
      for (int i = 0; i < ns; ++i) {
        double sa = double(i) / ns, sb = double(i + 1) / ns;
        len += std::hypot(p->flat(sb, t).x - p->flat(sa, t).x, p->rise(sb) - p->rise(sa));
        arcs[j * (ns + 1) + i + 1] = len;
      }
    }
    auto arc_at = [&](double s, double t) {
      double fs = std::clamp(s, 0.0, 1.0) * ns, ft = std::clamp(t, 0.0, 1.0) * nt;
      int i = std::min(int(fs), ns - 1), j = std::min(int(ft), nt - 1);
      double as = fs - i, at = ft - j;
      auto v = [&](int ii, int jj) { return arcs[jj * (ns + 1) + ii]; };
      return (v(i, j) * (1 - as) + v(i + 1, j) * as) * (1 - at) + (v(i, j + 1) * (1 - as) + v(i + 1, j + 1) * as) * at;
    };
    double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
    for (double s : {0.0, 0.25, 0.5, 0.75, 1.0})
      for (double t : {0.0, 1.0}) {
        Point q = p->at(s, t), f = p->flat(s, t);
        lo_x = std::min({lo_x, q.x, f.x}), hi_x = std::max({hi_x, q.x, f.x});
        lo_y = std::min({lo_y, q.y, f.y}), hi_y = std::max({hi_y, q.y, f.y});
      }
    c.paint(
        3,
        [&](double x, double y) -> Rgba {
          // Where on the leaf this point lies: Newton's method on the
          // leaf's surface, from its middle.
          double s = 0.5, t = 0.5;
          for (int it = 0; it < 12; ++it) {
            Point q = p->at(s, t), qs = p->at(s + 1e-4, t), qt = p->at(s, t + 1e-4);
            double a = (qs.x - q.x) / 1e-4, b = (qt.x - q.x) / 1e-4, cc = (qs.y - q.y) / 1e-4, d = (qt.y - q.y) / 1e-4;
            double det = a * d - b * cc, ex = x - q.x, ey = y - q.y;
            if (std::fabs(det) < 1e-9) break;
            s = std::clamp(s + (d * ex - b * ey) / det, -0.1, 1.1);
            t = std::clamp(t + (a * ey - cc * ex) / det, -0.1, 1.1);
          }
          Point q = p->at(s, t);
          if (std::hypot(q.x - x, q.y - y) > 0.05 || s < 0 || s > 1 || t < 0 || t > 1) return {{}, 0};
          // The leaf's slope across: steep where it springs from the
          // gutter, turned to or from the candle on the left; the crown
          // catches the light, and the gutter itself lies in shadow.
          double g = 1 - s, slope = (p->rise(std::max(0.0, s - 0.01)) - p->rise(std::min(1.0, s + 0.01))) / 0.02;
          double run = std::fabs(p->gutter_near.x - p->outer_near.x);
          double tilt = std::atan2(slope, run) * (is_left ? -1 : 1);  // + faces the candle
          double light = 0.9 + 0.35 * std::sin(tilt) - 0.06 * std::fabs(std::sin(tilt));
          double gutter = 1 - 0.42 * std::exp(-g / 0.07) - 0.12 * std::exp(-g / 0.25);
          double side = is_left ? 1.03 : 0.95;
          Rgb col = paint::kParchment * (side * light * gutter);
          col = col * (0.97 + 0.05 * fbm2(x * 1.4, y * 1.4, 2, 61));
          // The parchment's edge darkens a little where it has been handled.
          double edge = std::min({s, t, 1 - t});
          col = col * (0.9 + 0.1 * smoothstep(0.0, 0.04, edge));
          auto inkc = sheet_at(is_left ? arc_at(s, t) : arc_at(1, t) - arc_at(s, t), t * kDepth);
          col = col * (1 - inkc[3]) + Rgb{inkc[0], inkc[1], inkc[2]} * (0.6 + 0.4 * gutter);
          return {col, 1};
        },
        int(lo_x) - 1, int(lo_y) - 1, int(hi_x) + 2, int(hi_y) + 2);
    cairo_surface_destroy(sheet);
    p->outline(cr);
    set_rgb(cr, {0.55, 0.45, 0.30}, 0.8);
    cairo_set_line_width(cr, 0.22);
    cairo_stroke(cr);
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
