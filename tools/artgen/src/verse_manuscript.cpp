// An illuminated psalter page: the gilded initial D of "Dixit Dominus"
// on a quartered field with white vine penwork, the psalm in a textura
// hand, a red rubric, the next psalm opened by a blue Lombardic C with red
// penwork; a vine with ivy leaves and gold bezants all round the text.
#include <cmath>
#include <tuple>

#include "book_hand.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

const char* const kPsalm109 =
    "ixit dominus domino meo: sede a dextris meis donec ponam inimicos tuos scabillum pedum "
    "tuorum. virgam virtutis tuae emittet dominus ex sion: dominare in medio inimicorum tuorum. "
    "tecum principium in die virtutis tuae in splendoribus sanctorum: ex utero ante luciferum "
    "genui te. iuravit dominus et non paenitebit eum: tu es sacerdos in aeternum secundum "
    "ordinem melchisedech.";
const char* const kPsalm110 =
    "onfitebor tibi domine in toto corde meo: in consilio iustorum et congregatione. magna "
    "opera domini: exquisita in omnes voluntates eius. confessio et magnificentia opus eius: et "
    "iustitia eius manet in saeculum saeculi. memoriam fecit mirabilium suorum misericors et "
    "miserator dominus: escam dedit timentibus se. memor erit in saeculum testamenti sui. "
    "virtutem operum suorum adnuntiabit populo suo: ut det illis hereditatem gentium. opera "
    "manuum eius veritas et iudicium. fidelia omnia mandata eius: confirmata in saeculum "
    "saeculi facta in veritate et aequitate. redemptionem misit populo suo: mandavit in "
    "aeternum testamentum suum. sanctum et terribile nomen eius: initium sapientiae timor "
    "domini.";

// An ivy leaf at (x, y) pointing along angle, outlined a shade darker.
void ivy(cairo_t* cr, double x, double y, double angle, double size, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  // The border painters' ivy: a heart drawn out into three points, the
  // edges between them hollowed.
  cairo_move_to(cr, 0, -0.3);
  cairo_curve_to(cr, -0.9, 0.2, -1.8, 0.1, -2.3, -0.5);
  cairo_curve_to(cr, -1.6, -1.0, -1.5, -1.8, -1.4, -2.2);
  cairo_curve_to(cr, -0.9, -2.4, -0.4, -2.9, 0, -3.7);
  cairo_curve_to(cr, 0.4, -2.9, 0.9, -2.4, 1.4, -2.2);
  cairo_curve_to(cr, 1.5, -1.8, 1.6, -1.0, 2.3, -0.5);
  cairo_curve_to(cr, 1.8, 0.1, 0.9, 0.2, 0, -0.3);
  cairo_close_path(cr);
  cairo_restore(cr);
  set_rgb(cr, colour);
  cairo_fill_preserve(cr);
  set_rgb(cr, colour * 0.45);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

void bezant(cairo_t* cr, double x, double y, double r) {
  set_metal_gold(cr, x - r, x + r);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  set_rgb(cr, paint::kOutline, 0.6);
  cairo_set_line_width(cr, 0.25);
  cairo_stroke(cr);
}

}  // namespace

void draw_manuscript(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(606);
  const double px0 = 6, py0 = 5, px1 = W - 6, py1 = H - 5;
  Texture vellum(c.width(), c.height(), [&](double x, double y) {
    double n = fbm2(x * 0.08, y * 0.08, 4, 61);
    double edge = std::min({x - px0, px1 - x, y - py0, py1 - y});
    return mix(Rgb{0.78, 0.66, 0.45}, paint::kParchment * (0.95 + 0.08 * n), smoothstep(0, 5, edge));
  });
  cairo_rectangle(cr, px0, py0, px1 - px0, py1 - py0);
  vellum.use(cr);
  cairo_fill(cr);
  // The bar down the left margin: gold edged in blue with a red inlay.
  const double bar_x = 11, bar_top = 14, bar_bot = H - 14;
  set_rgb(cr, paint::kUltramarine);
  cairo_rectangle(cr, bar_x, bar_top, 4, bar_bot - bar_top);
  cairo_fill(cr);
  set_metal_gold(cr, bar_x, bar_x + 4);
  cairo_rectangle(cr, bar_x + 0.8, bar_top + 0.8, 2.4, bar_bot - bar_top - 1.6);
  cairo_fill(cr);
  set_rgb(cr, paint::kCinnabar);
  cairo_rectangle(cr, bar_x + 1.5, bar_top + 10, 1, bar_bot - bar_top - 20);
  cairo_fill(cr);
  // The vine leaves the bar's head, runs along the top, down the whole
  // right margin and back along the foot to the bar's foot, waving; ivy
  // leaves and bezants sit on it at uneven steps.
  const double vx0 = bar_x + 2, vy0 = 9, vx1 = W - 9.5, vy1 = H - 9;
  const double top_len = vx1 - vx0, side_len = vy1 - vy0;
  const double total = top_len + side_len + top_len;
  auto along = [&](double s, double& x, double& y, double& nx, double& ny) {
    if (s < top_len) {
      x = vx0 + s, y = vy0, nx = 0, ny = -1;
    } else if (s < top_len + side_len) {
      x = vx1, y = vy0 + (s - top_len), nx = 1, ny = 0;
    } else {
      x = vx1 - (s - top_len - side_len), y = vy1, nx = 0, ny = 1;
    }
  };
  auto wave = [&](double s) { return 1.1 * std::sin(s * 0.62) * smoothstep(0, 6, s) * smoothstep(0, 6, total - s); };
  const Rgb vine{0.20, 0.36, 0.12};
  cairo_move_to(cr, bar_x + 2, bar_top);
  cairo_line_to(cr, vx0, vy0 + 1.5);
  for (double s = 0; s <= total; s += 0.5) {
    double x, y, nx, ny;
    along(s, x, y, nx, ny);
    // Round the corners with a small loop of the stem.
    cairo_line_to(cr, x + nx * wave(s), y + ny * wave(s));
  }
  cairo_line_to(cr, bar_x + 2, bar_bot);
  set_rgb(cr, vine);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  const Rgb leaf_colours[] = {paint::kCinnabar, paint::kUltramarine, paint::kGreen, {0.60, 0.22, 0.45}};
  int k = 0;
  for (double s = 4; s < total - 3; s += rng.range(3.6, 6.2), ++k) {
    double x, y, nx, ny;
    along(s, x, y, nx, ny);
    double off = wave(s);
    double tx = (ny != 0) ? 1 : 0, ty = (nx != 0) ? 1 : 0;  // along the margin
    if (k % 3 == 2) {
      bezant(cr, x + nx * (off + 1.9 * (k % 2 ? 1 : -1)), y + ny * (off + 1.9 * (k % 2 ? 1 : -1)), 0.95);
      continue;
    }
    double side = (k % 2) ? 1 : -1;
    // A short stalk out from the stem, the leaf on its end.
    double lx = x + nx * off, ly = y + ny * off;
    double ax = nx * side * 0.8 + tx * 0.6, ay = ny * side * 0.8 + ty * 0.6;
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, lx + ax * 1.2, ly + ay * 1.2);
    set_rgb(cr, vine);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    double angle = std::atan2(ay, ax) + M_PI / 2;
    ivy(cr, lx + ax * 1.2, ly + ay * 1.2, angle, rng.range(0.75, 0.95), leaf_colours[k % 4]);
  }
  // Curling tendrils between the leaves.
  cairo_set_line_width(cr, 0.35);
  set_rgb(cr, vine);
  for (double s = 7; s < total - 5; s += rng.range(8, 12)) {
    double x, y, nx, ny;
    along(s, x, y, nx, ny);
    double side = rng.chance(0.5) ? 1 : -1;
    double tx = (ny != 0) ? 1 : 0, ty = (nx != 0) ? 1 : 0;
    double bx = x + nx * wave(s), by = y + ny * wave(s);
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + nx * side * 2 + tx, by + ny * side * 2 + ty, bx + nx * side * 2.2 + tx * 2.4,
                   by + ny * side * 2.2 + ty * 2.4, bx + nx * side * 1.2 + tx * 1.8, by + ny * side * 1.2 + ty * 1.8);
  }
  cairo_stroke(cr);
  // Each corner of the border gets a spray: three leaves fanned out
  // diagonally from the turn of the stem, a curl and a bezant inside,
  // so the corners are as full as the runs between them.
  const double corners[][4] = {
      {vx0, vy0, -1, -1}, {vx1, vy0, 1, -1}, {vx1, vy1, 1, 1}, {vx0, vy1, -1, 1}};
  int ck = 0;
  for (auto& cn : corners) {
    double x = cn[0], y = cn[1], dx = cn[2] * M_SQRT1_2, dy = cn[3] * M_SQRT1_2;
    for (double turn : {-0.75, 0.0, 0.75}) {
      double a = std::atan2(dy, dx) + turn, len = turn == 0 ? 2.2 : 1.6;
      double sx = x + std::cos(a) * len, sy = y + std::sin(a) * len;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, sx, sy);
      set_rgb(cr, vine);
      cairo_set_line_width(cr, 0.45);
      cairo_stroke(cr);
      ivy(cr, sx, sy, a + M_PI / 2, turn == 0 ? 1.0 : 0.8, leaf_colours[(ck++) % 4]);
    }
    // The curl turns in towards the text; the bezant sits in its crook.
    double ix0 = x - dx * 1.2, iy0 = y - dy * 1.2;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, ix0 - dy * 2.5, iy0 + dx * 2.5, ix0 - dx * 3.5, iy0 - dy * 3.5, ix0 - dx * 2.0 + dy * 0.8,
                   iy0 - dy * 2.0 - dx * 0.8);
    set_rgb(cr, vine);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    bezant(cr, x - dx * 3.2 + dy * 1.6, y - dy * 3.2 - dx * 1.6, 0.95);
  }

  // The initial: a gold frame round a quartered field, rose and blue.
  const double tx0 = 21, tx1 = W - 15, pitch = 3.6, first = 17.5, xh = 1.3;
  const double ix = tx0, iy = 15, is = 18;
  set_metal_gold(cr, ix, ix + is);
  cairo_rectangle(cr, ix, iy, is, is);
  cairo_fill(cr);
  set_rgb(cr, paint::kDeepBlue);
  cairo_rectangle(cr, ix + 1.8, iy + 1.8, is - 3.6, is - 3.6);
  cairo_fill(cr);
  set_rgb(cr, {0.70, 0.28, 0.36});
  cairo_rectangle(cr, ix + 1.8, iy + 1.8, (is - 3.6) / 2, (is - 3.6) / 2);
  cairo_rectangle(cr, ix + is / 2, iy + is / 2, (is - 3.6) / 2, (is - 3.6) / 2);
  cairo_fill(cr);
  // White penwork on the field outside the letter: dots in threes.
  set_rgb(cr, {0.96, 0.94, 0.86});
  for (auto [dx, dy] : {std::pair{3.0, 3.2}, {14.8, 3.2}, {3.0, 14.8}, {14.8, 14.8}})
    for (int d = 0; d < 3; ++d) {
      cairo_arc(cr, ix + dx + 0.6 * std::cos(d * 2.09), iy + dy + 0.6 * std::sin(d * 2.09), 0.28, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  // The D: a stem with split serifs and a bowl swelling to the right.
  const double sx = ix + 5.0, top = iy + 3.6, bot = iy + is - 3.6;
  auto letter_d = [&]() {
    cairo_move_to(cr, sx - 1.8, top);
    cairo_curve_to(cr, ix + is - 2.4, top - 0.6, ix + is - 2.4, bot + 0.6, sx - 1.8, bot);
    cairo_line_to(cr, sx - 1.8, bot - 0.9);
    cairo_line_to(cr, sx - 0.6, bot - 1.4);
    cairo_line_to(cr, sx - 0.6, top + 1.4);
    cairo_line_to(cr, sx - 1.8, top + 0.9);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, sx + 1.2, top + 1.5);
    cairo_curve_to(cr, ix + is - 6.0, top + 1.3, ix + is - 6.0, bot - 1.3, sx + 1.2, bot - 1.5);
    cairo_close_path(cr);
  };
  letter_d();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set_metal_gold(cr, sx - 2, ix + is - 2);
  cairo_fill_preserve(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // In the counter, on the rose ground, a white vine scroll: a spiral
  // stem with three leaves and a red berry at its heart.
  const double ccx = sx + 3.3, ccy = iy + is / 2;
  cairo_save(cr);
  cairo_move_to(cr, sx + 1.2, top + 1.5);
  cairo_curve_to(cr, ix + is - 6.0, top + 1.3, ix + is - 6.0, bot - 1.3, sx + 1.2, bot - 1.5);
  cairo_close_path(cr);
  cairo_clip(cr);
  set_rgb(cr, {0.62, 0.20, 0.30});
  cairo_paint(cr);
  set_rgb(cr, {0.97, 0.95, 0.88});
  cairo_set_line_width(cr, 0.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, sx + 1.4, bot - 2);
  for (double t = 0; t <= 1.0001; t += 0.05) {
    double a = 3.6 - t * 5.4, r = 3.2 * (1 - 0.75 * t);
    cairo_line_to(cr, ccx + r * std::cos(a), ccy + r * std::sin(a) * 1.3);
  }
  cairo_stroke(cr);
  // Ivy leaves on the stem, each three-lobed, green and blue in turn,
  // edged in white.
  int n = 0;
  for (auto [a, r] : {std::pair{2.7, 3.0}, {0.7, 2.4}, {-1.3, 1.7}}) {
    double lx = ccx + r * std::cos(a), ly = ccy + r * std::sin(a) * 1.3;
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_rotate(cr, a + M_PI * 0.85);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.5, -0.9, 1.3, -0.9, 1.2, -0.3);
    cairo_curve_to(cr, 1.9, -0.4, 2.1, 0.2, 1.5, 0.35);
    cairo_curve_to(cr, 1.6, 1.0, 0.7, 1.0, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    set_rgb(cr, n++ % 2 ? Rgb{0.22, 0.36, 0.72} : Rgb{0.20, 0.50, 0.26});
    cairo_fill_preserve(cr);
    set_rgb(cr, {0.97, 0.95, 0.88});
    cairo_set_line_width(cr, 0.25);
    cairo_stroke(cr);
  }
  // A gold-hearted flower at the scroll's heart.
  for (int k = 0; k < 5; ++k) {
    double a = k * 2 * M_PI / 5 - M_PI / 2;
    set_rgb(cr, paint::kCinnabar);
    ellipse(cr, ccx + 0.35 + 0.75 * std::cos(a), ccy - 0.2 + 0.75 * std::sin(a), 0.55, 0.55);
    cairo_fill(cr);
  }
  set_metal_gold(cr, ccx - 0.3, ccx + 1.0);
  cairo_arc(cr, ccx + 0.35, ccy - 0.2, 0.5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);

  // The psalm, lines on one grid: five beside the initial, then the full
  // measure; the rubric in red; the next psalm after a two-line initial.
  const Rgb ink{0.14, 0.09, 0.06};
  Scribe psalm(kPsalm109, xh), next(kPsalm110, xh), rubric("psalmus david.", xh);
  const int rows = 20, rubric_row = 9;
  for (int row = 0; row < rows; ++row) {
    double y = first + row * pitch;
    if (row < rubric_row) {
      double x0 = row < 5 ? ix + is + 2 : tx0;
      psalm.line(cr, x0, tx1, y + 0.7, ink, row == rubric_row - 1);
    } else if (row == rubric_row) {
      rubric.line(cr, tx0 + 14, tx1, y + 0.7, paint::kCinnabar, true);
    } else {
      double x0 = row < rubric_row + 3 ? tx0 + 7.5 : tx0;
      next.line(cr, x0, tx1, y + 0.7, ink, row == rows - 1);
    }
  }
  // The Lombardic C in blue, two lines high, with red penwork trailing
  // down the margin beside it.
  const double cy = first + (rubric_row + 1) * pitch - 3.0, ccx2 = tx0 + 3.2, ccy2 = cy + 3.6;
  cairo_new_sub_path(cr);
  cairo_arc(cr, ccx2, ccy2, 3.4, 0.85, 2 * M_PI - 0.85);
  cairo_arc_negative(cr, ccx2 + 0.8, ccy2, 2.0, 2 * M_PI - 0.95, 0.95);
  cairo_close_path(cr);
  set_rgb(cr, paint::kUltramarine);
  cairo_fill(cr);
  for (double sgn : {-1.0, 1.0}) {
    cairo_move_to(cr, ccx2 + 3.4 * std::cos(0.85), ccy2 + sgn * 3.4 * std::sin(0.85));
    cairo_line_to(cr, ccx2 + 3.9, ccy2 + sgn * 3.6);
    cairo_line_to(cr, ccx2 + 2.1, ccy2 + sgn * 1.5);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 0.3);
  cairo_arc(cr, ccx2, ccy2, 4.2, M_PI * 0.55, M_PI * 1.45);
  cairo_stroke(cr);
  cairo_move_to(cr, tx0 - 1.2, ccy2 + 3.5);
  cairo_curve_to(cr, tx0 - 2.8, ccy2 + 7, tx0 + 0.3, ccy2 + 10, tx0 - 1.6, ccy2 + 15);
  cairo_curve_to(cr, tx0 - 2.6, ccy2 + 18, tx0 - 0.5, ccy2 + 20, tx0 - 1.4, ccy2 + 23);
  cairo_stroke(cr);
  for (int d = 0; d < 5; ++d) {
    cairo_arc(cr, tx0 - 2.4 + (d % 2) * 1.4, ccy2 + 6 + d * 3.4, 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

}  // namespace artgen
