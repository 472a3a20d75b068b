// Gabriel has just come down and kneels on one knee before Mary: the
// wings still raised, the tunic falling from the forward knee, the green
// mantle wrapped across the hips and trailing on the floor behind.
#include <cmath>

#include "angel.hpp"
#include "annunciation_figures.hpp"
#include "annunciation_heads.hpp"
#include "drapery.hpp"
#include "limb.hpp"
#include "sheen.hpp"
#include "smooth_path.hpp"
#include "tooled_gold.hpp"

namespace artgen {
namespace {

constexpr Rgb kTunic{0.93, 0.66, 0.62};
constexpr Rgb kMantle{0.25, 0.50, 0.37};
constexpr Rgb kGoldHem{0.97, 0.79, 0.38};
constexpr Rgb kHair{0.56, 0.33, 0.12};
constexpr Rgb kSkin{0.90, 0.70, 0.54};

// Contours in a deep tone of the colour they bound, not black, as the
// painters drew them.
void outline(cairo_t* cr, double width, Rgb colour) {
  set_rgb(cr, colour * 0.42);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void gold_edge(cairo_t* cr, const std::vector<Point>& pts, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  smooth_open(cr, pts);
  set_rgb(cr, kGoldHem);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

void draw_gabriel(cairo_t* cr) {
  // The far wing shows its leading edge beyond the near one; both rise
  // behind the halo, painted in gold, rose and ochre.
  wing(cr, {26.5, 86}, {31, 47}, 11, -1,
       {{0.86, 0.68, 0.32}, {0.78, 0.45, 0.40}, {0.66, 0.32, 0.26}, {0.66, 0.48, 0.22}});
  wing(cr, {22, 88}, {15, 37}, 12.5, -1,
       {{0.97, 0.81, 0.42}, {0.92, 0.56, 0.50}, {0.82, 0.40, 0.32}, {0.80, 0.60, 0.28}});
  const FaceFrame head{{27.4, 78.4}, 9, 1, 0.12};
  tooled_halo(cr, 26.2, 76.9, 7.6);
  angel_hair_back(cr, head, kHair);
  neck(cr, head, kSkin);
  // The tunic, whole: from the shoulders, over the forward knee and down
  // to the floor, trailing behind the kneeling leg.
  smooth_closed(cr, {{31.5, 87.2}, {33.5, 92},   {33.2, 98.5},  {36, 102.2}, {41.5, 103.4}, {44.6, 106.5},
                     {45.4, 112.5}, {45.6, 119},  {47.6, 125.2}, {40, 125.8}, {28, 125.8},   {18, 125.6},
                     {9.5, 125.2}, {9.0, 123.3}, {13, 117},     {17.5, 108}, {19.5, 99},    {20.2, 92},
                     {21.8, 87.6}, {24.4, 85.6}, {26.2, 86.6},  {28.0, 85.2}});
  fill_cloth(cr, kTunic, 22, 46);
  sheen(cr, 27, 92, 4, 5.5, {1, 0.96, 0.9}, 0.35);
  sheen(cr, 44, 113, 2.5, 7, {1, 0.96, 0.9}, 0.3);
  brocade(cr, 2.6, 0.8, {0.95, 0.76, 0.38});
  outline(cr, 0.55, kTunic);
  // The embroidered hem of the tunic where it falls on the floor.
  gold_edge(cr, {{33.5, 125.3}, {38, 125.6}, {43, 125.6}, {47.4, 125.1}}, 0.7);
  // The forward foot, bare, under the hem.
  ellipse(cr, 48.6, 125.1, 1.9, 0.75);
  set_rgb(cr, kSkin);
  cairo_fill_preserve(cr);
  outline(cr, 0.4, kSkin);
  for (const Curve& c : {Curve{44.4, 112, 44.7, 116, 45, 120, 45.8, 125},
                         {41, 112.5, 41.2, 117, 41.5, 121, 42, 125.3},
                         {37.5, 114, 37.2, 118, 36.8, 122, 36.5, 125.4}})
    tapered_fold(cr, c, kTunic, 0.88);
  // The mantle: over the back shoulder, down the back, wrapped across
  // the hips and the forward thigh, its end hanging from the knee.
  smooth_closed(cr,
                {{21.8, 87.2},  {23.4, 92},    {23.4, 98},    {25.4, 101.6}, {30, 102.6},   {35.5, 103.2}, {40, 103.6},
                 {43, 104.0},   {45.0, 106.8}, {44.8, 111.5}, {42.8, 115.2}, {37.5, 113.6}, {31.5, 117},   {26.5, 121},
                 {21.5, 125.6}, {9.5, 125.3},  {8.8, 123.0},  {12.5, 116.5}, {16.5, 108},   {18.8, 99},    {19.6, 92}});
  fill_cloth(cr, kMantle, 36, 10);
  sheen(cr, 39, 104.6, 6.5, 2.6, {0.9, 1, 0.85}, 0.4);
  sheen(cr, 16, 112, 5, 9, {0.02, 0.08, 0.05}, 0.35);
  outline(cr, 0.55, kMantle);
  for (const Curve& c : {Curve{20, 103, 16.8, 111, 13.8, 118, 11.6, 123.8},
                         {24, 104, 22.5, 112, 21, 118, 19, 124.5},
                         {27.5, 106, 27, 111, 26, 115, 24.5, 119},
                         {21.5, 108, 19.2, 114, 16.8, 119.5, 14.8, 124.6},
                         {29, 104.2, 33, 108.6, 38, 109.2, 43, 106.2},
                         {30.5, 108.5, 33.5, 112.5, 38, 112.5, 42.5, 110},
                         {27.5, 103, 29, 104.5, 30, 106, 30.2, 108}})
    tapered_fold(cr, c, kMantle, 0.96);
  gold_edge(cr,
            {{21.8, 87.2}, {23.4, 92}, {23.4, 98}, {25.4, 101.6}, {30, 102.6}, {35.5, 103.2}, {40, 103.6}, {43, 104.0}},
            0.7);
  gold_edge(cr, {{44.8, 111.5}, {42.8, 115.2}, {37.5, 113.6}, {31.5, 117}, {26.5, 121}, {21.5, 125.6}}, 0.6);
  for (const Curve& c :
       {Curve{25.2, 90, 25.6, 93, 26.0, 96, 26.4, 98.4}, {28.6, 89.5, 29.4, 92.5, 30.0, 95.5, 30.4, 98.2}})
    tapered_fold(cr, c, kTunic, 0.72);
  // The girdle at the waist, and the gold collar of the tunic.
  gold_edge(cr, {{23.6, 98.8}, {28, 98.9}, {33.2, 98.4}}, 0.8);
  gold_edge(cr, {{24.4, 85.8}, {26.2, 86.8}, {28.2, 85.4}}, 0.7);
  // The left arm across the lap, its hand on the knee holding the lily.
  cairo_new_path(cr);
  limb_path(cr, {{31.5, 96.5, 3.4}, {35.5, 100.5, 3.2}, {39.2, 102.4, 2.6}});
  fill_cloth(cr, kTunic, 30, 40);
  brocade(cr, 2.6, 0.8, {0.95, 0.76, 0.38});
  outline(cr, 0.45, kTunic);
  gold_edge(cr, {{38.4, 101}, {38.0, 103.6}}, 0.6);
  lily(cr, {41.0, 108}, {46.5, 79.5}, 3.3);
  hand(cr, {39.4, 102.4}, 5.4, -M_PI / 2, HandPose::Holding, true, kSkin);
  // The right arm raised towards Mary, the hand lifted in address.
  cairo_new_path(cr);
  limb_path(cr, {{30.2, 88.6, 4.4}, {34.8, 95.8, 4.0}, {40.2, 90.4, 2.8}});
  fill_cloth(cr, kTunic, 29, 42);
  brocade(cr, 2.6, 0.8, {0.95, 0.76, 0.38});
  outline(cr, 0.45, kTunic);
  tapered_fold(cr, {31.5, 90.5, 32.5, 93, 33.8, 94.8, 35.5, 95.2}, kTunic, 0.72);
  gold_edge(cr, {{39.0, 89.0}, {40.8, 91.6}}, 0.7);
  hand(cr, {40.4, 89.8}, 4.8, M_PI + 0.3, HandPose::Address, false, kSkin);
  face(cr, head, Look::Open, kSkin);
  angel_hair_front(cr, head, kHair);
}

}  // namespace artgen
