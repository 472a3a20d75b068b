// Icon robes and sleeves. Proportions follow the painters' canon: broad
// shoulders, the mantle sweeping from the left shoulder across the body,
// folds falling from the shoulder in long curves.
#include "figure.hpp"

#include <cmath>

#include "sheen.hpp"

namespace artgen {

void icon_robes(cairo_t* cr, double cx, double neck_y, double hw, double bottom, Rgb chiton, Rgb himation) {
  const double sh = neck_y + 0.28 * hw;  // shoulder line
  const Rgb line = paint::kOutline;
  // Tunic: the whole bust.
  cairo_move_to(cr, cx - 0.22 * hw, neck_y);
  cairo_curve_to(cr, cx - 0.6 * hw, neck_y + 0.05 * hw, cx - 0.95 * hw, sh - 0.1 * hw, cx - hw, sh + 0.2 * hw);
  cairo_line_to(cr, cx - 1.08 * hw, bottom);
  cairo_line_to(cr, cx + 1.08 * hw, bottom);
  cairo_line_to(cr, cx + hw, sh + 0.2 * hw);
  cairo_curve_to(cr, cx + 0.95 * hw, sh - 0.1 * hw, cx + 0.6 * hw, neck_y + 0.05 * hw, cx + 0.22 * hw, neck_y);
  cairo_close_path(cr);
  fill_cloth(cr, chiton, cx - hw, cx + 0.3 * hw);
  sheen(cr, cx - 0.6 * hw, sh + 0.05 * hw, 0.4 * hw, 0.3 * hw, mix(chiton, {1, 0.95, 0.9}, 0.35), 0.5);
  set_rgb(cr, line);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Gold band (clavus) down the right breast, and the neckline.
  const Curve clavus{cx - 0.4 * hw,  sh - 0.1 * hw,     cx - 0.42 * hw, sh + 0.5 * hw,
                     cx - 0.46 * hw, bottom - 0.5 * hw, cx - 0.48 * hw, bottom};
  hem(cr, clavus, chiton * 0.55, std::max(1.4, 0.09 * hw));
  hem(cr, clavus, {0.90, 0.68, 0.28}, std::max(0.9, 0.06 * hw));
  hem(cr,
      {cx - 0.24 * hw, neck_y + 0.02 * hw, cx - 0.1 * hw, neck_y + 0.2 * hw, cx + 0.1 * hw, neck_y + 0.2 * hw,
       cx + 0.24 * hw, neck_y + 0.02 * hw},
      chiton * 0.5, 0.7);
  // Tunic folds lit with gold, as on Christ's garments.
  for (int i = 0; i < 3; ++i) {
    double x = cx - (0.62 + 0.13 * i) * hw, y = sh + (0.25 + 0.1 * i) * hw;
    const Curve c{x, y, x - 0.05 * hw, y + 0.4 * hw, x - 0.02 * hw, y + 0.7 * hw, x - 0.08 * hw, y + 1.0 * hw};
    modelled_fold(cr, c, chiton, 0.7, -0.6, 0);
    assist_hatching(cr, c, 3, -0.45, 0, 0.26);
  }
  // On the breast the tunic falls from the neckline in soft folds, lit with
  // gold where it rises.
  for (int i = 0; i < 2; ++i) {
    double x = cx - (0.08 + 0.14 * i) * hw, y = neck_y + (0.3 + 0.05 * i) * hw;
    const Curve c{x, y, x - 0.04 * hw, y + 0.3 * hw, x - 0.02 * hw, y + 0.6 * hw, x - 0.06 * hw, y + 0.9 * hw};
    modelled_fold(cr, c, chiton, 0.6, -0.55, 0);
    assist_hatching(cr, c, 2, -0.45, 0, 0.26);
  }
  // Mantle over the left shoulder, sweeping across the body at the waist.
  cairo_move_to(cr, cx + 0.18 * hw, neck_y + 0.05 * hw);
  cairo_curve_to(cr, cx + 0.6 * hw, neck_y + 0.05 * hw, cx + 0.98 * hw, sh - 0.1 * hw, cx + hw, sh + 0.2 * hw);
  cairo_line_to(cr, cx + 1.08 * hw, bottom);
  cairo_line_to(cr, cx - 0.9 * hw, bottom);
  cairo_curve_to(cr, cx - 0.6 * hw, bottom - 0.55 * hw, cx - 0.1 * hw, sh + 0.9 * hw, cx + 0.25 * hw, sh + 0.6 * hw);
  cairo_curve_to(cr, cx + 0.1 * hw, sh + 0.2 * hw, cx + 0.05 * hw, neck_y + 0.2 * hw, cx + 0.18 * hw,
                 neck_y + 0.05 * hw);
  fill_cloth(cr, himation, cx - 0.2 * hw, cx + 1.1 * hw);
  sheen(cr, cx + 0.55 * hw, sh + 0.05 * hw, 0.4 * hw, 0.3 * hw, mix(himation, {0.9, 0.95, 1}, 0.35), 0.55);
  set_rgb(cr, line);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Folds fall from the shoulder, and a band of folds runs across the
  // waist where the mantle is gathered.
  for (int i = 0; i < 4; ++i) {
    double t = 0.22 * i;
    const Curve c{cx + (0.3 + t) * hw,  sh + 0.1 * hw,      cx + (0.45 + 0.8 * t) * hw, sh + 0.6 * hw,
                  cx + (0.25 + t) * hw, bottom - 0.45 * hw, cx + (0.12 + 0.9 * t) * hw, bottom};
    modelled_fold(cr, c, himation, 0.75, -0.7, 0);
    // Gold lines of light hatched along each ridge, as Christ's mantle is painted.
    assist_hatching(cr, c, 3, -0.5, 0, 0.3);
  }
  // Over the round of the shoulder the gold lines follow its curve, one
  // inside the other, shorter as they come down onto the lit plane.
  assist_hatching(cr,
                  {cx + 0.4 * hw, neck_y + 0.12 * hw, cx + 0.7 * hw, neck_y + 0.12 * hw, cx + 0.9 * hw, sh - 0.02 * hw,
                   cx + 0.92 * hw, sh + 0.55 * hw},
                  3, -0.45, 0.3, 0.3);
  for (int i = 0; i < 2; ++i) {
    double y = sh + (0.95 + 0.3 * i) * hw;
    modelled_fold(cr,
                  {cx - 0.55 * hw + 0.2 * i * hw, bottom - (0.25 - 0.1 * i) * hw, cx - 0.3 * hw, y + 0.1 * hw, cx,
                   y - 0.05 * hw, cx + 0.3 * hw, y - 0.2 * hw},
                  himation, 0.7, 0, -0.6);
  }
  hem(cr,
      {cx + 0.98 * hw, sh + 0.3 * hw, cx + 1.0 * hw, sh + 0.8 * hw, cx + 1.02 * hw, bottom - 0.5 * hw, cx + 1.04 * hw,
       bottom},
      mix(himation, {1, 1, 1}, 0.35), 0.6);
}

void phelonion(cairo_t* cr, double cx, double neck_y, double hw, double bottom, Rgb cloth) {
  const Rgb line = paint::kOutline, gold{0.93, 0.72, 0.30};
  const double sh = neck_y + 0.22 * hw;
  // The bell: round shoulders falling straight, a little wider below.
  cairo_move_to(cr, cx - 0.2 * hw, neck_y);
  cairo_curve_to(cr, cx - 0.7 * hw, neck_y, cx - 1.02 * hw, sh, cx - 1.04 * hw, sh + 0.45 * hw);
  cairo_line_to(cr, cx - 1.12 * hw, bottom);
  cairo_line_to(cr, cx + 1.12 * hw, bottom);
  cairo_line_to(cr, cx + 1.04 * hw, sh + 0.45 * hw);
  cairo_curve_to(cr, cx + 1.02 * hw, sh, cx + 0.7 * hw, neck_y, cx + 0.2 * hw, neck_y);
  cairo_close_path(cr);
  fill_cloth(cr, cloth, cx - hw, cx + 1.1 * hw);
  // The round of each shoulder catches the light, the left more.
  const Rgb pale{1, 0.95, 0.9};
  sheen(cr, cx - 0.62 * hw, sh + 0.02 * hw, 0.4 * hw, 0.26 * hw, mix(cloth, pale, 0.45), 0.55);
  sheen(cr, cx + 0.62 * hw, sh + 0.02 * hw, 0.36 * hw, 0.24 * hw, mix(cloth, pale, 0.35), 0.4);
  set_rgb(cr, line);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The bell is lifted over the forearms: at the sides the folds fall
  // from the shoulders and swing out to the hem; in front the cloth hangs
  // from the arms in deep curves, one below the other. Then a pattern of
  // small gold crosses strewn over it.
  for (int s : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      double x = cx + s * (0.62 + 0.16 * i) * hw, y = sh + (0.15 + 0.1 * i) * hw;
      double xb = cx + s * (0.72 + 0.14 * i) * hw;
      const Curve c{x, y, x - s * 0.1 * hw, y + 0.6 * hw, xb - s * 0.08 * hw, bottom - 0.7 * hw, xb, bottom};
      modelled_fold(cr, c, cloth, 0.7, -s * 0.6, 0);
      // Chrysography: fine gold lines hatched along each ridge, on its lit
      // side, as the icon painters lay the light of Christ's garments.
      assist_hatching(cr, c, 3, -s * 0.45, 0, 0.26);
    }
  for (int i = 0; i < 3; ++i) {
    double y = sh + (1.1 + 0.38 * i) * hw, half = (0.62 - 0.05 * i) * hw, sag = (0.2 + 0.03 * i) * hw;
    if (y + sag > bottom - 1) break;
    const Curve c{cx - half, y - 0.1 * hw, cx - 0.4 * half, y + sag, cx + 0.4 * half, y + sag, cx + half, y - 0.1 * hw};
    modelled_fold(cr, c, cloth, 0.7, 0, -0.6);
    assist_hatching(cr, c, 3, 0, -0.45, 0.24);
  }
  set_rgb(cr, gold, 0.9);
  cairo_set_line_width(cr, 0.45);
  for (int row = 0; row < 6; ++row)
    for (int k = -3; k <= 3; ++k) {
      double x = cx + (k + 0.5 * (row % 2)) * 0.3 * hw, y = sh + 0.35 * hw + row * 0.42 * hw;
      if (y > bottom - 1 || std::fabs(x - cx) > 1.0 * hw || std::fabs(x - cx) < 0.3 * hw) continue;
      cairo_move_to(cr, x - 0.8, y);
      cairo_line_to(cr, x + 0.8, y);
      cairo_move_to(cr, x, y - 0.8);
      cairo_line_to(cr, x, y + 0.8);
    }
  cairo_stroke(cr);
  // Gold collar round the neck.
  hem(cr,
      {cx - 0.3 * hw, neck_y + 0.03 * hw, cx - 0.15 * hw, neck_y + 0.24 * hw, cx + 0.15 * hw, neck_y + 0.24 * hw,
       cx + 0.3 * hw, neck_y + 0.03 * hw},
      gold, std::max(1.0, 0.09 * hw));
  // The omophorion: round the shoulders, then straight down the front.
  const Rgb white{0.95, 0.93, 0.86};
  const double band = std::max(2.4, 0.22 * hw);
  // The wool band is round: shaded along its lower edge where it turns
  // under, lit along its upper.
  const Curve round{cx - 0.85 * hw, sh + 0.12 * hw, cx - 0.45 * hw, sh + 0.5 * hw,
                    cx + 0.45 * hw, sh + 0.5 * hw,  cx + 0.85 * hw, sh + 0.12 * hw};
  hem(cr, round, white * 0.72, band);
  hem(cr,
      {round.x0, round.y0 - band * 0.1, round.x1, round.y1 - band * 0.1, round.x2, round.y2 - band * 0.1, round.x3,
       round.y3 - band * 0.1},
      white * 0.88, band * 0.8);
  hem(cr,
      {round.x0, round.y0 - band * 0.2, round.x1, round.y1 - band * 0.2, round.x2, round.y2 - band * 0.2, round.x3,
       round.y3 - band * 0.2},
      white, band * 0.45);
  cairo_rectangle(cr, cx - band / 2, sh + 0.42 * hw, band, bottom - sh - 0.42 * hw);
  cairo_pattern_t* across = cairo_pattern_create_linear(cx - band / 2, 0, cx + band / 2, 0);
  const Rgb edge = white * 0.74, mid_tone = white * 0.9;
  cairo_pattern_add_color_stop_rgb(across, 0, mid_tone.r, mid_tone.g, mid_tone.b);
  cairo_pattern_add_color_stop_rgb(across, 0.35, white.r, white.g, white.b);
  cairo_pattern_add_color_stop_rgb(across, 1, edge.r, edge.g, edge.b);
  cairo_set_source(cr, across);
  cairo_fill(cr);
  cairo_pattern_destroy(across);
  set_rgb(cr, {0.10, 0.08, 0.08});
  cairo_set_line_width(cr, std::max(0.6, band * 0.22));
  for (double y = sh + 0.75 * hw; y < bottom - band; y += 1.6 * band) {
    cairo_move_to(cr, cx - band * 0.32, y);
    cairo_line_to(cr, cx + band * 0.32, y);
    cairo_move_to(cr, cx, y - band * 0.32);
    cairo_line_to(cr, cx, y + band * 0.32);
  }
  for (int s : {-1, 1}) {
    // On the band where it crosses the breast, clear of the arms.
    double x = cx + s * 0.38 * hw, y = sh + 0.34 * hw;
    cairo_move_to(cr, x - band * 0.3, y);
    cairo_line_to(cr, x + band * 0.3, y);
    cairo_move_to(cr, x, y - band * 0.3);
    cairo_line_to(cr, x, y + band * 0.3);
  }
  cairo_stroke(cr);
}

namespace {

// The sleeve's outline from the shoulder's outer side round the wrist and
// back to the shoulder, left open across the shoulder; n0..n2 are the
// unit normals and w0..w2 the half widths at shoulder, elbow and wrist.
void sleeve_path(cairo_t* cr, Point shoulder, Point elbow, Point wrist, Point n0, Point n1, Point n2, double w0,
                 double w1, double w2) {
  cairo_move_to(cr, shoulder.x + n0.x * w0, shoulder.y + n0.y * w0);
  cairo_curve_to(cr, elbow.x + n1.x * w1, elbow.y + n1.y * w1, elbow.x + n1.x * w1, elbow.y + n1.y * w1,
                 wrist.x + n2.x * w2, wrist.y + n2.y * w2);
  cairo_line_to(cr, wrist.x - n2.x * w2, wrist.y - n2.y * w2);
  cairo_curve_to(cr, elbow.x - n1.x * w1 * 1.1, elbow.y - n1.y * w1 * 1.1, elbow.x - n1.x * w1 * 1.1,
                 elbow.y - n1.y * w1 * 1.1, shoulder.x - n0.x * w0, shoulder.y - n0.y * w0);
}

// Offsets across the arm at the three joints; the sleeve narrows to the wrist.
struct ArmFrame {
  Point n0, n1, n2;
  double w0, w1, w2;
};

ArmFrame arm_frame(Point shoulder, Point elbow, Point wrist, double width) {
  auto across = [](Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    return Point{-dy / len, dx / len};
  };
  Point n0 = across(shoulder, elbow), n2 = across(elbow, wrist);
  // Across the elbow: the bisector of the two, at full length, so a
  // sharply bent arm keeps its width round the elbow instead of pinching
  // to a point there.
  Point n1{n0.x + n2.x, n0.y + n2.y};
  double n1_len = std::hypot(n1.x, n1.y);
  if (n1_len > 1e-3) {
    n1 = {n1.x / n1_len, n1.y / n1_len};
  } else {
    n1 = n0;
  }
  return {n0, n1, n2, width / 2, width * 0.5, width * 0.3};
}

void cuff(cairo_t* cr, Point elbow, Point wrist, const ArmFrame& a) {
  double dx = wrist.x - elbow.x, dy = wrist.y - elbow.y, len = std::hypot(dx, dy);
  Point c{wrist.x - dx / len * 0.9, wrist.y - dy / len * 0.9};
  const Point n2 = a.n2;
  const double w2 = a.w2;
  hem(cr,
      {c.x + n2.x * w2, c.y + n2.y * w2, c.x + n2.x * w2 * 0.3, c.y + n2.y * w2 * 0.3, c.x - n2.x * w2 * 0.3,
       c.y - n2.y * w2 * 0.3, c.x - n2.x * w2, c.y - n2.y * w2},
      {0.93, 0.72, 0.30}, 1.0);
}

}  // namespace

void sleeve(cairo_t* cr, Point shoulder, Point elbow, Point wrist, double width, Rgb cloth) {
  const ArmFrame a = arm_frame(shoulder, elbow, wrist, width);
  const Point n0 = a.n0, n1 = a.n1, n2 = a.n2;
  const double w0 = a.w0, w1 = a.w1, w2 = a.w2;
  sleeve_path(cr, shoulder, elbow, wrist, n0, n1, n2, w0, w1, w2);
  cairo_close_path(cr);
  fill_cloth(cr, cloth, std::min({shoulder.x, elbow.x, wrist.x}) - w0, std::max({shoulder.x, elbow.x, wrist.x}) + w0);
  // Outlined in the cloth's own dark tone, so a narrow sleeve does not
  // turn into a dark smudge; not across the shoulder, where the sleeve
  // joins the garment without a seam line.
  cairo_new_path(cr);
  sleeve_path(cr, shoulder, elbow, wrist, n0, n1, n2, w0, w1, w2);
  set_rgb(cr, mix(cloth * 0.4, paint::kOutline, 0.5));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  // Folds gather in the crook of the elbow (where there is room for
  // them); a gold cuff at the wrist.
  for (double k : {-0.25, 0.2}) {
    if (width < 5) break;
    Point a{elbow.x + (shoulder.x - elbow.x) * 0.35 + n1.x * w1 * k,
            elbow.y + (shoulder.y - elbow.y) * 0.35 + n1.y * w1 * k};
    Point b{elbow.x + (wrist.x - elbow.x) * 0.55 - n1.x * w1 * k, elbow.y + (wrist.y - elbow.y) * 0.55 - n1.y * w1 * k};
    fold(cr, {a.x, a.y, elbow.x, elbow.y, elbow.x, elbow.y, b.x, b.y}, cloth, 0.55);
  }
  cuff(cr, elbow, wrist, a);
}

void modelled_sleeve(cairo_t* cr, Point shoulder, Point elbow, Point wrist, double width, Rgb cloth, int gold_lines) {
  sleeve(cr, shoulder, elbow, wrist, width, cloth);
  const ArmFrame a = arm_frame(shoulder, elbow, wrist, width);
  cairo_save(cr);
  sleeve_path(cr, shoulder, elbow, wrist, a.n0, a.n1, a.n2, a.w0, a.w1, a.w2);
  cairo_close_path(cr);
  cairo_clip(cr);
  // The light comes from the left: the lit side of each segment is the
  // one whose normal points left.
  auto lit = [](Point n) { return n.x <= 0 ? n : Point{-n.x, -n.y}; };
  const Point l0 = lit(a.n0), l1 = lit(a.n1), l2 = lit(a.n2);
  // A curve down the arm at k half widths towards the light, from a little
  // below the shoulder, where the sleeve leaves the garment, to the wrist.
  auto along = [&](double k) {
    const Point top{shoulder.x + (elbow.x - shoulder.x) * 0.18, shoulder.y + (elbow.y - shoulder.y) * 0.18};
    return Curve{top.x + l0.x * a.w0 * k,   top.y + l0.y * a.w0 * k,   elbow.x + l1.x * a.w1 * k,
                 elbow.y + l1.y * a.w1 * k, elbow.x + l1.x * a.w1 * k, elbow.y + l1.y * a.w1 * k,
                 wrist.x + l2.x * a.w2 * k, wrist.y + l2.y * a.w2 * k};
  };
  const Rgb pale{1, 0.97, 0.9};
  // The shade down the far side, then the broad light in steps.
  for (int i = 0; i < 3; ++i) {
    set_rgb(cr, cloth * 0.6, 0.25);
    cairo_set_line_width(cr, width * (0.2 + 0.12 * i));
    const Curve c = along(-0.95);
    cairo_move_to(cr, c.x0, c.y0);
    cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i) {
    set_rgb(cr, mix(cloth, pale, 0.14 + 0.1 * i), 0.45);
    cairo_set_line_width(cr, width * (0.5 - 0.14 * i));
    const Curve c = along(0.4 + 0.05 * i);
    cairo_move_to(cr, c.x0, c.y0);
    cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    cairo_stroke(cr);
  }
  // Folds down the upper arm, and across the forearm where the sleeve
  // gathers above the wrist.
  const double fw = std::max(0.45, width * 0.07);
  for (double k : {-0.35, 0.2}) {
    Curve c{shoulder.x + (elbow.x - shoulder.x) * 0.2 + l0.x * a.w0 * k,
            shoulder.y + (elbow.y - shoulder.y) * 0.2 + l0.y * a.w0 * k,
            shoulder.x + (elbow.x - shoulder.x) * 0.5 + l0.x * a.w0 * k * 1.1,
            shoulder.y + (elbow.y - shoulder.y) * 0.5 + l0.y * a.w0 * k * 1.1,
            shoulder.x + (elbow.x - shoulder.x) * 0.75 + l0.x * a.w0 * k,
            shoulder.y + (elbow.y - shoulder.y) * 0.75 + l0.y * a.w0 * k,
            elbow.x + (shoulder.x - elbow.x) * 0.08 + l1.x * a.w1 * k * 0.6,
            elbow.y + (shoulder.y - elbow.y) * 0.08 + l1.y * a.w1 * k * 0.6};
    modelled_fold(cr, c, cloth, fw, l0.x * 0.6, l0.y * 0.6);
    if (gold_lines > 0) assist_hatching(cr, c, gold_lines, l0.x * 0.45, l0.y * 0.45, 0.24);
  }
  for (double t : {0.3, 0.55}) {
    Point m{elbow.x + (wrist.x - elbow.x) * t, elbow.y + (wrist.y - elbow.y) * t};
    double w = a.w1 + (a.w2 - a.w1) * t;
    double dx = (wrist.x - elbow.x) * 0.12, dy = (wrist.y - elbow.y) * 0.12;
    Curve c{m.x - l2.x * w * 0.9 - dx,  m.y - l2.y * w * 0.9 - dy,       m.x - l2.x * w * 0.3,
            m.y - l2.y * w * 0.3,       m.x + l2.x * w * 0.3 + dx * 0.5, m.y + l2.y * w * 0.3 + dy * 0.5,
            m.x + l2.x * w * 0.85 + dx, m.y + l2.y * w * 0.85 + dy};
    modelled_fold(cr, c, cloth, fw * 0.85, -dx * 0.35, -dy * 0.35);
    if (gold_lines > 0) assist_hatching(cr, c, std::min(gold_lines, 2), -dx * 0.3, -dy * 0.3, 0.22);
  }
  cairo_restore(cr);
  sleeve_path(cr, shoulder, elbow, wrist, a.n0, a.n1, a.n2, a.w0, a.w1, a.w2);
  set_rgb(cr, mix(cloth * 0.4, paint::kOutline, 0.5));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cuff(cr, elbow, wrist, a);
}

void chalice_path(cairo_t* cr, double cx, double top, double w, double h) {
  double hw = w / 2;
  cairo_move_to(cr, cx - hw, top);
  cairo_curve_to(cr, cx - hw, top + 0.3 * h, cx - 0.25 * hw, top + 0.42 * h, cx - 0.1 * hw, top + 0.46 * h);
  cairo_line_to(cr, cx - 0.1 * hw, top + 0.56 * h);
  cairo_curve_to(cr, cx - 0.32 * hw, top + 0.58 * h, cx - 0.32 * hw, top + 0.66 * h, cx - 0.1 * hw, top + 0.68 * h);
  cairo_line_to(cr, cx - 0.12 * hw, top + 0.84 * h);
  cairo_curve_to(cr, cx - 0.3 * hw, top + 0.9 * h, cx - 0.75 * hw, top + 0.94 * h, cx - 0.8 * hw, top + h);
  cairo_line_to(cr, cx + 0.8 * hw, top + h);
  cairo_curve_to(cr, cx + 0.75 * hw, top + 0.94 * h, cx + 0.3 * hw, top + 0.9 * h, cx + 0.12 * hw, top + 0.84 * h);
  cairo_line_to(cr, cx + 0.1 * hw, top + 0.68 * h);
  cairo_curve_to(cr, cx + 0.32 * hw, top + 0.66 * h, cx + 0.32 * hw, top + 0.58 * h, cx + 0.1 * hw, top + 0.56 * h);
  cairo_line_to(cr, cx + 0.1 * hw, top + 0.46 * h);
  cairo_curve_to(cr, cx + 0.25 * hw, top + 0.42 * h, cx + hw, top + 0.3 * h, cx + hw, top);
  cairo_close_path(cr);
}

void chalice(cairo_t* cr, double cx, double top, double w, double h) {
  double hw = w / 2;
  chalice_path(cr, cx, top, w, h);
  set_metal_gold(cr, cx - hw, cx + hw);
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.35, 0.18, 0.05});
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // The rim seen from slightly above, and the dark wine inside.
  ellipse(cr, cx, top, hw, 0.06 * h + 0.5);
  set_rgb(cr, {0.38, 0.06, 0.06});
  cairo_fill_preserve(cr);
  set_rgb(cr, {1.0, 0.88, 0.5});
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

}  // namespace artgen
