// Two half-length icons of Christ on gold: the High Priest in his
// vestment holding the chalice with the host above it, and the
// Pantocrator blessing and holding the Gospel.
#include <cmath>

#include "altar_chalice.hpp"
#include "christ_hands.hpp"
#include "christ_head.hpp"
#include "figure.hpp"
#include "ornament.hpp"
#include "pantocrator_robes.hpp"
#include "pictures.hpp"
#include "priest_vestment.hpp"

namespace artgen {
namespace {

// The priest's embroidered cuff (epimanikion) laced over the sleeve at the
// wrist: a gold band across the arm, edged, with a cross on it.
void epimanikion(cairo_t* cr, Point elbow, Point wrist, double half_width) {
  double dx = wrist.x - elbow.x, dy = wrist.y - elbow.y, len = std::hypot(dx, dy);
  dx /= len;
  dy /= len;
  const double nx = -dy, ny = dx, cx = wrist.x - dx * 1.6, cy = wrist.y - dy * 1.6, half_len = 1.3;
  cairo_move_to(cr, cx + nx * half_width - dx * half_len, cy + ny * half_width - dy * half_len);
  cairo_line_to(cr, cx + nx * half_width + dx * half_len, cy + ny * half_width + dy * half_len);
  cairo_line_to(cr, cx - nx * half_width + dx * half_len, cy - ny * half_width + dy * half_len);
  cairo_line_to(cr, cx - nx * half_width - dx * half_len, cy - ny * half_width - dy * half_len);
  cairo_close_path(cr);
  set_metal_gold(cr, cx - half_width, cx + half_width);
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.42, 0.16, 0.06});
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  set_rgb(cr, {0.55, 0.08, 0.1});
  cairo_set_line_width(cr, 0.35);
  cairo_move_to(cr, cx - nx * 0.9, cy - ny * 0.9);
  cairo_line_to(cr, cx + nx * 0.9, cy + ny * 0.9);
  cairo_move_to(cr, cx - dx * 0.9, cy - dy * 0.9);
  cairo_line_to(cr, cx + dx * 0.9, cy + dy * 0.9);
  cairo_stroke(cr);
}

// The host: a round of bread, a little domed, lit from the upper left,
// its rim turning into shade and a cross stamped into it.
void host(Canvas& c, double x, double y, double r) {
  const Rgb bread{0.97, 0.93, 0.80};
  c.paint(
      4,
      [&](double px, double py) -> Rgba {
        const double u = (px - x) / r, v = (py - y) / r, q = u * u + v * v;
        if (q >= 1) return {};
        const double z = std::sqrt(1 - q);
        double lit = 0.55 + 0.45 * (-0.5 * u - 0.5 * v + 0.7 * z) / 1.0;
        // The stamp: two grooves, lit on their lower right edge.
        const double w = 0.1;
        for (double d : {u, v}) {
          const double other = d == u ? v : u;
          if (std::fabs(other) > 0.62) continue;
          if (std::fabs(d) < w)
            lit -= 0.45 * (1 - std::fabs(d) / w);
          else if (d > w && d < 1.8 * w)
            lit += 0.1;
        }
        Rgb col = mix(bread * 0.62, bread, clamp01(lit));
        col = mix(col, Rgb{0.5, 0.36, 0.2}, smoothstep(0.78, 1.0, std::sqrt(q)) * 0.8);
        return {col, 1};
      },
      int(x - r) - 1, int(y - r) - 1, int(x + r) + 2, int(y + r) + 2);
}

}  // namespace

void draw_icon_chalice(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  icon_board(c, kMargin, kMargin, W - kMargin, H - kMargin, 4);
  // A close half-length: the head large, the halo cut by the frame, the
  // shoulders filling the width, the chalice held before the breast.
  const double cx = W / 2, hy = 28.5;
  // Christ the High Priest, a gentler face than the Pantocrator's: turned
  // a little, the eyes back to the viewer, lighter hair, warmer flesh
  // melted in soft glazes.
  ChristHead head{.cx = cx,
                  .cy = hy,
                  .size = 25,
                  .turn = 0.22,
                  .width = 0.72,
                  .sankir = {0.46, 0.34, 0.20},
                  .ochre = {0.87, 0.65, 0.43},
                  .light = {0.97, 0.86, 0.68},
                  .line = {0.42, 0.20, 0.10},
                  .hair = {0.36, 0.20, 0.09},
                  .hair_light = {0.72, 0.50, 0.26},
                  .beard = BeardCut::Rounded,
                  .beard_length = 0.2,
                  .lights = FleshLights::Melted,
                  .gaze = -0.35,
                  .lock = Shoulder::Left,
                  .front_lock = false,
                  .neck = 1.0};
  cairo_save(cr);
  cairo_rectangle(cr, 7, 7, W - 14, H - 14);
  cairo_clip(cr);
  const double halo_r = 22;
  halo(cr, cx, hy - 3, halo_r, true);
  christ_monogram(cr, 13.2, W - 13.2, 13.5, 5.2, {0.50, 0.08, 0.05});
  christ_head_back(c, head);
  const Rgb vestment{0.50, 0.10, 0.22};
  priest_vestment(c, cx, hy + 0.82 * head.size, 37, H - 7, vestment);
  christ_head_front(c, head);
  // The arms come from the shoulders, bent at the elbows to bring the
  // hands together before the breast, the gold cuffs laced at the wrists.
  IconCloth arm_cloth = vestment_cloth(mix(vestment, {1, 0.9, 0.9}, 0.3));
  arm_cloth.gold_lines = 2;
  const Joint right_wrist{cx - 9.8, 84.8}, left_wrist{cx + 13.4, 97.6};
  ChaliceView cup{cx, 66, 22, 31, 0.16};
  cup.lx = -0.55, cup.ly = -0.5, cup.lz = 0.67, cup.key = {0.30, 0.24, 0.14};
  altar_chalice(c, cup, [](double x, double y, double z) {
    // Mostly the lit room before the icon and the ground (paler than the
    // gold leaf: gold mirrored in gold would turn orange), with the
    // vestment's red glinting low at the sides.
    const Rgb ground{1.0, 0.9, 0.7}, cloth{0.55, 0.16, 0.20};
    Rgb room = ground * (0.72 + 0.3 * smoothstep(0.3, -0.6, y) + 0.15 * smoothstep(0.1, 0.9, z));
    return mix(room, cloth, smoothstep(0.2, 0.7, y) * smoothstep(0.3, 0.9, std::fabs(x)) * 0.35);
  });
  // Painted after the cup, its foot down in the wine, in front of the far rim.
  host(c, cx, cup.top - 4.0, 5.4);
  // One hand closes round the knop, the fingers wrapped in front of the
  // stem; the other bears the cup from beneath its foot.
  paint_icon_hand(c,
                  {.x = right_wrist.x,
                   .y = right_wrist.y,
                   .length = 14,
                   .angle = -0.05,
                   .mirrored = true,
                   .pose = IconHandPose::Stem},
                  head);
  paint_icon_hand(
      c, {.x = left_wrist.x, .y = left_wrist.y, .length = 16, .angle = M_PI + 0.04, .pose = IconHandPose::Bearing},
      head);
  // The sleeves over the wrists, so the hands come out of the cuffs.
  // The elbows low at the sides, so each forearm climbs in towards the cup.
  const Joint right_elbow{cx - 25, 93}, left_elbow{cx + 26.5, 101};
  icon_sleeve(c, {cx - 20, 57}, right_elbow, right_wrist, 11, arm_cloth);
  icon_sleeve(c, {cx + 20, 57}, left_elbow, left_wrist, 11, arm_cloth);
  epimanikion(cr, {right_elbow.x, right_elbow.y}, {right_wrist.x, right_wrist.y}, 3.4);
  epimanikion(cr, {left_elbow.x, left_elbow.y}, {left_wrist.x, left_wrist.y}, 3.4);
  cairo_restore(cr);
}

void draw_pantocrator(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  icon_board(c, kMargin, kMargin, W - kMargin, H - kMargin, 4);
  // A close half-length as in the great Pantocrators: the head large, the
  // halo cut by the frame, the shoulders filling the width.
  const double cx = W / 2, hy = 28.0;
  const Rgb chiton{0.50, 0.10, 0.17};
  // The Pantocrator looks straight out, severe, darker-haired, in a
  // deeper ochre than the High Priest.
  ChristHead head{.cx = cx,
                  .cy = hy,
                  .size = 24,
                  .turn = -0.04,
                  .width = 0.67,
                  .ochre = {0.80, 0.59, 0.36},
                  .light = {0.97, 0.86, 0.66},
                  .line = {0.34, 0.16, 0.08},
                  .hair = {0.17, 0.09, 0.05},
                  .hair_light = {0.44, 0.28, 0.14},
                  .beard = BeardCut::Forked,
                  .beard_length = 0.16,
                  .lights = FleshLights::Hatched,
                  .gaze = -0.1,
                  .brow_lift = 0.02,
                  .lock = Shoulder::Right,
                  .front_lock = false,
                  .neck = 1.0};
  cairo_save(cr);
  cairo_rectangle(cr, 7, 7, W - 14, H - 14);
  cairo_clip(cr);
  halo(cr, cx, hy - 3, 20.5, true);
  christ_monogram(cr, 10.8, W - 10.6, 14.6, 4.2, {0.50, 0.08, 0.05});
  christ_head_back(c, head);
  pantocrator_robes(c, cx, hy + 0.8 * head.size, 31, H - 7, chiton, paint::kUltramarine);
  christ_head_front(c, head);
  // The left arm bears the Gospel book: the forearm comes up under it
  // from the elbow at his side and the hand carries it from below.
  icon_sleeve(c, {cx + 21, 60}, {cx + 25, 94}, {cx + 17, 99}, 13, himation_cloth(paint::kUltramarine));
  cairo_save(cr);
  cairo_translate(cr, cx + 11, hy + 54);
  cairo_rotate(cr, -0.12);
  cairo_scale(cr, 1.12, 1.12);
  set_rgb(cr, {0.93, 0.88, 0.74});  // page edges
  cairo_rectangle(cr, -9, -13, 19, 27);
  cairo_fill(cr);
  set_rgb(cr, paint::kCrimson);
  cairo_rectangle(cr, -10, -14, 18, 27);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.76, 0.32);
  cairo_set_line_width(cr, 1.2);
  cairo_rectangle(cr, -8.5, -12.5, 15, 24);
  cairo_stroke(cr);
  cairo_move_to(cr, -1, -10);
  cairo_line_to(cr, -1, 9);
  cairo_move_to(cr, -6.5, -3);
  cairo_line_to(cr, 4.5, -3);
  cairo_stroke(cr);
  // Pearls strung along the gold frame, gems set at the corners and at
  // the crossing, each with its glint.
  set_rgb(cr, {0.97, 0.94, 0.86});
  for (double t = 0.12; t < 0.9; t += 0.155) {
    for (double x : {-8.5, 6.5}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, -12.5 + 24 * t, 0.42, 0, 2 * M_PI);
    }
    for (double y : {-12.5, 11.5}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, -8.5 + 15 * t, y, 0.42, 0, 2 * M_PI);
    }
  }
  cairo_fill(cr);
  struct Gem {
    double x, y, r;
    Rgb colour;
  };
  const Gem gems[] = {
      {-8.5, -12.5, 1.3, {0.15, 0.35, 0.8}}, {6.5, -12.5, 1.3, {0.15, 0.35, 0.8}}, {-8.5, 11.5, 1.3, {0.15, 0.35, 0.8}},
      {6.5, 11.5, 1.3, {0.15, 0.35, 0.8}},   {-1, -3, 1.8, {0.1, 0.55, 0.3}},      {-1, -10, 0.9, {0.9, 0.2, 0.25}},
      {-1, 9, 0.9, {0.9, 0.2, 0.25}},        {-6.5, -3, 0.9, {0.9, 0.2, 0.25}},    {4.5, -3, 0.9, {0.9, 0.2, 0.25}}};
  for (const Gem& g : gems) {
    set_rgb(cr, {0.55, 0.38, 0.1});
    cairo_arc(cr, g.x, g.y, g.r + 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
    set_rgb(cr, g.colour);
    cairo_arc(cr, g.x, g.y, g.r, 0, 2 * M_PI);
    cairo_fill(cr);
    set_rgb(cr, {1, 1, 1}, 0.75);
    cairo_arc(cr, g.x - 0.35 * g.r, g.y - 0.35 * g.r, 0.3 * g.r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The palm under the book's lower edge, the fingers curled up over the
  // cover to hold it.
  paint_icon_hand(c, {.x = cx + 19, .y = 97.8, .length = 13, .angle = M_PI + 0.1, .pose = IconHandPose::BookEdge},
                  head);
  // The right hand raised in blessing before the breast.
  // The sleeve a shade lighter than the chiton, so the raised arm reads
  // as an arm and its inner edge as the arm's edge.
  // Fewer gold lines on it than on the breast, so the raised fingers stand
  // clear of them.
  IconCloth sleeve = chiton_cloth(mix(chiton, {1, 0.9, 0.8}, 0.07));
  sleeve.gold_lines = 1;
  icon_sleeve(c, {cx - 21, 60}, {cx - 24, 96}, {cx - 16, 80}, 13, sleeve);
  paint_icon_hand(c, {.x = cx - 16, .y = 79.8, .length = 21, .angle = -M_PI / 2 + 0.06, .pose = IconHandPose::Blessing},
                  head);
  cairo_restore(cr);
}

}  // namespace artgen
