// A page of a book of hours: Psalm 109 opened by a blue D on burnished
// gold with ivy in its counter, the text in textura, a red rubric, the
// next psalm under a gold C on blue and rose; a bar down the left and an
// ivy-leaf border round all four margins.
#include <cmath>
#include <tuple>
#include <utility>

#include "book_hand.hpp"
#include "illuminated_initial.hpp"
#include "ivy_border.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

const char* const kPsalm109 =
    "ixit dominus domino meo: sede a dextris meis donec ponam inimicos tuos scabillum pedum "
    "tuorum. Virgam virtutis tuae emittet dominus ex sion: dominare in medio inimicorum tuorum. "
    "Tecum principium in die virtutis tuae in splendoribus sanctorum: ex utero ante luciferum "
    "genui te. Iuravit dominus et non paenitebit eum: tu es sacerdos in aeternum secundum "
    "ordinem melchisedech.";
const char* const kPsalm110 =
    "onfitebor tibi domine in toto corde meo: in consilio iustorum et congregatione. Magna "
    "opera domini: exquisita in omnes voluntates eius. Confessio et magnificentia opus eius: et "
    "iustitia eius manet in saeculum saeculi. Memoriam fecit mirabilium suorum misericors et "
    "miserator dominus. Escam dedit timentibus se: memor erit in saeculum testamenti sui. "
    "Virtutem operum suorum adnuntiabit populo suo: ut det illis hereditatem gentium. Opera "
    "manuum eius veritas et iudicium. Fidelia omnia mandata eius: confirmata in saeculum "
    "saeculi facta in veritate et aequitate. Redemptionem misit populo suo: mandavit in "
    "aeternum testamentum suum. Sanctum et terribile nomen eius: Initium sapientiae timor "
    "domini.";

// The bar down the left of the text: burnished gold edged in ink, laid
// with lengths of blue and rose traced in white, knotted at the joins.
void border_bar(cairo_t* cr, Rng& rng, double x0, double x1, double y0, double y1) {
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  burnished_gold(cr, x0, y0, x1, y0 + (x1 - x0) * 3);
  cairo_fill_preserve(cr);
  outline_ink(cr, 0.22);
  const double in = 0.55, w = x1 - x0 - 2 * in;
  bool blue = true;
  for (double y = y0 + 1.2; y < y1 - 2.5; blue = !blue) {
    double len = std::min(rng.range(5.5, 8.5), y1 - 1.2 - y);
    if (y1 - 1.2 - (y + len) < 3) len = y1 - 1.2 - y;
    Rgb col = blue ? Rgb{0.13, 0.24, 0.66} : Rgb{0.74, 0.28, 0.38};
    cairo_rectangle(cr, x0 + in, y, w, len);
    set_rgb(cr, col);
    cairo_fill_preserve(cr);
    outline_ink(cr, 0.12);
    // The white penwork: a running wave with a dot in each bay.
    set_rgb(cr, {0.97, 0.96, 0.92});
    cairo_set_line_width(cr, 0.13);
    double cx = x0 + in + w / 2;
    cairo_move_to(cr, cx, y + 0.5);
    for (double t = y + 0.5; t <= y + len - 0.5; t += 0.2) cairo_line_to(cr, cx + 0.45 * std::sin((t - y) * 2.2), t);
    cairo_stroke(cr);
    for (double t = y + 0.5 + M_PI / 4.4; t < y + len - 0.5; t += M_PI / 2.2) {
      double side = std::sin((t - y) * 2.2) > 0 ? -1 : 1;
      cairo_arc(cr, cx + side * 0.5, t, 0.12, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    y += len + 1.0;
  }
}

// The filler closing a short last line: a bar of blue then of red, each
// traced with a white wave, with a gold dot at the join, so the block of
// text keeps its right edge.
void line_filler(cairo_t* cr, double x0, double x1, double baseline, double x_height) {
  if (x1 - x0 < 1.2) return;
  const double top = baseline - 1.05 * x_height, h = 1.05 * x_height, mid = (x0 + x1) / 2;
  for (int half = 0; half < 2; ++half) {
    double a = half == 0 ? x0 : mid + 0.15, b = half == 0 ? mid - 0.15 : x1;
    cairo_rectangle(cr, a, top, b - a, h);
    set_rgb(cr, half == 0 ? paint::kUltramarine : paint::kCinnabar);
    cairo_fill_preserve(cr);
    outline_ink(cr, 0.08);
    set_rgb(cr, {0.97, 0.96, 0.92}, 0.85);
    cairo_set_line_width(cr, 0.1);
    cairo_move_to(cr, a + 0.2, top + h / 2);
    for (double x = a + 0.2; x <= b - 0.2; x += 0.1)
      cairo_line_to(cr, x, top + h / 2 + 0.22 * h * std::sin((x - a) * 4.0));
    cairo_stroke(cr);
  }
  cairo_arc(cr, mid, top + h / 2, 0.45, 0, 2 * M_PI);
  burnished_gold(cr, mid - 0.45, top, mid + 0.45, top + h);
  cairo_fill(cr);
}

}  // namespace

void draw_manuscript(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(606);
  const double px0 = 6, py0 = 5, px1 = W - 6, py1 = H - 5;
  // Calf vellum: warm, faintly mottled, with the odd darker hair follicle
  // and the page's edge browned by handling.
  Texture vellum(c.width(), c.height(), [&](double x, double y) {
    double n = fbm2(x * 0.08, y * 0.08, 4, 61), fine = fbm2(x * 0.6, y * 0.6, 2, 62);
    double edge = std::min({x - px0, px1 - x, y - py0, py1 - y});
    Rgb col = paint::kParchment * (0.95 + 0.07 * n + 0.025 * fine);
    // A hair follicle here and there: a tiny soft dot, one in some cells.
    int cx = int(std::floor(x / 1.7)), cy = int(std::floor(y / 1.7));
    if (hash01(cx, cy, 63) > 0.9) {
      double fx = (cx + 0.2 + 0.6 * hash01(cx, cy, 64)) * 1.7, fy = (cy + 0.2 + 0.6 * hash01(cx, cy, 65)) * 1.7;
      col = col * (1 - 0.12 * (1 - smoothstep(0.08, 0.22, std::hypot(x - fx, y - fy))));
    }
    return mix(Rgb{0.74, 0.62, 0.42}, col, smoothstep(0, 4, edge));
  });
  cairo_rectangle(cr, px0, py0, px1 - px0, py1 - py0);
  vellum.use(cr);
  cairo_fill(cr);

  const double tx0 = 22, tx1 = W - 15.5, pitch = 3.6, first = 18.2, xh = 1.7;
  const int rows = 20, rubric_row = 9;
  const double text_top = first - 2.0, text_bot = first + (rows - 1) * pitch + 0.8;
  // The ruling in faint ink: the frame of the text block running out to
  // the page's edges, and a line under each row.
  set_rgb(cr, {0.62, 0.36, 0.30}, 0.28);
  cairo_set_line_width(cr, 0.12);
  for (double x : {tx0 - 0.4, tx1 + 0.4}) {
    cairo_move_to(cr, x, py0 + 1.5);
    cairo_line_to(cr, x, py1 - 1.5);
  }
  for (double y : {text_top, text_bot}) {
    cairo_move_to(cr, px0 + 1.5, y);
    cairo_line_to(cr, px1 - 1.5, y);
  }
  cairo_stroke(cr);
  set_rgb(cr, {0.62, 0.36, 0.30}, 0.12);
  for (int row = 0; row < rows; ++row) {
    cairo_move_to(cr, tx0 - 0.4, first + row * pitch + 0.1);
    cairo_line_to(cr, tx1 + 0.4, first + row * pitch + 0.1);
  }
  cairo_stroke(cr);

  // The bar, the border round everything, then the initials and text.
  const double bar_x0 = 17.3, bar_x1 = 19.8;
  border_bar(cr, rng, bar_x0, bar_x1, text_top, text_bot);
  const Rect keep_out[] = {{tx0 - 0.8, text_top - 0.6, tx1 + 0.8, text_bot + 0.8},
                           {bar_x0 - 0.4, text_top - 0.8, bar_x1 + 0.4, text_bot + 0.8}};
  ivy_border(cr, {px0 + 0.8, py0 + 0.8, px1 - 0.8, py1 - 0.8}, {11.6, 10.3, W - 10.3, H - 11.5}, keep_out, 2, 607);

  const double is = 5 * pitch - 1.0;
  illuminated_d(cr, tx0, first - 1.8, is);
  const Rgb ink{0.14, 0.09, 0.06};
  Scribe psalm(kPsalm109, xh, kTextura), next(kPsalm110, xh, kTextura), rubric("psalmus david.", xh, kTextura);
  for (int row = 0; row < rows; ++row) {
    double y = first + row * pitch;
    if (row < rubric_row) {
      double x0 = row < 5 ? tx0 + is + 1.2 : tx0;
      double end = psalm.line(cr, x0, tx1, y, ink, row == rubric_row - 1);
      if (row == rubric_row - 1) line_filler(cr, end + 0.7, tx1, y, xh);
    } else if (row == rubric_row) {
      rubric.line(cr, tx0 + 14, tx1, y, paint::kCinnabar, true);
    } else {
      double x0 = row < rubric_row + 3 ? tx0 + 7.8 : tx0;
      next.line(cr, x0, tx1, y, ink);  // the psalm runs on overleaf
    }
  }
  champie_c(cr, tx0, first + (rubric_row + 1) * pitch - 1.8 - 0.2, 2 * pitch - 0.2);
}

}  // namespace artgen
