// A gilded frieze in the manner of a Torah ark: interlaced six-pointed
// stars and seven-branched lampstands with knops, flowers and a tripod
// foot, pomegranate scrolls between them, a guilloche along both edges.
#include <cmath>
#include <functional>
#include <vector>

#include "frieze_lampstand.hpp"
#include "frieze_scroll.hpp"
#include "gold_rod.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

// Deep blue paint under the gilding, worn a little and darker at the ends.
void ground(Canvas& c) {
  const double W = c.width();
  c.filter([&](double x, double y, Rgb) {
    double grain = 0.85 + 0.15 * fbm2(x * 0.15, y * 0.6, 4, 31);
    double ends = 0.75 + 0.25 * smoothstep(0, 40, std::min(x, W - x));
    return Rgb{0.05, 0.10, 0.27} * (grain * ends);
  });
}

// Two gold strands twisted round each other, over and under in turn,
// with an enamel bead, red or blue, in every eye.
void guilloche(cairo_t* cr, double x0, double x1, double yc, Rng& rng) {
  const double amp = 1.25, period = 7.0, w = 1.0, k = 2 * M_PI / period;
  auto strand = [&](double sign) {
    return [=]() {
      cairo_move_to(cr, x0, yc);
      for (double x = x0; x <= x1; x += 0.25) cairo_line_to(cr, x, yc + sign * amp * std::sin(k * (x - x0)));
    };
  };
  int eye = 0;
  for (double x = x0 + period / 4; x < x1; x += period / 2, ++eye) {
    Rgb bead = eye % 2 ? Rgb{0.62, 0.08, 0.10} : Rgb{0.10, 0.30, 0.75};
    set_rgb(cr, bead * rng.range(0.85, 1.1));
    ellipse(cr, x, yc, 0.8, 0.6);
    cairo_fill(cr);
  }
  gold_rod(cr, strand(1), w);
  gold_rod(cr, strand(-1), w);
  // Where the strands cross, the one whose turn it is passes over.
  int n = 0;
  for (double x = x0 + period / 2; x < x1; x += period / 2, ++n) {
    cairo_save(cr);
    cairo_rectangle(cr, x - period * 0.17, yc - 3, period * 0.34, 6);
    cairo_clip(cr);
    gold_rod_body(cr, strand(n % 2 ? 1 : -1), w);
    cairo_restore(cr);
  }
}

// Two triangles as one gold band each, interlaced: at the six crossings
// the bands pass over and under in turn.
void hexagram(cairo_t* cr, double cx, double cy, double r, double tone) {
  const double w = 1.9;
  auto triangle = [&](double a0) {
    return [=]() {
      for (int k = 0; k < 3; ++k) {
        double a = a0 + k * 2 * M_PI / 3;
        (k ? cairo_line_to : cairo_move_to)(cr, cx + r * std::cos(a), cy + r * std::sin(a));
      }
      cairo_close_path(cr);
    };
  };
  const auto up = triangle(-M_PI / 2), down = triangle(M_PI / 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  gold_rod(cr, up, w, tone);
  gold_rod(cr, down, w, tone);
  for (int k = 0; k < 6; ++k) {
    double a = -M_PI / 3 + k * M_PI / 3, d = r / std::sqrt(3.0);
    cairo_save(cr);
    cairo_arc(cr, cx + d * std::cos(a), cy + d * std::sin(a), 3.0, 0, 2 * M_PI);
    cairo_clip(cr);
    gold_rod_body(cr, k % 2 ? down : up, w, tone);
    cairo_restore(cr);
  }
  gold_ball(cr, cx, cy, 1.7, 1.7, tone);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// The gilding is drawn on its own layer at least four device pixels to
// the picture unit and then reduced onto the ground, so its fine rods
// and glints average to the same tones at every scale.
void gilded_layer(Canvas& c, const std::function<void(cairo_t*)>& draw) {
  const int s = c.scale(), f = (4 + s - 1) / s;
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.device_width() * f, c.device_height() * f);
  cairo_t* lcr = cairo_create(layer);
  cairo_scale(lcr, s * f, s * f);
  draw(lcr);
  cairo_destroy(lcr);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_scale(cr, 1.0 / (s * f), 1.0 / (s * f));
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

}  // namespace

void draw_strip_stars_menorahs(Canvas& c) {
  Rng rng(1);
  const double W = c.width(), H = c.height(), cy = H / 2;
  ground(c);
  std::vector<Glow> glows;
  gilded_layer(c, [&](cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double x0 = kMargin + 1.8, x1 = W - kMargin - 1.8;
    guilloche(cr, x0, x1, kMargin + 3.2, rng);
    guilloche(cr, x0, x1, H - kMargin - 3.2, rng);
    for (double x : {x0, x1})
      gold_rod(cr, [&]() { cairo_move_to(cr, x, kMargin + 2.0); cairo_line_to(cr, x, H - kMargin - 2.0); }, 1.0);
    // Seven motifs, stars at both ends, with a scroll in every gap and at
    // each end; each laid by hand, a little off the exact place.
    const int motifs = 7;
    const double slot = 28, gap = (x1 - x0 - motifs * slot) / (motifs + 1);
    // Mostly pomegranates, now and then grapes, as the carver chose.
    const bool grapes[motifs + 1] = {false, false, true, false, false, false, true, false};
    for (int i = 0; i <= motifs; ++i)
      fruit_scroll(cr, x0 + i * (slot + gap) + gap / 2, cy, gap / 2 - 0.5, grapes[i], rng);
    for (int i = 0; i < motifs; ++i) {
      double x = x0 + gap + i * (slot + gap) + slot / 2 + rng.range(-0.4, 0.4);
      if (i % 2 == 0)
        hexagram(cr, x, cy + rng.range(-0.3, 0.3), 9.5, rng.range(0.95, 1.04));
      else
        menorah(cr, glows, x, 14.6, H - kMargin - 5.6, rng);
    }
  });
  for (const Glow& g : glows)
    c.glow(
        [&](double x, double y) {
          double dx = x - g.x, dy = y - g.y;
          return Rgb{1.0, 0.55, 0.15} * (0.28 * std::exp(-(dx * dx + dy * dy * 0.5) / 5.0));
        },
        int(g.x) - 6, int(g.y) - 8, int(g.x) + 7, int(g.y) + 9);
  c.clear_margin();
}

}  // namespace artgen
