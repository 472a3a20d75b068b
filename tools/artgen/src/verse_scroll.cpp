// An open scroll of Isaiah held upright against a lamplit wall: the sheet
// between two rolls of wound parchment on staves of turned walnut, the
// text in three columns of the square hand, lit from the upper left.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "lathe.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "square_script.hpp"

namespace artgen {
namespace {

// The light, from the upper left and in front (y is down, z towards us).
constexpr double kLx = -0.52, kLy = -0.55, kLz = 0.65;
constexpr double kTilt = 0.3;  // the view from a little above
constexpr double kRoll = 5.0, kDisc = 6.4;
constexpr double kRollTop = 17.0, kRollBot = 66.5, kDiscThick = 1.3;
// The rows of writing on the sheet: the first rule, their pitch, the
// letters' height.
constexpr double kTextTop = 22.2, kPitch = 2.55, kLetter = 1.38;
constexpr int kRows = 17;
// The columns' margin from the sheet's ends and the gap between columns.
constexpr double kColumnMargin = 3.0, kColumnGap = 2.4;

double lambert(double nx, double ny, double nz) {
  const double l = std::sqrt(kLx * kLx + kLy * kLy + kLz * kLz);
  return std::max(0.0, (nx * kLx + ny * kLy + nz * kLz) / l);
}
double gloss(double nx, double ny, double nz, double power) {
  // Blinn's half vector between the light and the eye (0, 0, 1).
  const double l = std::sqrt(kLx * kLx + kLy * kLy + kLz * kLz);
  double hx = kLx / l, hy = kLy / l, hz = kLz / l + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  return std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), power);
}

// The stave's handles, d units out from its disc. Above, a short one: a
// collar, a ring, a slim baluster and a round knob with a small finial;
// below, the longer grip the reader holds, swelling a little between two
// rings, ending in a knob.
struct Bead {
  double at, half, r;
};
double turned(double d, double shaft, double end, std::initializer_list<Bead> beads) {
  if (d < 0 || d > end) return 0;
  double r = shaft;
  for (const Bead& b : beads) {
    double t = (d - b.at) / b.half;
    if (std::fabs(t) < 1) r = std::max(r, b.r * std::sqrt(1 - t * t));
  }
  return r;
}
double upper_handle(double d) {
  return turned(d, d < 8.6 ? 0.6 : 0, 9.7, {{0.35, 0.55, 1.55}, {2.3, 0.3, 1.0}, {4.6, 1.7, 0.82}, {7.4, 1.25, 1.3}, {9.1, 0.55, 0.42}});
}
double lower_handle(double d) {
  double grip = d > 2.4 && d < 9.0 ? 0.74 + 0.3 * std::sin(M_PI * (d - 2.4) / 6.6) : 0.66;
  return turned(d, d < 10.0 ? grip : 0, 11.2, {{0.35, 0.55, 1.55}, {1.9, 0.32, 1.05}, {9.4, 0.32, 1.05}, {10.4, 0.8, 1.05}});
}

// One stave with its roll: handle, disc, the wound parchment, disc, handle.
double stave_radius(double y, double wobble) {
  const double top_disc = kRollTop - kDiscThick, bot_disc = kRollBot + kDiscThick;
  if (y < top_disc) return upper_handle(top_disc - y);
  if (y > bot_disc) return lower_handle(y - bot_disc);
  if (y < kRollTop || y > kRollBot) {
    // The disc, its edge turned round.
    double e = std::min(y - (y < kRollTop ? top_disc : kRollBot), (y < kRollTop ? kRollTop : bot_disc) - y);
    return kDisc - 0.35 * (1 - std::sqrt(clamp01(e / 0.35)));
  }
  // Parchment wound a little unevenly, its edges softened.
  double end = std::min(y - kRollTop, kRollBot - y);
  return kRoll + wobble * std::sin(y * 0.9) - 0.25 * (1 - smoothstep(0, 0.6, end));
}

Rgb shade_stave(const LatheHit& h, double ax, double y) {
  const bool parchment = !h.face && y > kRollTop + 0.01 && y < kRollBot - 0.01;
  double diffuse = lambert(h.nx, h.ny, h.nz);
  if (parchment) {
    double n = fbm2((ax + h.x) * 0.12, y * 0.12, 4, 12);
    Rgb col = paint::kParchment * (0.94 + 0.1 * n);
    // The outside of a roll is the sheet's back, left bare: only the
    // handling has browned it towards the ends, with a few old stains
    // and the grain of the skin.
    double end = std::min(y - kRollTop, kRollBot - y);
    col = col * Rgb{0.93, 0.88, 0.79} * (0.94 + 0.1 * fbm2((ax + h.x) * 0.05, y * 0.04, 3, 25));  // the darker hair side
    col = mix(Rgb{0.58, 0.43, 0.25}, col, smoothstep(0, 6, end));
    double arc = kRoll * std::atan2(h.x, h.z) + 7 * ax;
    double stain = smoothstep(0.25, 0.5, fbm2(arc * 0.18, y * 0.09, 3, 21 + int(ax)));
    col = mix(col, col * Rgb{0.84, 0.75, 0.62}, 0.6 * stain);
    if (hash01(int(arc * 3), int(y * 3), 22) > 0.96) col = col * 0.9;
    // The outer turn's cut edge runs down the roll as a fine seam.
    double seam = std::fabs(kRoll * std::atan2(h.x, h.z) - (ax < 40 ? -3.2 : 3.2));
    if (seam < 0.25) col = col * 0.78;
    // Near the ends the turns of the sheet do not lie quite flush: the
    // edges of the outer few show as fine uneven lines round the roll.
    double turns = std::sin((end + 0.25 * fbm2(arc * 0.3, ax, 2, 27)) * 7.5);
    col = col * (1 - 0.16 * smoothstep(0.55, 1.0, turns) * (1 - smoothstep(0.6, 2.2, end)));
    // The disc above throws its shadow on the roll's top.
    double shadow = 1 - 0.45 * (1 - smoothstep(0, 1.6, y - kRollTop));
    return col * (0.22 + 0.85 * diffuse) * shadow + Rgb{1, 0.97, 0.9} * (0.06 * gloss(h.nx, h.ny, h.nz, 10));
  }
  // Walnut, oiled: grain along the axis on the turned sides, rings on the
  // flat of the discs, a sharp highlight from the finish.
  double grain;
  if (h.face) {
    double rho = std::hypot(h.x, h.z);
    grain = 0.5 + 0.5 * std::sin(rho * 5 + 1.5 * fbm2(h.x * 0.8, h.z * 0.8, 2, 15));
  } else {
    grain = 0.5 + 0.5 * std::sin(std::atan2(h.z, h.x) * 9 + 2.5 * fbm2(h.x * 0.7, y * 0.25, 3, 16));
  }
  // Old walnut darkened by hands, the finish worn to a soft sheen.
  double age = fbm2(h.x * 0.9 + ax, y * 0.35, 3, 26);
  Rgb wood = mix(Rgb{0.17, 0.09, 0.045}, Rgb{0.38, 0.22, 0.10}, 0.3 + 0.45 * grain + 0.15 * age);
  return wood * (0.18 + 0.95 * diffuse) + Rgb{1, 0.90, 0.74} * (0.28 * gloss(h.nx, h.ny, h.nz, 16));
}

}  // namespace

void draw_scroll(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double axes[2] = {13.0, W - 13.0};
  // A limewashed wall: a pool of warm light from the lamp at the upper
  // left falling off into brown shade, the plaster laid on by trowel in
  // broad uneven strokes, a few hairline cracks and flakes.
  c.paint(
      1,
      [&](double x, double y) -> Rgba {
        double g = std::exp(-std::pow(std::hypot(x - 30, (y - 28) * 1.05) / 44, 2));
        Rgb col = mix(Rgb{0.07, 0.05, 0.035}, Rgb{0.46, 0.36, 0.24}, g);
        double trowel = fbm2(x * 0.05 + 0.6 * y * 0.05, y * 0.16, 3, 11);
        double grain = fbm2(x * 0.6, y * 0.6, 2, 19);
        col = col * (0.9 + 0.16 * trowel + 0.06 * grain);
        // Each stroke's lifted edge catches the light from the left.
        double ridge = ridged2(x * 0.09 + 0.4 * y * 0.05, y * 0.2, 2, 20);
        col = col * (1 + 0.12 * g * (smoothstep(0.75, 0.95, ridge)));
        double crack = std::fabs(fbm2(x * 0.08, y * 0.08, 3, 23));
        if (crack < 0.008 && fbm2(x * 0.03, y * 0.03, 2, 24) > 0.3) col = col * 0.75;
        return {col, 1};
      },
      kMargin, kMargin, int(W) - kMargin, int(H) - kMargin);
  // The sheet leaves each roll where the roll's surface turns to face us
  // at 3/5 of its radius; its edges run level with the rolls' ends.
  const double leave = 0.8 * kRoll, face_z = 0.6 * kRoll;
  const double sx0 = axes[0] + leave, sx1 = axes[1] - leave;
  auto top_edge = [&](double x) {
    double t = (x - sx0) / (sx1 - sx0);
    return kRollTop + kTilt * face_z + 0.9 * std::sin(M_PI * t) - 0.35 * std::sin(2 * M_PI * t) +
           0.12 * fbm2(x * 0.9, 1.0, 2, 17);
  };
  auto bottom_edge = [&](double x) {
    double t = (x - sx0) / (sx1 - sx0);
    return kRollBot + kTilt * face_z + 0.6 * std::sin(M_PI * t) + 0.3 * std::sin(2 * M_PI * t + 0.5) +
           0.12 * fbm2(x * 0.9, 5.0, 2, 18);
  };
  // The whole scroll's soft shadow on the wall, down and to the right.
  for (int k = 0; k < 4; ++k) {
    double dx = 1.6 + 0.7 * k, dy = 1.4 + 0.6 * k;
    set_rgb(cr, {0.01, 0.008, 0.006}, 0.2);
    cairo_move_to(cr, sx0 + dx, top_edge(sx0) + dy);
    for (double x = sx0; x <= sx1; x += 1) cairo_line_to(cr, x + dx, top_edge(x) + dy);
    for (double x = sx1; x >= sx0; x -= 1) cairo_line_to(cr, x + dx, bottom_edge(x) + dy);
    cairo_close_path(cr);
    for (double ax : axes) {
      cairo_rectangle(cr, ax - kDisc + dx, kRollTop - kDiscThick + dy, 2 * kDisc, kRollBot - kRollTop + 2 * kDiscThick);
      cairo_rectangle(cr, ax - 1.6 + dx, kRollTop - kDiscThick - 9.8 + dy, 3.2, kRollBot - kRollTop + 2 * kDiscThick + 21.1);
    }
    cairo_fill(cr);
  }
  // The staves and rolls, turned solids under one light.
  for (int side = 0; side < 2; ++side) {
    const double ax = axes[side], wobble = side == 0 ? 0.05 : 0.07;
    const Lathe stave{ax, kTilt, kRollTop - kDiscThick - 9.8, kRollBot + kDiscThick + 11.3,
                      [wobble](double y) { return stave_radius(y, wobble); }, kDisc};
    c.paint(
        3,
        [&](double x, double y) -> Rgba {
          LatheHit h;
          if (!lathe_hit(stave, x, y, h)) return {{}, 0};
          return {shade_stave(h, ax, h.y), 1};
        },
        int(ax - kDisc - 1), kMargin, int(ax + kDisc + 2), int(H) - kMargin);
  }
  // The sheet: where it leaves a roll it still faces the roll's way and
  // turns flat within a few units; elsewhere it cockles gently.
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        if (x < sx0 || x > sx1 || y < top_edge(x) || y > bottom_edge(x)) return {{}, 0};
        double from_left = x - sx0, from_right = sx1 - x;
        double turn = 0.93 * std::exp(-from_left / 2.2) - 0.93 * std::exp(-from_right / 2.2);  // radians about y
        double cockle = 0.10 * std::sin(x * 0.21 + 0.8) + 0.06 * std::sin(x * 0.09 + 2.0) + 0.05 * std::sin(y * 0.3 + x * 0.05);
        double nx = std::sin(turn + cockle), nz = std::cos(turn + cockle);
        double n = fbm2(x * 0.12, y * 0.12, 4, 12), fine = fbm2(x * 0.7, y * 0.7, 2, 13);
        Rgb col = paint::kParchment * (0.92 + 0.12 * n + 0.04 * fine);
        // The skin's own life: a warmer, yellower flush across the middle
        // of the sheet, the hair follicles as faint specks.
        col = mix(col, col * Rgb{1.02, 0.96, 0.84}, smoothstep(-0.2, 0.5, fbm2(x * 0.04, y * 0.05, 3, 14)));
        // The first column is on another skin, a little greyer.
        if (x < sx0 + kColumnMargin + (sx1 - sx0 - 2 * kColumnMargin - 2 * kColumnGap) / 3 + kColumnGap / 2)
          col = col * Rgb{0.97, 0.965, 0.95};
        if (hash01(int(x * 4), int(y * 4), 15) > 0.965) col = col * 0.88;
        // The skin thicker and thinner in broad soft clouds, a little darker
        // and warmer where it is thick, as a sheet held to the light shows.
        double cloud = fbm2(x * 0.07 + 3.1, y * 0.06, 3, 16);
        col = col * mix(Rgb{1.01, 1.0, 0.99}, Rgb{0.93, 0.88, 0.80}, smoothstep(0.05, 0.6, cloud));
        // Browned along the edges where hands have held it, and in the
        // shade where it goes into each roll.
        double edge = std::min(y - top_edge(x), bottom_edge(x) - y);
        col = mix(Rgb{0.62, 0.46, 0.26}, col, smoothstep(0, 4.5, edge));
        col = col * (1 - 0.35 * std::exp(-std::min(from_left, from_right) / 1.4));
        return {col * (0.22 + 0.85 * lambert(nx, -0.05, nz)), 1};
      },
      int(sx0), int(kRollTop), int(sx1 + 1), int(kRollBot + 4));
  // Along the top and bottom the edge curls over a little, showing a
  // lighter rim of its underside with a shadow line inside it.
  for (int side : {-1, 1}) {
    auto edge = [&](double x) { return side < 0 ? top_edge(x) + 0.45 : bottom_edge(x) - 0.45; };
    cairo_move_to(cr, sx0 + 2, edge(sx0 + 2));
    for (double x = sx0 + 2; x <= sx1 - 2; x += 0.5) cairo_line_to(cr, x, edge(x));
    set_rgb(cr, {1.0, 0.96, 0.84}, side < 0 ? 0.55 : 0.3);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, sx0 + 2, edge(sx0 + 2) - side * 0.55);
    for (double x = sx0 + 2; x <= sx1 - 2; x += 0.5) cairo_line_to(cr, x, edge(x) - side * 0.55);
    set_rgb(cr, {0.50, 0.38, 0.22}, 0.35);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  }
  // The ruling, scored with a dry point from prickings down the margins,
  // then Isaiah 61 in the square hand: three columns read from the right,
  // each letter hung from its line, the lines justified to the columns.
  const double margin = kColumnMargin, gap = kColumnGap, col_w = (sx1 - sx0 - 2 * margin - 2 * gap) / 3;
  const double first = kTextTop, pitch = kPitch;
  const int rows = kRows;
  // The point leaves a fine groove that shows as a faint darker line.
  set_rgb(cr, {0.42, 0.31, 0.19}, 0.36);
  cairo_set_line_width(cr, 0.2);
  for (int column = 0; column < 3; ++column) {
    double x = sx0 + margin + column * (col_w + gap);
    for (int row = 0; row < rows; ++row) {
      // Just above the rule the letters hang from, so it shows over them.
      cairo_move_to(cr, x - 0.6, first + row * pitch - 0.14);
      cairo_line_to(cr, x + col_w + 0.6, first + row * pitch - 0.14);
    }
    for (double edge : {x, x + col_w}) {
      cairo_move_to(cr, edge, first - 1.2);
      cairo_line_to(cr, edge, first + (rows - 1) * pitch + 2.2);
    }
  }
  cairo_stroke(cr);
  set_rgb(cr, {0.40, 0.30, 0.20}, 0.45);
  for (int row = 0; row < rows; ++row)
    for (double x : {sx0 + 1.5, sx1 - 1.5}) {
      cairo_arc(cr, x, first + row * pitch, 0.13, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  // Two skins of the sheet meet in the gap right of the first column,
  // butted and sewn with sinew: the join a faint ridge, the pale stitches
  // slanting across it, the last ones short of the edges.
  {
    const double seam = sx0 + margin + col_w + gap / 2;
    double y0 = top_edge(seam) + 0.3, y1 = bottom_edge(seam) - 0.3;
    set_rgb(cr, {0.42, 0.32, 0.20}, 0.35);
    cairo_set_line_width(cr, 0.14);
    cairo_move_to(cr, seam, y0);
    cairo_line_to(cr, seam + 0.1, y1);
    cairo_stroke(cr);
    set_rgb(cr, {0.98, 0.92, 0.78}, 0.35);
    cairo_move_to(cr, seam - 0.16, y0);
    cairo_line_to(cr, seam - 0.06, y1);
    cairo_stroke(cr);
    set_rgb(cr, {0.52, 0.40, 0.22}, 0.8);
    cairo_set_line_width(cr, 0.16);
    for (double y = y0 + 2.2; y < y1 - 2.0; y += 1.45) {
      double x = seam + 0.1 * (y - y0) / (y1 - y0);
      cairo_move_to(cr, x - 0.28, y);
      cairo_line_to(cr, x + 0.28, y + 0.45);
    }
    cairo_stroke(cr);
  }
  SquareScribe isaiah(
      "rwx adny yhwh ely yeN mSx yhwh aty lbSr enwyM Slxny lxbS lnSbry lb lqra lSbwyM drwr "
      "wlaswryM pqxqwx lqra Snt rcwN lyhwh wywM nqM lalhynw lnxM kl ablyM lSwM lably cywN ltt "
      "lhM par txt apr SmN SSwN txt abl meTh thlh txt rwx khh wqra lhM ayly hcdq mTe yhwh "
      "lhtpar wbnw xrbwt ewlM Smmwt raSnyM yqwmmw wxdSw ery xrb Smmwt dwr wdwr wemdw zryM wrew "
      "cankM wbny nkr akrykM wkrmykM watM khny yhwh tqraw mSrty alhynw yamr lkM xyl gwyM taklw "
      "wbkbwdM ttymrw txt bStkM mSnh wklmh yrnw xlqM lkN barcM mSnh yyrSw Smxt ewlM thyh lhM "
      "ky any yhwh ahb mSpT Sna gzl bewlh wntty peltM bamt wbryt ewlM akrwt lhM wnwde bgwyM "
      "zreM wcacayhM btwK hemyM kl rayhM ykyrwM ky hM zre brK yhwh SwS aSyS byhwh tgl npSy "
      "balhy ky hlbySny bgdy ySe meyl cdqh yeTny kxtN ykhN par wkklh tedh klyh ky karC twcya "
      "cmxh wkgnh zrweyh tcmyx kN adny yhwh ycmyx cdqh wthlh ngd kl hgwyM",
      kLetter);
  const Rgb ink{0.09, 0.065, 0.05};
  for (int column = 2; column >= 0; --column) {
    double x0 = sx0 + margin + column * (col_w + gap);
    for (int row = 0; row < rows; ++row) isaiah.line(cr, x0, x0 + col_w, first + row * pitch, ink);
  }
}

}  // namespace artgen
