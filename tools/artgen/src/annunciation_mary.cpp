// Mary sits under the loggia with the book she was reading, the blue
// mantle over her head and round her to the floor, bowing to the word.
#include <cmath>

#include "annunciation_cloth.hpp"
#include "annunciation_figures.hpp"
#include "annunciation_flesh.hpp"
#include "canvas.hpp"
#include "annunciation_heads.hpp"
#include "annunciation_throne.hpp"
#include "drapery.hpp"
#include "limb.hpp"
#include "sheen.hpp"
#include "smooth_path.hpp"
#include "tooled_gold.hpp"

namespace artgen {
namespace {

constexpr Rgb kMantle{0.12, 0.25, 0.62};
constexpr Rgb kDress{0.72, 0.16, 0.12};
constexpr Rgb kSkin{0.88, 0.68, 0.52};

// Runs f with cairo in the face's own frame (see annunciation_heads).
template <typename F>
void in_head_frame(cairo_t* cr, const FaceFrame& h, F f) {
  cairo_save(cr);
  cairo_translate(cr, h.centre.x, h.centre.y);
  cairo_scale(cr, h.facing, 1);
  cairo_rotate(cr, h.bow);
  cairo_scale(cr, h.size / 10, h.size / 10);
  f();
  cairo_restore(cr);
}

// An eight-pointed gold star, as painted on the Virgin's mantle.
void star(cairo_t* cr, double x, double y, double r) {
  for (int k = 0; k < 16; ++k) {
    double a = k * M_PI / 8 - M_PI / 2, rr = k % 2 ? 0.42 * r : r;
    if (k == 0)
      cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    else
      cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  set_rgb(cr, {0.98, 0.82, 0.42});
  cairo_fill(cr);
}

const std::vector<Point> kHood{{3.6, -4.0},  {2.4, -6.9}, {-1.2, -8.3}, {-5.0, -7.1},
                               {-7.3, -3.5}, {-7.7, 1.0}, {-7.2, 5.5},  {-5.2, 9.2}};

}  // namespace

void draw_mary(cairo_t* cr) {
  const FaceFrame head{{58.8, 82}, 8.8, -1, 0.38};
  draw_mary_bench(cr);
  tooled_halo(cr, 59.8, 79.6, 7.5);
  // Hood and mantle as one cloth: the outlines stroked first at double
  // width, then the fills over them, so only the outer edge stays dark.
  auto hood_path = [&] {
    in_head_frame(cr, head, [&] {
      std::vector<Point> p = kHood;
      p.push_back({0.0, 9.6});
      p.push_back({3.4, 4.0});
      smooth_closed(cr, p);
    });
  };
  // The mantle lies over the cushion and down the bench's front, its hem
  // rising towards the back so the inlaid bench shows under it.
  const std::vector<Point> body{{66, 85},      {67.4, 89.5},  {68.4, 96},    {68.8, 103.5}, {68.4, 107.6},
                                {67.6, 111},   {68.2, 114.6}, {67.2, 117.6}, {64.4, 119.6}, {61.4, 121.8},
                                {59.0, 124.2}, {57.2, 125.4}, {55.4, 123.0}, {56.4, 120.4}, {53.6, 117.6},
                                {54.6, 114.6}, {51.8, 111.4}, {52.4, 108.6}, {50.2, 107.2}, {51.6, 104.6},
                                {55, 103.6},   {57.6, 99},    {57.2, 92},    {55.6, 88.2},  {57.5, 85.5}};
  // The red dress falling to the floor where the mantle opens below
  // the knee, the tip of a shoe under its hem.
  ellipse(cr, 47.6, 125.2, 1.5, 0.65);
  set_rgb(cr, {0.30, 0.12, 0.10});
  cairo_fill(cr);
  // The lower legs under the dress: the knee rounded, the skirt falling
  // in soft pleats and breaking on the dais.
  const std::vector<Curve> pleats{{50.6, 108.8, 50.2, 114, 49.4, 119, 48.6, 125.2},
                                  {52.8, 109.6, 53.0, 115, 53.2, 120, 53.0, 125.4},
                                  {55.0, 112.0, 55.4, 117, 55.8, 121, 56.4, 125.2}};
  Texture dress(kPanelW, kPanelH, [&](double x, double y) { return folded_cloth(kDress, 48, 58, pleats, x, y); });
  smooth_closed(cr, {{50.0, 106.0},
                     {53.6, 107.2},
                     {55.8, 111.5},
                     {56.6, 117},
                     {57.4, 122},
                     {58.2, 125.3},
                     {55.8, 125.8},
                     {53.2, 125.3},
                     {50.8, 125.9},
                     {47.8, 125.5},
                     {47.6, 123.6},
                     {48.4, 119},
                     {48.8, 113},
                     {49.2, 108.6}});
  dress.use(cr);
  cairo_fill_preserve(cr);
  tone_outline(cr, 0.4, kDress);
  cairo_new_path(cr);
  for (const Curve& c : pleats) tapered_fold(cr, c, kDress, 0.8);
  hood_path();
  smooth_closed(cr, body);
  set_rgb(cr, kMantle * 0.4);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  hood_path();
  fill_cloth(cr, kMantle, 52, 72);
  cairo_new_path(cr);
  // Folds falling from the knees to the floor, down the back, and across
  // the lap: grooves in the mantle, then the deepest of each drawn in.
  const std::vector<Curve> folds{{53.2, 106.6, 55.6, 110, 56.6, 113, 57.2, 116},
                                 {56.8, 116, 57.8, 119.5, 58.3, 122.5, 58.6, 125.2},
                                 {58.5, 107.5, 59.8, 112, 60.2, 116, 59.6, 122.6},
                                 {62.6, 106, 63.2, 111, 63.2, 115.5, 62.4, 120.4},
                                 {66.8, 92, 67.6, 98, 68.2, 103, 68.6, 109},
                                 {64.8, 107, 66.2, 110.5, 66.8, 113.5, 66.4, 117.2},
                                 // from the elbow down over the thigh
                                 {61.5, 96.5, 62.6, 99.5, 63.8, 102, 65.2, 104.5}};
  // The thigh from the hip out to the knee, and the knee's turn down to
  // the shin, under the mantle: the lap is a rounded mass, not a shelf.
  const std::vector<std::vector<Joint>> lap{{{66.0, 104.6, 7.0}, {58.0, 105.6, 6.4}, {52.0, 106.8, 5.2}},
                                            {{52.4, 107.0, 5.0}, {53.4, 112.0, 4.6}}};
  Texture mantle(kPanelW, kPanelH, [&](double x, double y) { return draped_cloth(kMantle, 52, 72, folds, lap, x, y); });
  smooth_closed(cr, body);
  mantle.use(cr);
  cairo_fill_preserve(cr);
  sheen(cr, 53, 106, 5, 3, {0.85, 0.92, 1}, 0.35);
  sheen(cr, 63, 90, 4, 3, {0.85, 0.92, 1}, 0.3);
  sheen(cr, 67.5, 110, 2.5, 7, {0.0, 0.02, 0.1}, 0.35);
  cairo_new_path(cr);
  for (const Curve& c : folds) tapered_fold(cr, c, kMantle, 0.6);
  // The mantle's edge falls from the knee in a zigzag of folds.
  gold_hem(cr,
           {{50.2, 107.2},
            {52.4, 108.6},
            {51.8, 111.4},
            {54.6, 114.6},
            {53.6, 117.6},
            {56.4, 120.4},
            {55.4, 123.0},
            {57.2, 125.6}},
           0.65);
  gold_hem(cr, {{57.2, 125.4}, {59.0, 124.2}, {61.4, 121.8}, {64.4, 119.6}, {67.2, 117.6}}, 0.7);
  // The red dress in the mantle's opening at the breast.
  smooth_closed(cr, {{56.6, 87.0}, {59.6, 87.8}, {59.6, 93}, {58.6, 99.2}, {57.4, 99.2}, {56.6, 93}});
  fill_cloth(cr, kDress, 56, 60);
  cairo_new_path(cr);
  gold_hem(cr, {{56.4, 87.2}, {56.9, 93}, {57.6, 99.4}}, 0.6);
  gold_hem(cr, {{59.8, 88.0}, {59.6, 93}, {58.6, 99.4}}, 0.6);
  // Face, then the hood's front drawn over its near edge, bordered in gold.
  face(cr, head, Look::Downcast, kSkin);
  in_head_frame(cr, head, [&] {
    std::vector<Point> band = kHood;
    for (Point p : {Point{-3.4, 6.8}, {-3.6, 3.0}, {-3.9, 0.0}, {-3.7, -2.8}, {-2.0, -4.6}, {0.6, -4.9}, {2.6, -4.4}})
      band.push_back(p);
    smooth_closed(cr, band);
    fill_cloth(cr, kMantle, -4, 6);
    cairo_new_path(cr);
    smooth_open(
        cr, {{-3.4, 6.8}, {-3.6, 3.0}, {-3.9, 0.0}, {-3.7, -2.8}, {-2.0, -4.6}, {0.6, -4.9}, {2.6, -4.4}, {3.6, -4.0}});
    set_rgb(cr, kHemGold);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // A fold of the hood over the crown.
    tapered_fold(cr, {-0.5, -7.2, -3.5, -6.2, -5.6, -3.5, -6.2, 0.5}, kMantle, 0.9, -1);
    star(cr, 0.6, -6.6, 1.1);
  });
  // The left arm in the mantle, bent to hold the book on her knee.
  cairo_new_path(cr);
  limb_path(cr, {{66.5, 90.5, 4.6}, {65.5, 100, 4.2}, {58.5, 103.2, 3.2}});
  fill_cloth(cr, kMantle, 56, 70);
  tone_outline(cr, 0.5, kMantle);
  tapered_fold(cr, {65.5, 94, 65.2, 97, 64.5, 99.5, 62.5, 101.2}, kMantle, 0.8);
  star(cr, 64.8, 91.5, 1.2);
  // The open book: two pages bowed from the spine, lines of text in
  // brown and red.
  smooth_closed(cr, {{50.6, 101.6},
                     {52.4, 100.6},
                     {54.2, 100.9},
                     {56.2, 100.5},
                     {58.2, 101.3},
                     {58.0, 104.2},
                     {56.1, 103.6},
                     {54.3, 104.0},
                     {52.4, 103.7},
                     {50.9, 104.6}});
  set_rgb(cr, {0.95, 0.90, 0.78});
  cairo_fill_preserve(cr);
  tone_outline(cr, 0.4, {0.6, 0.45, 0.3});
  cairo_move_to(cr, 54.2, 100.9);
  cairo_line_to(cr, 54.3, 104.0);
  set_rgb(cr, {0.55, 0.42, 0.30});
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    double y = 101.8 + i * 0.75;
    cairo_move_to(cr, 51.3, y + 0.1);
    cairo_line_to(cr, 53.6, y - 0.2);
    cairo_move_to(cr, 54.9, y - 0.2);
    cairo_line_to(cr, 57.4, y + 0.1);
    set_rgb(cr, i == 0 ? Rgb{0.72, 0.16, 0.12} : Rgb{0.35, 0.25, 0.18}, 0.8);
    cairo_set_line_width(cr, 0.25);
    cairo_stroke(cr);
  }
  smooth_closed(cr, {{50.9, 104.6},
                     {52.4, 103.7},
                     {54.3, 104.0},
                     {56.1, 103.6},
                     {58.0, 104.2},
                     {58.0, 105.0},
                     {54.3, 104.9},
                     {51.0, 105.4}});
  set_rgb(cr, {0.60, 0.12, 0.10});
  cairo_fill(cr);
  hand(cr, {59.4, 102.4}, 5.0, M_PI / 2 - 0.05, HandPose::Spread, true, kSkin);
  // The right hand laid on her breast.
  hand(cr, {62.2, 97.4}, 5.6, M_PI - 0.75, HandPose::Flat, true, kSkin);
  // The mantle's edge over the wrist, the arm under it.
  cairo_new_path(cr);
  smooth_closed(cr, {{60.6, 96.4}, {62.6, 95.6}, {64.6, 96.6}, {64.4, 99.4}, {61.8, 99.2}});
  fill_cloth(cr, kMantle, 60, 65);
  tone_outline(cr, 0.4, kMantle);
}

}  // namespace artgen
