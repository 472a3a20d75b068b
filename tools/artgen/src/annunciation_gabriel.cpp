// Gabriel has just come down and kneels on one knee before Mary: the
// near knee on the pavement with the foot turned under behind, the far
// knee raised with its foot planted in front, the wings still up. The
// green mantle wraps the hips and the raised thigh so the limbs show
// through its folds.
#include <cmath>

#include "angel.hpp"
#include "annunciation_cloth.hpp"
#include "annunciation_figures.hpp"
#include "annunciation_flesh.hpp"
#include "canvas.hpp"
#include "annunciation_heads.hpp"
#include "drapery.hpp"
#include "limb.hpp"
#include "sheen.hpp"
#include "smooth_path.hpp"
#include "tooled_gold.hpp"

namespace artgen {
namespace {

constexpr Rgb kTunic{0.86, 0.52, 0.52};  // deeper than the flesh, so the hands show on it
constexpr Rgb kMantle{0.25, 0.50, 0.37};
constexpr Rgb kHair{0.56, 0.33, 0.12};
constexpr Rgb kSkin{0.90, 0.70, 0.54};
constexpr Rgb kBrocade{0.95, 0.76, 0.38};

// Cloth modelled across a limb rather than across the picture: light on
// the side facing from, shade on the side facing to. The path is kept.
void model(cairo_t* cr, Rgb cloth, Point from, Point to) {
  Rgb lit = mix(cloth, {1, 0.97, 0.9}, 0.3), dark = cloth * 0.6;
  cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 0.4, cloth.r, cloth.g, cloth.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// The light lying along a rounded form under the cloth (the top of the
// thigh, the shin), kept inside the current path.
void ridge_light(cairo_t* cr, const std::vector<Point>& pts, double width, Rgb cloth, double alpha) {
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_path_t* keep = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  smooth_open(cr, pts);
  set_rgb(cr, mix(cloth, {1, 0.98, 0.9}, 0.55), alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_append_path(cr, keep);
  cairo_path_destroy(keep);
  cairo_restore(cr);
}

// Fills the current path (kept) with flesh modelled as the rounded parts
// given, in picture units, under the panel's light.
void fill_flesh(cairo_t* cr, const std::vector<std::vector<Joint>>& parts) {
  Texture flesh(kPanelW, kPanelH, [&](double x, double y) {
    double shade = 0.6, rim = 0;
    if (!tube_light(parts, x, y, kPanelLight, shade, rim)) rim = 1;
    return tempera_flesh(kSkin, shade, rim, 0.1);
  });
  flesh.use(cr);
  cairo_fill_preserve(cr);
}

// The bare foot of the kneeling leg, turned under: the heel up, the sole
// to the back, the toes bent on the pavement.
void foot_turned_under(cairo_t* cr) {
  smooth_closed(cr, {{14.8, 121.4},
                     {11.0, 119.6},
                     {8.2, 118.8},
                     {6.8, 120.0},
                     {7.0, 122.8},
                     {8.0, 125.0},
                     {10.6, 125.6},
                     {14.8, 125.4}});
  fill_flesh(cr, {{{14.8, 123.2, 4.2}, {11.2, 122.0, 4.4}, {8.4, 121.6, 3.2}}, {{8.0, 122.4, 2.6}, {8.2, 124.6, 2.0}}});
  tone_outline(cr, 0.5, kSkin);
  cairo_move_to(cr, 8.0, 123.6);
  cairo_curve_to(cr, 8.8, 124.4, 9.6, 124.8, 10.6, 124.9);
  set_rgb(cr, kSkin * 0.55, 0.8);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
}

// The foot of the raised leg, flat on the pavement and pointing to Mary.
void foot_planted(cairo_t* cr) {
  smooth_closed(
      cr, {{38.6, 122.4}, {41.4, 122.6}, {44.2, 123.8}, {46.6, 124.6}, {46.8, 125.5}, {42, 125.7}, {38.4, 125.5}});
  fill_flesh(cr, {{{38.8, 124.1, 3.2}, {42.4, 124.4, 2.6}, {46.2, 125.1, 1.4}}});
  tone_outline(cr, 0.4, kSkin);
  for (double x : {44.6, 45.6}) {
    cairo_move_to(cr, x, 124.5);
    cairo_line_to(cr, x + 0.3, 125.4);
  }
  set_rgb(cr, kSkin * 0.55, 0.7);
  cairo_set_line_width(cr, 0.22);
  cairo_stroke(cr);
}

}  // namespace

void draw_gabriel(cairo_t* cr) {
  // The far wing shows its leading edge beyond the near one; both rise
  // behind the halo in the colours of the Florentine angels: gold scales
  // along the arm, a row of vermilion coverts, pale rose secondaries and
  // azure flight feathers, their tips gilded.
  wing(cr, {26.5, 86}, {32, 46}, 12, -1,
       {{0.84, 0.66, 0.30}, {0.70, 0.24, 0.18}, {0.74, 0.62, 0.58}, {0.26, 0.32, 0.58}});
  wing(cr, {22, 88}, {16, 35}, 14, -1,
       {{0.97, 0.81, 0.42}, {0.86, 0.32, 0.22}, {0.92, 0.82, 0.76}, {0.34, 0.42, 0.72}});
  const FaceFrame head{{27.6, 78.2}, 9, 1, 0.14};
  tooled_halo(cr, 26.4, 76.7, 7.6);
  angel_hair_back(cr, head, kHair);
  neck(cr, head, kSkin);
  foot_turned_under(cr);
  // The raised leg's shin in the rose tunic, falling straight from the
  // knee to the hem over the planted foot.
  smooth_closed(cr, {{36.0, 108.5},
                     {40.6, 107.4},
                     {41.8, 110.5},
                     {41.6, 116},
                     {42.6, 122.4},
                     {43.2, 124.2},
                     {35.6, 124.4},
                     {36.2, 118},
                     {35.8, 112}});
  model(cr, kTunic, {42, 112}, {35.5, 112});
  brocade(cr, 2.6, 0.8, kBrocade);
  ridge_light(cr, {{40.4, 109.5}, {40.8, 115}, {41.3, 122.5}}, 1.1, kTunic, 0.6);
  tone_outline(cr, 0.5, kTunic);
  for (const Curve& c :
       {Curve{38.4, 112, 38.2, 116, 38.0, 120, 37.8, 124}, {40.0, 117, 40.2, 119.5, 40.6, 122, 41.0, 124}})
    tapered_fold(cr, c, kTunic, 0.7);
  foot_planted(cr);
  gold_hem(cr, {{35.7, 124.2}, {39, 124.1}, {43.1, 124.0}}, 0.65);
  // The torso in the tunic, leaning a little towards Mary.
  smooth_closed(cr, {{21.8, 87.6},
                     {24.4, 85.6},
                     {26.2, 86.6},
                     {28.0, 85.2},
                     {31.5, 87.0},
                     {33.4, 91.5},
                     {33.8, 97},
                     {33.2, 102.5},
                     {27, 104.5},
                     {20.4, 103},
                     {20.2, 96},
                     {20.6, 91}});
  const std::vector<Curve> breast_folds{{26.4, 89.5, 27.2, 93, 27.6, 96, 27.8, 99.5},
                                        {29.8, 89.5, 30.6, 92.5, 31.0, 95.5, 31.2, 99.2}};
  Texture tunic(kPanelW, kPanelH, [&](double x, double y) { return folded_cloth(kTunic, 31, 20, breast_folds, x, y); });
  tunic.use(cr);
  cairo_fill_preserve(cr);
  sheen(cr, 29.5, 92, 4, 5.5, {1, 0.96, 0.9}, 0.25);
  brocade(cr, 2.6, 0.8, kBrocade);
  tone_outline(cr, 0.55, kTunic);
  for (const Curve& c : breast_folds) tapered_fold(cr, c, kTunic, 0.65);
  // The mantle: down the back from the shoulder, round the hip, along
  // the raised thigh to its knee and hanging from it, over the kneeling
  // thigh to the pavement and trailing behind over the lower leg. Its
  // lower edge stops short of the raised shin, so the floor shows
  // between the two legs.
  const std::vector<Point> mantle{{21.6, 87.4},  {22.6, 94},    {24.6, 99.8},  {29.5, 102.4}, {35, 103.6},
                                  {39.2, 104.4}, {41.6, 106.4}, {41.8, 109.6}, {39.6, 112.0}, {35.4, 112.8},
                                  {32.2, 116.0}, {30.4, 120.8}, {30.2, 125.5}, {22, 125.7},   {14.6, 125.6},
                                  {12.0, 124.6}, {12.6, 122.0}, {15.6, 119.6}, {17.4, 114.5}, {18.4, 107.5},
                                  {18.6, 101},   {19.4, 94},    {20.2, 89.2}};
  const std::vector<Curve> folds{// hanging from the knee back towards the hip, under the thigh
                         {40.2, 109.2, 36.5, 109.4, 31.5, 108.4, 26.5, 106.8},
                         {39.0, 111.2, 35.5, 111.4, 31.5, 111.2, 28.0, 110.2},
                         // round the hip and the seat
                         {19.8, 99.5, 20.6, 103.5, 22.8, 106.2, 25.6, 107.4},
                         // down the front of the kneeling thigh to the knee
                         {26.0, 108.2, 27.0, 113, 27.4, 118, 27.2, 124.6},
                         // the fall down the back, over the heel
                         {19.6, 106, 19.0, 112, 17.8, 117, 16.0, 121.6},
                         {22.0, 110, 21.2, 116, 20.6, 120.5, 19.6, 125.0},
                         // the lower leg under the trailing end
                         {24.5, 122.0, 21, 121.2, 17.5, 121.4, 13.8, 122.2}};
  Texture cloth(kPanelW, kPanelH, [&](double x, double y) { return folded_cloth(kMantle, 32, 14, folds, x, y); });
  smooth_closed(cr, mantle);
  cloth.use(cr);
  cairo_fill_preserve(cr);
  // Light along the top of the raised thigh and on the kneeling knee;
  // shade in the hollow behind the knee and down the back.
  ridge_light(cr, {{24, 101.8}, {30, 104.0}, {36, 105.2}, {40.2, 106.6}}, 2.2, kMantle, 0.55);
  ridge_light(cr, {{27.6, 110}, {28.6, 116}, {29.0, 122}}, 1.8, kMantle, 0.4);
  sheen(cr, 25, 114, 3.5, 6, {0.02, 0.08, 0.05}, 0.4);
  sheen(cr, 15.5, 113, 3, 9, {0.02, 0.08, 0.05}, 0.35);
  tone_outline(cr, 0.55, kMantle);
  cairo_new_path(cr);
  for (const Curve& c : folds)
    tapered_fold(cr, c, kMantle, 0.85);
  gold_hem(cr, {{21.6, 87.4}, {22.6, 94}, {24.6, 99.8}, {29.5, 102.4}, {35, 103.6}, {39.2, 104.4}}, 0.7);
  gold_hem(cr,
           {{41.6, 106.8}, {41.8, 109.6}, {39.6, 112.0}, {35.4, 112.8}, {32.2, 116.0}, {30.4, 120.8}, {30.2, 125.4}},
           0.6);
  // The girdle at the waist, and the gold collar of the tunic.
  gold_hem(cr, {{24.2, 99.2}, {28.5, 100.4}, {33.2, 100.2}}, 0.8);
  gold_hem(cr, {{24.4, 85.8}, {26.2, 86.8}, {28.2, 85.4}}, 0.7);
  // The near arm down to the thigh, the fist closed round the lily.
  lily(cr, {37.9, 110.5}, {37.0, 77.0}, 3.3);  // clear of the raised hand
  cairo_new_path(cr);
  limb_path(cr, {{24.8, 89.6, 4.2}, {24.4, 95.5, 3.9}, {24.6, 100.8, 3.5}, {30, 103.4, 3.0}, {35.0, 104.6, 2.6}});
  // The sleeve a tone deeper than the breast it lies across, so the
  // arm stands out from the body.
  model(cr, kTunic * 0.9, {27, 93}, {22, 101});
  brocade(cr, 2.6, 0.8, kBrocade);
  tone_outline(cr, 0.45, kTunic);
  tapered_fold(cr, {24.2, 94, 24.4, 97, 25.2, 100.2, 27.4, 101.8}, kTunic, 0.6);
  gold_hem(cr, {{34.2, 103.2}, {34.0, 106.0}}, 0.6);
  hand(cr, {35.2, 104.8}, 6.0, -M_PI / 2 + 0.1, HandPose::Holding, true, kSkin);
  // The far arm raised towards Mary at full length, the hand lifted in
  // address.
  cairo_new_path(cr);
  limb_path(cr, {{30.6, 89.2, 4.3}, {34.6, 93.8, 3.9}, {38.8, 97.4, 3.5}, {42.2, 94.2, 3.1}, {45.0, 90.6, 2.7}});
  model(cr, kTunic, {40, 93}, {38, 99});
  brocade(cr, 2.6, 0.8, kBrocade);
  tone_outline(cr, 0.45, kTunic);
  tapered_fold(cr, {32.2, 91.2, 34.2, 93.6, 36.2, 95.4, 38.4, 96.2}, kTunic, 0.6);
  gold_hem(cr, {{43.8, 89.4}, {46.0, 91.6}}, 0.7);
  hand(cr, {45.2, 90.2}, 6.8, M_PI + 0.35, HandPose::Address, false, kSkin);
  face(cr, head, Look::Open, kSkin);
  angel_hair_front(cr, head, kHair);
}

}  // namespace artgen
