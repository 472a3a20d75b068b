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
  // Only the heel and the sole show below the mantle's trailing end.
  smooth_closed(cr, {{12.4, 121.8}, {10.2, 121.2}, {8.8, 122.2}, {8.8, 124.4}, {10.0, 125.5}, {12.6, 125.5}});
  fill_flesh(cr, {{{12.4, 123.4, 3.4}, {9.8, 123.2, 2.6}}});
  tone_outline(cr, 0.35, kSkin);
  cairo_new_path(cr);
}

// The foot of the raised leg, flat on the pavement and pointing to Mary,
// its toes just out from under the tunic's hem.
void foot_planted(cairo_t* cr) {
  smooth_closed(
      cr, {{39.0, 123.2}, {41.4, 123.4}, {43.2, 124.0}, {44.8, 124.7}, {44.9, 125.5}, {41.8, 125.7}, {38.8, 125.5}});
  fill_flesh(cr, {{{39.2, 124.4, 2.8}, {42.2, 124.6, 2.2}, {44.5, 125.1, 1.2}}});
  tone_outline(cr, 0.35, kSkin);
  cairo_new_path(cr);
}

}  // namespace

void draw_gabriel(cairo_t* cr) {
  // The far wing shows its leading edge beyond the near one; both rise
  // behind the halo in the colours of the Florentine angels: gold scales
  // along the arm, a row of vermilion coverts, pale rose secondaries and
  // azure flight feathers, their tips gilded.
  wing(cr, {26.5, 86}, {33, 46}, 13.5, -1,
       {{0.84, 0.66, 0.30}, {0.70, 0.24, 0.18}, {0.74, 0.62, 0.58}, {0.26, 0.32, 0.58}});
  wing(cr, {22, 88}, {16, 35}, 16, -1,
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
  tone_outline(cr, 0.4, kTunic * 1.3);  // painted, not inked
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
  tone_outline(cr, 0.4, kTunic * 1.3);  // painted, not inked
  for (const Curve& c : breast_folds) tapered_fold(cr, c, kTunic, 0.65);
  // The tunic's skirt over the kneeling leg: the thigh down to the knee
  // on the pavement, the shin lying back along it.
  const std::vector<std::vector<Joint>> kneeling{{{27.0, 122.2, 4.0}, {15.0, 123.2, 3.2}},
                                                 {{22.8, 104.5, 6.4}, {25.6, 113.5, 5.4}, {27.8, 122.0, 4.4}}};
  const std::vector<Curve> skirt_folds{{22.4, 110.0, 23.4, 115.0, 24.0, 120.0, 24.2, 125.2},
                                       {26.4, 112.0, 28.2, 116.0, 29.6, 120.0, 30.4, 124.6},
                                       {27.2, 123.2, 24.0, 123.6, 20.4, 124.2, 17.6, 125.4}};
  Texture skirt(kPanelW, kPanelH,
                [&](double x, double y) { return draped_cloth(kTunic, 30, 16, skirt_folds, kneeling, x, y); });
  smooth_closed(cr, {{19.6, 104.0},
                     {27.0, 106.0},
                     {32.4, 110.0},
                     {33.0, 114.2},
                     {32.4, 119.0},
                     {31.8, 122.6},
                     {31.4, 125.6},
                     {24.0, 125.8},
                     {17.0, 125.8},
                     {12.2, 125.6},
                     {11.0, 123.6},
                     {12.0, 121.2},
                     {15.2, 120.4},
                     {17.4, 117.0},
                     {18.4, 109.0}});
  skirt.use(cr);
  cairo_fill_preserve(cr);
  brocade(cr, 2.6, 0.8, kBrocade);
  tone_outline(cr, 0.4, kTunic * 1.3);  // painted, not inked
  cairo_new_path(cr);
  for (const Curve& c : skirt_folds) tapered_fold(cr, c, kTunic, 0.55);
  gold_hem(cr, {{12.2, 125.5}, {17.4, 125.6}, {24.0, 125.6}, {31.2, 125.4}}, 0.6);
  // The green mantle: from the shoulder down the back in long curved
  // falls to the pavement, and round the hip over the raised thigh,
  // hanging from its knee in a swag, so both legs show their form.
  const std::vector<std::vector<Joint>> raised{{{24.0, 103.4, 6.2}, {33.0, 105.6, 5.4}, {40.2, 107.4, 4.4}}};
  const std::vector<Curve> back_folds{{20.8, 92.0, 19.8, 101.0, 18.6, 110.0, 16.4, 120.6},
                                      {21.8, 98.0, 21.4, 106.0, 20.6, 113.0, 18.8, 120.8},
                                      {19.8, 104.0, 18.8, 112.0, 16.8, 116.0, 14.2, 119.6}};
  Texture back(kPanelW, kPanelH,
               [&](double x, double y) { return draped_cloth(kMantle, 24, 11, back_folds, {}, x, y); });
  smooth_closed(cr, {{21.6, 87.4},
                     {22.8, 94.0},
                     {22.8, 101.0},
                     {21.8, 108.0},
                     {20.6, 115.0},
                     {19.4, 119.0},
                     {18.6, 121.6},
                     {16.4, 121.4},
                     {14.0, 120.8},
                     {12.8, 119.8},
                     {14.8, 117.4},
                     {16.8, 113.5},
                     {18.2, 106.5},
                     {19.0, 99.5},
                     {19.6, 93.5},
                     {20.2, 89.2}});
  back.use(cr);
  cairo_fill_preserve(cr);
  tone_outline(cr, 0.45, kMantle);
  cairo_new_path(cr);
  for (const Curve& c : back_folds) tapered_fold(cr, c, kMantle, 0.45);
  const std::vector<Curve> swag_folds{{39.6, 108.6, 36.0, 110.8, 31.0, 111.6, 26.0, 110.4},
                                      {37.2, 111.4, 33.6, 113.0, 29.4, 113.0, 24.6, 111.4},
                                      {20.6, 100.4, 21.8, 104.0, 24.2, 106.0, 27.8, 106.6}};
  Texture swag(kPanelW, kPanelH,
               [&](double x, double y) { return draped_cloth(kMantle, 32, 18, swag_folds, raised, x, y); });
  smooth_closed(cr, {{20.0, 99.0},
                     {24.6, 100.0},
                     {29.5, 102.4},
                     {35.0, 103.6},
                     {39.2, 104.4},
                     {41.8, 106.2},
                     {42.0, 108.8},
                     {40.0, 111.0},
                     {36.8, 113.2},
                     {33.0, 114.8},
                     {28.6, 114.8},
                     {24.6, 113.4},
                     {21.4, 111.0},
                     {20.2, 106.0}});
  swag.use(cr);
  cairo_fill_preserve(cr);
  tone_outline(cr, 0.45, kMantle);
  cairo_new_path(cr);
  for (const Curve& c : swag_folds) tapered_fold(cr, c, kMantle, 0.45);
  gold_hem(cr, {{21.6, 87.4}, {22.6, 94}, {24.6, 99.8}, {29.5, 102.4}, {35, 103.6}, {39.2, 104.4}}, 0.7);
  gold_hem(cr,
           {{41.8, 106.4},
            {42.0, 108.8},
            {40.0, 111.0},
            {36.8, 113.2},
            {33.0, 114.8},
            {28.6, 114.8},
            {24.6, 113.4},
            {21.6, 111.2}},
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
  tone_outline(cr, 0.4, kTunic * 1.3);  // painted, not inked
  tapered_fold(cr, {24.2, 94, 24.4, 97, 25.2, 100.2, 27.4, 101.8}, kTunic, 0.6);
  gold_hem(cr, {{34.2, 103.2}, {34.0, 106.0}}, 0.6);
  hand(cr, {35.2, 104.8}, 6.0, -M_PI / 2 + 0.1, HandPose::Holding, true, kSkin);
  // The far arm raised towards Mary at full length, the hand lifted in
  // address.
  cairo_new_path(cr);
  limb_path(cr, {{30.6, 89.2, 4.3}, {34.6, 93.8, 3.9}, {38.8, 97.4, 3.5}, {42.2, 94.2, 3.1}, {45.0, 90.6, 2.7}});
  model(cr, kTunic, {40, 93}, {38, 99});
  brocade(cr, 2.6, 0.8, kBrocade);
  tone_outline(cr, 0.4, kTunic * 1.3);  // painted, not inked
  tapered_fold(cr, {32.2, 91.2, 34.2, 93.6, 36.2, 95.4, 38.4, 96.2}, kTunic, 0.6);
  gold_hem(cr, {{43.8, 89.4}, {46.0, 91.6}}, 0.7);
  hand(cr, {45.2, 90.2}, 6.8, M_PI + 0.35, HandPose::Address, false, kSkin);
  face(cr, head, Look::Open, kSkin);
  angel_hair_front(cr, head, kHair);
}

}  // namespace artgen
