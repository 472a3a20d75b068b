// The round window of the Lamb of God: the Lamb walks to the left on a
// green mound with the banner-cross crooked in its raised foreleg and
// turns its head back under the cross-nimbus; white glass painted with
// curled locks in grisaille, on a mosaic of blue pieces in a pearled ring.
#include <cmath>

#include "glass.hpp"
#include "glass_paint.hpp"
#include "glass_weather.hpp"
#include "lamb_of_god.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

constexpr double kCx = 77, kCy = 69.5;
constexpr double kOuter = 64, kBorder = 57.5, kField = 54.5;  // radii of the rings

double ground(double x) { return 103 - 8 * std::exp(-std::pow((x - 80) / 32, 2)) + 0.8 * std::sin(x * 0.15); }

// Angles where the border's pieces meet: cut by hand, so a little uneven.
double border_joint(int i) { return (i + 0.3 * (hash01(i, 5, 61) - 0.5)) * 2 * M_PI / 22; }

// The panel behind the figure, one shader: the blue mosaic, the mound,
// the pearled fillet and the border of ruby and yellow, leads included.
Rgba panel_at(double x, double y) {
  double r = std::hypot(x - kCx, y - kCy);
  if (r > kOuter) return {{}, 0};
  Rgb col;
  bool lead = false;
  if (r > kBorder) {
    double a = std::atan2(y - kCy, x - kCx) + M_PI;
    int i = int(std::floor(a / (2 * M_PI) * 22));
    while (border_joint(i) > a) --i;
    while (border_joint(i + 1) <= a) ++i;
    double gap = std::min(a - border_joint(i), border_joint(i + 1) - a) * r;
    lead = gap < 0.45 + 0.25 * hash01(i, 7, 61);
    int k = (i % 22 + 22) % 22;
    col = glass_at((k & 1) ? pot_metal::kYellow : pot_metal::kRuby, x, y, k, 11);
  } else if (r > kField) {
    // White glass painted over in matt, the pearls wiped out of it.
    double a = std::atan2(y - kCy, x - kCx), s = a * (kBorder + kField) / 2;
    const double pitch = 3.1;
    double along = s - pitch * std::round(s / pitch), across = r - (kBorder + kField) / 2;
    double d = std::hypot(along, across);
    col = glass_at(pot_metal::kWhite, x, y, int(s / 9), 14) * (d < 1.05 ? 1.0 : 0.22);
  } else if (y > ground(x) - 0.6) {
    lead = y < ground(x) + 0.6;
    Piece p = glass_piece(x, y, 12, 21);
    lead = lead || p.edge < p.lead / 2;
    col = glass_at(mix(Rgb{0.10, 0.42, 0.14}, Rgb{0.30, 0.60, 0.16}, hash01(p.id, 1, 2)), x, y, p.id, 12);
  } else {
    Piece p = glass_piece(x, y, 10, 22);
    lead = p.edge < p.lead / 2;
    col = glass_at(mix(Rgb{0.07, 0.10, 0.50}, Rgb{0.17, 0.26, 0.76}, hash01(p.id, 2, 3)), x, y, p.id, 13);
  }
  if (lead) return {paint::kLead, 1};
  // Light comes through unevenly: brightest in the middle, with slow
  // patches where the glass is thinner or the sky behind it brighter.
  double glow = 0.74 + 0.28 * std::exp(-std::pow(r / 46, 2)) + 0.07 * fbm2(x * 0.035, y * 0.035, 2, 19);
  return {clamp01(col * glow), 1};
}

// On each yellow piece of the border a painted rosette: four petals
// round a dot, laid freehand, so no two are quite alike.
void paint_border(cairo_t* cr) {
  const double rm = (kBorder + kOuter - 0.6) / 2;
  for (int i = 1; i < 22; i += 2) {
    double a0 = border_joint(i), a1 = border_joint(i + 1), am = (a0 + a1) / 2 - M_PI;
    double turn = 0.5 * (hash01(i, 9, 61) - 0.5), size = 1.25 + 0.25 * hash01(i, 10, 61);
    double x = kCx + rm * std::cos(am), y = kCy + rm * std::sin(am);
    for (int p = 0; p < 4; ++p) {
      double a = am + turn + p * M_PI / 2, ca = std::cos(a), sa = std::sin(a);
      auto at = [&](double u, double v, double w) {
        return Joint{x + (u * ca - v * sa) * size, y + (u * sa + v * ca) * size, w};
      };
      trace(cr,
            {at(0.45, -0.35, 0.12), at(1.2, -0.55, 0.32), at(1.75, 0, 0.35), at(1.2, 0.55, 0.32), at(0.45, 0.35, 0.12)},
            0.75);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.45 * size, 0, 2 * M_PI);
    set_rgb(cr, kGrisaille, 0.8);
    cairo_fill(cr);
  }
}

// Grass on the mound: tufts of three blades painted in trace line.
void paint_grass(cairo_t* cr) {
  Rng rng(1011);
  for (double x = 30; x < 126; x += rng.range(4.5, 8)) {
    double y = ground(x) + rng.range(1.5, 9);
    if (std::hypot(x - kCx, y - kCy) > kField - 3) continue;
    for (int b = -1; b <= 1; ++b) {
      double lean = b * 0.9 + rng.range(-0.4, 0.4), len = rng.range(2.2, 3.6) - std::abs(b) * 0.6;
      trace(cr, {{x, y, 0.45}, {x + lean * 0.6, y - len * 0.55, 0.3}, {x + lean, y - len, 0.06}}, 0.75);
    }
  }
}

// A flower of the field: a painted stem with two leaves and a lily-like
// head of three petals, the middle one upright, cut from one piece.
void flower(cairo_t* cr, double x, double y, double lean, Texture& glass) {
  trace(cr, {{x - lean, y + 6, 0.55}, {x - lean * 0.4, y + 3, 0.45}, {x, y + 0.8, 0.35}}, 0.85);
  for (double s : {-1.0, 1.0})
    trace(cr, {{x - lean * 0.6, y + 4.2, 0.2}, {x + s * 1.4, y + 3.0, 0.7}, {x + s * 2.6, y + 2.6, 0.1}}, 0.8);
  auto head = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + 1.2);
    cairo_curve_to(cr, x - 1.6, y + 1.0, x - 2.6, y - 0.2, x - 2.4, y - 1.6);  // left petal
    cairo_curve_to(cr, x - 1.7, y - 0.9, x - 1.2, y - 0.6, x - 0.8, y - 0.6);
    cairo_curve_to(cr, x - 1.0, y - 1.8, x - 0.6, y - 2.8, x, y - 3.3);  // middle
    cairo_curve_to(cr, x + 0.6, y - 2.8, x + 1.0, y - 1.8, x + 0.8, y - 0.6);
    cairo_curve_to(cr, x + 1.2, y - 0.6, x + 1.7, y - 0.9, x + 2.4, y - 1.6);  // right petal
    cairo_curve_to(cr, x + 2.6, y - 0.2, x + 1.6, y + 1.0, x, y + 1.2);
    cairo_close_path(cr);
  };
  head();
  stroke_lead(cr, 1.5);
  head();
  use_glass(cr, glass);
  cairo_fill(cr);
  trace(cr, {{x, y - 2.4, 0.1}, {x, y - 0.6, 0.3}, {x, y + 0.6, 0.1}}, 0.6);
}

// Everything but the weathering and the light's spread.
void paint_roundel(Canvas& c) {
  cairo_t* cr = c.cr();
  const int W = c.width(), H = c.height();
  c.paint(3, panel_at);
  paint_border(cr);
  cairo_save(cr);
  cairo_arc(cr, kCx, kCy, kField, 0, 2 * M_PI);
  cairo_clip(cr);
  paint_grass(cr);
  Texture white_flower(W, H, [](double x, double y) { return glass_at(pot_metal::kWhite, x, y, 3, 30); });
  Texture red_flower(W, H, [](double x, double y) { return glass_at(pot_metal::kRuby * 1.1, x, y, 4, 31); });
  flower(cr, 37, ground(37) + 5, 0.6, white_flower);
  flower(cr, 84, ground(84) + 10, -0.4, white_flower);
  flower(cr, 115, ground(115) + 3.5, -0.8, red_flower);
  cairo_restore(cr);

  draw_lamb_of_god(c, ground);

  // Frame leads: the field's rim and the iron band round the whole.
  cairo_new_path(cr);
  cairo_arc(cr, kCx, kCy, kField, 0, 2 * M_PI);
  stroke_lead(cr, 1.3);
  cairo_arc(cr, kCx, kCy, kBorder, 0, 2 * M_PI);
  stroke_lead(cr, 1.1);
  cairo_arc(cr, kCx, kCy, kOuter - 0.6, 0, 2 * M_PI);
  stroke_lead(cr, 2.0);
}

}  // namespace

void draw_lamb_roundel(Canvas& c) {
  paint_roundel(c);
  weather_glass(c, 6, paint_roundel);
  irradiate(c, 1.3, 0.22);
}

}  // namespace artgen
