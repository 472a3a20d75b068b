// A gilded frieze in the manner of a Torah ark: interlaced six-pointed
// stars and seven-branched lampstands with knops, flowers and a tripod
// foot, pomegranate scrolls between them, a guilloche along both edges.
#include <cmath>
#include <functional>
#include <vector>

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

// Where a flame's warm light spreads, added once the gold is laid.
struct Glow {
  double x, y;
};

// A flame on its wick, leaning a little in the air of the room.
void flame(cairo_t* cr, std::vector<Glow>& glows, double fx, double fy, double height, double lean) {
  glows.push_back({fx, fy - height * 0.4});
  const double tx = fx + lean, ty = fy - height;
  cairo_move_to(cr, tx, ty);
  cairo_curve_to(cr, fx + 1.3, fy - height * 0.45, fx + 1.1, fy, fx, fy);
  cairo_curve_to(cr, fx - 1.1, fy, fx - 1.3, fy - height * 0.45, tx, ty);
  set_rgb(cr, {1.0, 0.78, 0.30});
  cairo_fill(cr);
  set_rgb(cr, {1.0, 0.98, 0.85});
  ellipse(cr, fx + lean * 0.3, fy - height * 0.3, 0.45, height * 0.25);
  cairo_fill(cr);
}

// The lampstand beaten of one piece: a shaft and three pairs of branches
// curving up to one height, a knop under each pair, knops and almond
// flowers along the branches, a cup for each lamp, three feet below.
void menorah(cairo_t* cr, std::vector<Glow>& glows, double cx, double lamp_y, double foot_y, Rng& rng) {
  const double pitch = 4.0, sag = 0.85, w = 1.15, tone = rng.range(0.95, 1.04);
  const double leg_top = foot_y - 4.2;
  // Tripod: a middle foot and two splayed legs ending in pads.
  for (double s : {-1.0, 1.0})
    gold_rod(cr, [&]() {
      cairo_move_to(cr, cx, leg_top);
      cairo_curve_to(cr, cx + s * 1.0, leg_top + 2.6, cx + s * 3.2, foot_y - 1.0, cx + s * 4.6, foot_y - 0.4);
    }, w, tone);
  gold_rod(cr, [&]() { cairo_move_to(cr, cx, leg_top); cairo_line_to(cr, cx, foot_y - 0.5); }, w, tone);
  for (double s : {-1.0, 0.0, 1.0}) gold_ball(cr, cx + s * 4.7, foot_y - 0.3, 1.0, 0.55, tone);
  for (int i = 3; i >= 1; --i) {
    const double r = i * pitch;
    gold_rod(cr, [&]() {
      cairo_save(cr);
      cairo_translate(cr, cx, lamp_y);
      cairo_scale(cr, 1, sag);
      cairo_arc_negative(cr, 0, 0, r, M_PI, 0);
      cairo_restore(cr);
    }, w, tone);
  }
  gold_rod(cr, [&]() { cairo_move_to(cr, cx, lamp_y); cairo_line_to(cr, cx, leg_top); }, w * 1.15, tone);
  // Along each branch, from the lamp down: a cup like an almond blossom
  // opening towards the lamp, then a knop, then another cup.
  for (int i = 1; i <= 3; ++i)
    for (double s : {-1.0, 1.0}) {
      const double r = i * pitch;
      for (int j = 0; j < i; ++j) {
        double a = 0.5 + j * 0.5;
        double x = cx + s * r * std::cos(a), y = lamp_y + sag * r * std::sin(a);
        if (j % 2 == 1) {
          gold_ball(cr, x, y, 0.85, 0.8, tone);
          continue;
        }
        // Tangent towards the lamp and the normal across the branch.
        double tx = s * r * std::sin(a), ty = -sag * r * std::cos(a), tl = std::hypot(tx, ty);
        tx /= tl;
        ty /= tl;
        const double nx = -ty, ny = tx;
        gold_rod(cr, [&]() {
          cairo_move_to(cr, x + nx * 0.9 + tx * 0.9, y + ny * 0.9 + ty * 0.9);
          cairo_line_to(cr, x - tx * 0.4, y - ty * 0.4);
          cairo_line_to(cr, x - nx * 0.9 + tx * 0.9, y - ny * 0.9 + ty * 0.9);
        }, 0.55, tone * 1.02);
      }
    }
  for (int i = 1; i <= 3; ++i) gold_ball(cr, cx, lamp_y + sag * i * pitch, 1.35, 0.95, tone);
  gold_ball(cr, cx, leg_top, 1.2, 0.9, tone);
  // Cups like almond blossoms, then the seven lamps lit.
  for (int i = -3; i <= 3; ++i) {
    double x = cx + i * pitch;
    gold_rod(cr, [&]() {
      cairo_move_to(cr, x - 1.2, lamp_y - 1.3);
      cairo_curve_to(cr, x - 0.6, lamp_y - 0.2, x + 0.6, lamp_y - 0.2, x + 1.2, lamp_y - 1.3);
    }, 0.8, tone);
    gold_ball(cr, x, lamp_y - 0.2, 0.7, 0.55, tone);
  }
  for (int i = -3; i <= 3; ++i) flame(cr, glows, cx + i * pitch, lamp_y - 1.6, rng.range(3.0, 3.8), rng.range(-0.35, 0.35));
}

// A pomegranate with its crown of sepals, red as garnet, lit from the left.
void pomegranate(cairo_t* cr, double x, double y, double r, double tilt, double tone) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  cairo_arc(cr, 0.5, 0.6, r + 0.4, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-0.35 * r, -0.4 * r, 0.1, 0, 0, r);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 1.0, 0.55, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 0.72, 0.10, 0.10);
  cairo_pattern_add_color_stop_rgb(p, 0.85, 0.32, 0.03, 0.05);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0.48, 0.08, 0.08);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, {0.14, 0.05, 0.02});
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  gold_rod(cr, [&]() {
    cairo_move_to(cr, -1.3, -r - 1.3);
    cairo_line_to(cr, -0.6, -r + 0.2);
    cairo_move_to(cr, 0, -r - 1.7);
    cairo_line_to(cr, 0, -r + 0.2);
    cairo_move_to(cr, 1.3, -r - 1.3);
    cairo_line_to(cr, 0.6, -r + 0.2);
  }, 0.7, tone);
  cairo_restore(cr);
}

// A gold leaf, filled and modelled: lit along its upper half, a dark
// vein down the middle; drawn pointing along +x from its stalk.
void gilt_leaf(cairo_t* cr, double x, double y, double angle, double len, double tone) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  auto outline = [&](double dx, double dy) {
    cairo_move_to(cr, dx, dy);
    cairo_curve_to(cr, dx + len * 0.3, dy - len * 0.42, dx + len * 0.75, dy - len * 0.3, dx + len, dy);
    cairo_curve_to(cr, dx + len * 0.7, dy + len * 0.28, dx + len * 0.3, dy + len * 0.36, dx, dy);
    cairo_close_path(cr);
  };
  outline(0.45, 0.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  outline(0, 0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -len * 0.35, 0, len * 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 0.55, 0.36, 0.10);
  cairo_pattern_add_color_stop_rgb(p, 0.3, 1.0, 0.86 * tone, 0.50 * tone);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.62, 0.40, 0.11);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0.30, 0.17, 0.05);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgb(cr, 0.14, 0.07, 0.02);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.3, 0);
  cairo_curve_to(cr, len * 0.4, -len * 0.05, len * 0.7, -len * 0.03, len * 0.9, 0);
  cairo_set_source_rgba(cr, 0.25, 0.13, 0.03, 0.8);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A bunch of gold grapes hanging from a short stalk.
void grape_bunch(cairo_t* cr, double x, double y, double size, Rng& rng, double tone) {
  gold_rod(cr, [&]() { cairo_move_to(cr, x, y - size * 1.5); cairo_line_to(cr, x + 0.3, y - size * 0.6); }, 0.6, tone);
  const int rows[] = {3, 3, 2, 1};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < rows[r]; ++k) {
      double gx = x + (k - (rows[r] - 1) / 2.0) * size * 0.95 + rng.range(-0.1, 0.1);
      gold_ball(cr, gx, y - size * 0.5 + r * size * 0.85, size * 0.55, size * 0.55, tone * rng.range(0.97, 1.03));
    }
}

// A stem that rises from the fruit's stalk, sweeps out and up and rolls
// inward into a curl, with a leaf on its bend and a small tendril below;
// side -1 runs left, +1 right.
void scroll_arm(cairo_t* cr, double x, double y, double side, double reach, Rng& rng, double tone) {
  const double curl = rng.range(3.6, 4.4), turn = rng.range(1.5, 1.9) * M_PI;
  const double ox = x + side * (reach - curl - 0.3), oy = y - rng.range(2.2, 3.6);  // the curl's eye
  auto path = [&]() {
    cairo_move_to(cr, x, y + 5);
    cairo_curve_to(cr, x + side * reach * 0.3, y + 7.5, ox - side * 1.0, oy + curl + 2.2, ox, oy + curl);
    // From below the eye the stem turns outward, over the top and back in.
    for (double a = 0; a <= turn; a += 0.1) {
      double rr = curl * (1 - 0.72 * a / turn);
      double ang = M_PI / 2 - side * a;
      cairo_line_to(cr, ox + rr * std::cos(ang), oy + rr * std::sin(ang));
    }
  };
  gold_rod(cr, path, 1.15, tone);
  // A tendril springs from the low sweep and coils under the stem.
  const double tx = x + side * reach * 0.45, ty = y + 6.6;
  gold_rod(cr, [&]() {
    cairo_move_to(cr, tx, ty);
    const double tr = rng.range(1.3, 1.7), tcx = tx + side * 1.2, tcy = ty + tr;
    for (double a = 0; a <= 2.3 * M_PI; a += 0.12) {
      double rr = tr * (1 - 0.7 * a / (2.3 * M_PI));
      double ang = -M_PI / 2 + side * a;
      cairo_line_to(cr, tcx + side * rr * std::cos(ang), tcy + rr * std::sin(ang));
    }
  }, 0.55, tone);
  // Two leaves spring from the sweep, one turned up towards the fruit and
  // one hanging out over the tendril.
  auto sweep_at = [&](double t, double& px, double& py) {
    const double ax[] = {x, x + side * reach * 0.3, ox - side * 1.0, ox};
    const double ay[] = {y + 5, y + 7.5, oy + curl + 2.2, oy + curl};
    double u = 1 - t;
    px = u * u * u * ax[0] + 3 * u * u * t * ax[1] + 3 * u * t * t * ax[2] + t * t * t * ax[3];
    py = u * u * u * ay[0] + 3 * u * u * t * ay[1] + 3 * u * t * t * ay[2] + t * t * t * ay[3];
  };
  double px, py;
  sweep_at(rng.range(0.55, 0.65), px, py);
  double up = rng.range(-2.3, -1.9);  // up and back towards the fruit
  gilt_leaf(cr, px, py, side > 0 ? up : M_PI - up, rng.range(4.4, 5.2), tone);
  sweep_at(rng.range(0.2, 0.28), px, py);
  double down = rng.range(0.25, 0.6);
  gilt_leaf(cr, px, py, side > 0 ? -down : M_PI + down, rng.range(3.2, 3.8), tone);
  gold_ball(cr, ox, oy, 0.75, 0.75, tone);
}

void fruit_scroll(cairo_t* cr, double xm, double y, double half, bool grapes, Rng& rng) {
  const double tone = rng.range(0.95, 1.04);
  const double fy = y + rng.range(-0.5, 0.6);
  for (double side : {-1.0, 1.0}) scroll_arm(cr, xm + side * 0.6, fy, side, half * rng.range(0.88, 0.97), rng, tone);
  gold_ball(cr, xm, fy + 5, 1.3, 0.9, tone);  // the knot that binds the two stems
  if (grapes)
    grape_bunch(cr, xm + rng.range(-0.3, 0.3), fy - 0.4, 1.85, rng, tone);
  else
    pomegranate(cr, xm + rng.range(-0.4, 0.4), fy + 0.6, rng.range(2.9, 3.3), rng.range(-0.15, 0.15), tone);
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
