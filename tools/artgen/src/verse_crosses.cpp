// Three pictures of the cross: the painted cross of San Damiano's shape,
// a crucifixion at dusk with the two mourners, and an icon on red.
#include <cmath>
#include <tuple>

#include "body_field.hpp"
#include "calvary_landscape.hpp"
#include "crucified.hpp"
#include "crucified_panel.hpp"
#include "mourner.hpp"
#include "panel_mourner.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "tempera_surface.hpp"

namespace artgen {
namespace {

void cross_outline_path(cairo_t* cr, double W, double H) {
  // Beam, arms with end panels, the wide panel round the body, the round
  // top and a small foot panel: the silhouette of the painted cross.
  const double bx0 = 33, bx1 = W - 33, ay0 = 26, ay1 = 43, px0 = 18, px1 = W - 18;
  cairo_move_to(cr, bx0, 16);
  cairo_arc(cr, W / 2, 16, (bx1 - bx0) / 2, M_PI, 0);
  cairo_line_to(cr, bx1, ay0);
  cairo_line_to(cr, W - 6, ay0);
  cairo_line_to(cr, W - 6, ay1 + 5);
  cairo_line_to(cr, px1, ay1 + 5);
  cairo_line_to(cr, px1, 92);
  cairo_line_to(cr, bx1, 92);
  cairo_line_to(cr, bx1, 108);
  cairo_line_to(cr, bx1 + 5, 108);
  cairo_line_to(cr, bx1 + 5, H - 6);
  cairo_line_to(cr, bx0 - 5, H - 6);
  cairo_line_to(cr, bx0 - 5, 108);
  cairo_line_to(cr, bx0, 108);
  cairo_line_to(cr, bx0, 92);
  cairo_line_to(cr, px0, 92);
  cairo_line_to(cr, px0, ay1 + 5);
  cairo_line_to(cr, 6, ay1 + 5);
  cairo_line_to(cr, 6, ay0);
  cairo_line_to(cr, bx0, ay0);
  cairo_close_path(cr);
}

// The title over the cross: a white board with the letters INRI drawn
// as pen strokes, centred on (cx, cy).
void title_board(cairo_t* cr, double cx, double cy) {
  // Board and letters sit on the picture's pixel grid; at 1x the letters
  // are whole pixels (a 4-pixel N, a 3-pixel R) so INRI stays legible,
  // larger scales draw the same letters as strokes.
  const double L = std::round(cx - 8), T = std::round(cy - 3);
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
  set_rgb(cr, {0.93, 0.90, 0.82});
  cairo_rectangle(cr, L, T, 16, 6);
  cairo_fill(cr);
  set_rgb(cr, {0.45, 0.3, 0.2});
  cairo_set_line_width(cr, 0.5);
  cairo_rectangle(cr, L + 0.25, T + 0.25, 15.5, 5.5);
  cairo_stroke(cr);
  set_rgb(cr, {0.55, 0.06, 0.05});
  const double t = T + 1, b = T + 5;
  if (sx <= 1) {
    static const char* const rows[] = {"I.N..N.RR..I", "I.NN.N.R.R.I", "I.N.NN.RR..I", "I.N..N.R.R.I"};
    for (int r = 0; r < 4; ++r)
      for (int k = 0; rows[r][k]; ++k)
        if (rows[r][k] != '.') cairo_rectangle(cr, L + 2 + k, t + r, 1, 1);
    cairo_fill(cr);
    return;
  }
  cairo_set_line_width(cr, 0.85);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_move_to(cr, L + 2.5, t);  // I
  cairo_line_to(cr, L + 2.5, b);
  cairo_move_to(cr, L + 4.5, b);  // N
  cairo_line_to(cr, L + 4.5, t);
  cairo_move_to(cr, L + 4.6, t + 0.3);
  cairo_line_to(cr, L + 7.4, b - 0.3);
  cairo_move_to(cr, L + 7.5, b);
  cairo_line_to(cr, L + 7.5, t);
  cairo_move_to(cr, L + 9.5, b);  // R
  cairo_line_to(cr, L + 9.5, t);
  cairo_move_to(cr, L + 9.5, t + 0.45);
  cairo_line_to(cr, L + 10.5, t + 0.45);
  cairo_curve_to(cr, L + 11.7, t + 0.45, L + 11.7, t + 2.5, L + 10.5, t + 2.5);
  cairo_line_to(cr, L + 9.5, t + 2.5);
  cairo_move_to(cr, L + 10.4, t + 2.5);
  cairo_line_to(cr, L + 11.6, b);
  cairo_move_to(cr, L + 13.5, t);  // I
  cairo_line_to(cr, L + 13.5, b);
  cairo_stroke(cr);
}

// The footrest (suppedaneum) under the feet: a board with its lit top
// edge and a shaded front, centred on cx with its top at y.
void footrest(cairo_t* cr, double cx, double y, double w, double h, Rgb wood) {
  cairo_rectangle(cr, cx - w / 2, y, w, h);
  set_rgb(cr, wood);
  cairo_fill_preserve(cr);
  set_rgb(cr, wood * 0.45);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  set_rgb(cr, mix(wood, {1, 0.95, 0.8}, 0.35));
  cairo_rectangle(cr, cx - w / 2 + 0.25, y + 0.25, w - 0.5, h * 0.3);
  cairo_fill(cr);
}

// Adam's skull in the dark cave under Golgotha: the cranium, the sockets
// of the eyes, the nose and the row of teeth, w its width.
void adam_skull(cairo_t* cr, double cx, double cy, double w) {
  const double u = w / 10;
  // The cave: an uneven opening in the rock, its lip lit above.
  cairo_move_to(cr, cx - 8 * u, cy + 5.5 * u);
  cairo_curve_to(cr, cx - 9 * u, cy + 1 * u, cx - 7 * u, cy - 2.5 * u, cx - 4.5 * u, cy - 4.6 * u);
  cairo_curve_to(cr, cx - 2.5 * u, cy - 6.4 * u, cx + 1.5 * u, cy - 6.8 * u, cx + 4 * u, cy - 5 * u);
  cairo_curve_to(cr, cx + 7 * u, cy - 3 * u, cx + 8.6 * u, cy + 1 * u, cx + 7.8 * u, cy + 5.5 * u);
  cairo_curve_to(cr, cx + 4 * u, cy + 6.2 * u, cx - 4 * u, cy + 6.4 * u, cx - 8 * u, cy + 5.5 * u);
  cairo_close_path(cr);
  set_rgb(cr, {0.05, 0.03, 0.02});
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.62, 0.46, 0.28}, 0.8);
  cairo_set_line_width(cr, 0.6 * u + 0.2);
  cairo_stroke(cr);
  // The skull: a domed cranium narrowing at the temples to the
  // cheekbones, the upper jaw with its row of teeth.
  cairo_move_to(cr, cx - 4.4 * u, cy + 0.2 * u);
  cairo_curve_to(cr, cx - 5.0 * u, cy - 5.4 * u, cx + 5.0 * u, cy - 5.4 * u, cx + 4.4 * u, cy + 0.2 * u);
  cairo_curve_to(cr, cx + 4.2 * u, cy + 1.2 * u, cx + 3.6 * u, cy + 1.6 * u, cx + 3.3 * u, cy + 2.4 * u);
  cairo_curve_to(cr, cx + 3.0 * u, cy + 3.4 * u, cx + 2.4 * u, cy + 3.9 * u, cx + 1.6 * u, cy + 4.0 * u);
  cairo_line_to(cr, cx - 1.6 * u, cy + 4.0 * u);
  cairo_curve_to(cr, cx - 2.4 * u, cy + 3.9 * u, cx - 3.0 * u, cy + 3.4 * u, cx - 3.3 * u, cy + 2.4 * u);
  cairo_curve_to(cr, cx - 3.6 * u, cy + 1.6 * u, cx - 4.2 * u, cy + 1.2 * u, cx - 4.4 * u, cy + 0.2 * u);
  cairo_close_path(cr);
  cairo_pattern_t* bone = cairo_pattern_create_radial(cx - 1.5 * u, cy - 2.8 * u, 0.5 * u, cx, cy, 5.5 * u);
  cairo_pattern_add_color_stop_rgb(bone, 0, 0.90, 0.84, 0.68);
  cairo_pattern_add_color_stop_rgb(bone, 0.6, 0.76, 0.66, 0.48);
  cairo_pattern_add_color_stop_rgb(bone, 1, 0.56, 0.48, 0.36);
  cairo_set_source(cr, bone);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(bone);
  set_rgb(cr, {0.36, 0.26, 0.16}, 0.6);
  cairo_set_line_width(cr, 0.25 * u + 0.1);
  cairo_stroke(cr);
  // Eye sockets under the brow ridge, deeper towards the nose; the nasal
  // opening; shadows under the cheekbones; the teeth.
  set_rgb(cr, {0.10, 0.06, 0.04});
  for (int s : {-1, 1}) {
    cairo_move_to(cr, cx + s * 0.5 * u, cy - 0.6 * u);
    cairo_curve_to(cr, cx + s * 1.2 * u, cy - 1.6 * u, cx + s * 3.2 * u, cy - 1.6 * u, cx + s * 3.4 * u, cy - 0.4 * u);
    cairo_curve_to(cr, cx + s * 3.5 * u, cy + 0.8 * u, cx + s * 1.4 * u, cy + 1.2 * u, cx + s * 0.7 * u, cy + 0.5 * u);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx, cy + 0.9 * u);
  cairo_curve_to(cr, cx - 0.7 * u, cy + 1.6 * u, cx - 0.8 * u, cy + 2.3 * u, cx - 0.3 * u, cy + 2.5 * u);
  cairo_line_to(cr, cx + 0.3 * u, cy + 2.5 * u);
  cairo_curve_to(cr, cx + 0.8 * u, cy + 2.3 * u, cx + 0.7 * u, cy + 1.6 * u, cx, cy + 0.9 * u);
  cairo_close_path(cr);
  cairo_fill(cr);
  set_rgb(cr, {0.35, 0.28, 0.18}, 0.6);
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * 2.6 * u, cy + 2.4 * u, 0.7 * u, 0.9 * u);
    cairo_fill(cr);
  }
  set_rgb(cr, {0.30, 0.22, 0.14}, 0.7);
  cairo_set_line_width(cr, 0.2 * u + 0.1);
  cairo_move_to(cr, cx - 1.7 * u, cy + 3.2 * u);
  cairo_curve_to(cr, cx - 0.6 * u, cy + 3.4 * u, cx + 0.6 * u, cy + 3.4 * u, cx + 1.7 * u, cy + 3.2 * u);
  cairo_stroke(cr);
}

// The crown of the basileus that the reigning Christ wears on the cross:
// a jewelled band with three low fleurons set with pearls; y is the
// band's lower edge at the brow.
void reigning_crown(cairo_t* cr, double cx, double y, double w) {
  const double band = 0.2 * w;
  cairo_move_to(cr, cx - w / 2, y);
  cairo_line_to(cr, cx - w / 2, y - band);
  for (double k : {-0.32, 0.0, 0.32}) {  // trefoil points rising from the band
    const double x = cx + k * w, top = y - band - (k == 0 ? 0.28 : 0.2) * w;
    cairo_line_to(cr, x - 0.1 * w, y - band);
    cairo_curve_to(cr, x - 0.16 * w, top + 0.08 * w, x - 0.06 * w, top, x, top);
    cairo_curve_to(cr, x + 0.06 * w, top, x + 0.16 * w, top + 0.08 * w, x + 0.1 * w, y - band);
  }
  cairo_line_to(cr, cx + w / 2, y - band);
  cairo_line_to(cr, cx + w / 2, y);
  cairo_curve_to(cr, cx + w / 4, y + 0.06 * w, cx - w / 4, y + 0.06 * w, cx - w / 2, y);
  cairo_close_path(cr);
  set_metal_gold(cr, cx - w / 2, cx + w / 2);
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.35, 0.18, 0.05});
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // Jewels in the band between rows of pearls.
  for (auto [k, col] : {std::pair{-0.34, Rgb{0.15, 0.55, 0.35}},
                        {-0.12, Rgb{0.2, 0.35, 0.85}},
                        {0.0, Rgb{0.8, 0.08, 0.08}},
                        {0.12, Rgb{0.2, 0.35, 0.85}},
                        {0.34, Rgb{0.15, 0.55, 0.35}}}) {
    set_rgb(cr, col);
    ellipse(cr, cx + k * w, y - band / 2 + 0.01 * w, (k == 0 ? 0.075 : 0.055) * w, 0.06 * w);
    cairo_fill(cr);
  }
  set_rgb(cr, {0.98, 0.95, 0.86});
  for (double k : {-0.32, 0.0, 0.32}) {
    ellipse(cr, cx + k * w, y - band - (k == 0 ? 0.28 : 0.2) * w + 0.07 * w, 0.045 * w, 0.045 * w);
    cairo_fill(cr);
  }
}

// A roundel of heaven, cx, cy its centre, r its radius: a red rim, gold
// fillet, a blue field; the sleeve comes down out of a white cloud and
// the hand blesses with two fingers held out, the others folded to the
// thumb.
void hand_of_god_medallion(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  set_rgb(cr, paint::kCinnabar);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, {0.95, 0.78, 0.38});
  cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * M_PI);
  cairo_pattern_t* sky = cairo_pattern_create_radial(cx, cy + r * 0.3, 0, cx, cy, r * 0.74);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.26, 0.40, 0.78);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.10, 0.16, 0.46);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * M_PI);
  cairo_clip(cr);
  const double u = r / 5.6;  // the drawing below is made for r = 5.6
  // The sleeve, pale blue, straight down from the cloud, its gold cuff.
  cairo_move_to(cr, cx - 1.6 * u, cy - 5 * u);
  cairo_line_to(cr, cx + 1.6 * u, cy - 5 * u);
  cairo_line_to(cr, cx + 1.3 * u, cy - 1.7 * u);
  cairo_line_to(cr, cx - 1.3 * u, cy - 1.7 * u);
  cairo_close_path(cr);
  set_rgb(cr, {0.80, 0.86, 0.96});
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.30, 0.36, 0.55});
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  set_rgb(cr, {0.95, 0.78, 0.38});
  cairo_set_line_width(cr, 0.6 * u);
  cairo_move_to(cr, cx - 1.35 * u, cy - 2.0 * u);
  cairo_line_to(cr, cx + 1.35 * u, cy - 2.0 * u);
  cairo_stroke(cr);
  // The hand, palm to us, reaching down to bless: the first two fingers
  // long and straight, the thumb held out, the last two bent in; a
  // modelled form, lit from the upper left, bounded by a dark line.
  BodyField hand;
  hand.blend = 0.25 * u;
  auto part = [&](double x0, double y0, double r0, double x1, double y1, double r1) {
    hand.masses.push_back({cx + x0 * u, cy + y0 * u, r0 * u, cx + x1 * u, cy + y1 * u, r1 * u, 0, 0.8});
  };
  part(0, -1.0, 1.1, 0.1, 0.1, 1.15);       // the palm
  part(-0.75, 0.3, 0.3, -1.05, 3.1, 0.26);  // index
  part(0.05, 0.4, 0.31, 0.12, 3.4, 0.27);   // middle
  part(0.55, 0.4, 0.3, 0.72, 1.3, 0.26);    // ring finger, bent in
  part(0.95, 0.1, 0.27, 1.15, 0.9, 0.23);   // little finger, bent in
  part(-0.9, -0.9, 0.36, -2.3, 0.1, 0.28);  // thumb, held out
  FleshTones tones;
  tones.deep = {0.45, 0.30, 0.20};
  tones.shade = {0.68, 0.50, 0.36};
  tones.mid = {0.85, 0.68, 0.52};
  tones.light = {0.95, 0.81, 0.64};
  tones.high = {1.0, 0.93, 0.80};
  tones.contour = {0.42, 0.24, 0.14};
  tones.contour_width = 0.35;
  tones.steps = 3;
  tones.lx = -0.45, tones.ly = -0.4, tones.lz = 0.8, tones.wrap = 0.4;
  paint_body(c, hand, tones, int(cx - r), int(cy - r), int(std::ceil(cx + r)), int(std::ceil(cy + r)));
  // The cloud across the top, in scalloped rolls.
  for (double dx : {-3.6, -1.8, 0.0, 1.8, 3.6}) {
    cairo_arc(cr, cx + dx * u, cy - 4.3 * u + 0.12 * std::fabs(dx) * u, 1.5 * u, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
  }
  set_rgb(cr, {0.94, 0.95, 0.98});
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void draw_painted_cross(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  // Red border, gold fillet, a deep blue field inside.
  cross_outline_path(cr, W, H);
  set_rgb(cr, {0.85, 0.65, 0.28});
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.25, 0.1, 0.04});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_save(cr);
  cross_outline_path(cr, W, H);
  cairo_clip(cr);
  cross_outline_path(cr, W, H);
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
  cross_outline_path(cr, W, H);
  set_rgb(cr, {0.95, 0.78, 0.38});
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Fields: the cross itself deep blue, darkening towards its edges,
  // running down the shaft into the foot panel; the side panels deep red.
  cairo_rectangle(cr, 35.5, 14, W - 71, 97);
  cairo_rectangle(cr, 9, 28.5, W - 18, 15.5);
  cairo_rectangle(cr, 30.75, 110.75, W - 61.5, 3.5);
  cairo_pattern_t* field = cairo_pattern_create_radial(W / 2, 45, 4, W / 2, 45, 45);
  cairo_pattern_add_color_stop_rgb(field, 0, 0.16, 0.22, 0.50);
  cairo_pattern_add_color_stop_rgb(field, 1, 0.06, 0.08, 0.24);
  cairo_set_source(cr, field);
  cairo_fill(cr);
  cairo_pattern_destroy(field);
  set_rgb(cr, {0.55, 0.10, 0.08});
  cairo_rectangle(cr, 21, 47.5, 14.5, 42);
  cairo_rectangle(cr, W - 35.5, 47.5, 14.5, 42);
  cairo_fill(cr);
  // Rounded top: a medallion of heaven, the hand of God reaching down
  // out of a cloud to bless, above the halo.
  hand_of_god_medallion(c, W / 2, 11.6, 5.6);
  // The witnesses in the side panels, turned towards him: under his
  // right hand Mary, her hand at her cheek, and John behind her; under
  // his left the Magdalene and Mary of Clopas, with the centurion behind
  // them, his hand raised to the cross.
  const double fh = 35;
  draw_mourner(c, {.x = 31.5,
                   .top = 50.5,
                   .h = fh,
                   .turn = 0.5,
                   .veiled = false,
                   .mantle = {0.80, 0.30, 0.36},
                   .robe = paint::kWhite,
                   .gesture = Grief::HandRaised});
  draw_mourner(c, {.x = 26,
                   .top = 53,
                   .h = fh,
                   .turn = 0.5,
                   .veiled = true,
                   .mantle = {0.17, 0.15, 0.40},
                   .robe = paint::kCrimson,
                   .gesture = Grief::HandToCheek,
                   .eyes_lowered = true});
  draw_mourner(c, {.x = W - 24.5,
                   .top = 49.5,
                   .h = fh - 2,
                   .turn = -0.5,
                   .veiled = false,
                   .mantle = {0.30, 0.45, 0.30},
                   .robe = {0.80, 0.70, 0.45},
                   .gesture = Grief::HandRaised});
  draw_mourner(c, {.x = W - 31.5,
                   .top = 52,
                   .h = fh,
                   .turn = -0.5,
                   .veiled = true,
                   .mantle = {0.75, 0.18, 0.14},
                   .robe = {0.36, 0.22, 0.30},
                   .gesture = Grief::HandToCheek,
                   .eyes_lowered = true});
  draw_mourner(c, {.x = W - 26,
                   .top = 53.5,
                   .h = fh,
                   .turn = -0.5,
                   .veiled = true,
                   .mantle = {0.55, 0.42, 0.60},
                   .robe = paint::kCrimson,
                   .gesture = Grief::HandRaised});
  // In the foot panel the rock of Golgotha, which the shaft stands on.
  cairo_save(cr);
  cairo_rectangle(cr, 30.75, 104, W - 61.5, 10.25);
  cairo_clip(cr);
  // The rock rises in uneven lumps of stone, lit from the left.
  cairo_move_to(cr, 30, 114.5);
  cairo_curve_to(cr, 31.5, 112.5, 33, 111.2, 34.5, 110.8);
  cairo_curve_to(cr, 36, 110.3, 36.8, 108.8, 38.5, 108.4);
  cairo_curve_to(cr, 40, 108, 40.6, 107, W / 2, 106.9);
  cairo_curve_to(cr, W - 40.2, 106.9, W - 39.5, 108.2, W - 38, 108.6);
  cairo_curve_to(cr, W - 36.2, 109, W - 35.6, 110.6, W - 34, 111);
  cairo_curve_to(cr, W - 32.6, 111.5, W - 31.2, 112.6, W - 30, 114.5);
  cairo_close_path(cr);
  auto rock_height = [&](double x, double y) {
    const double u = (x - W / 2) / 12, v = (y - 107) / 7.5;
    return 6 * std::sqrt(std::max(0.0, 1 - u * u * 0.9 - 0.3 * v)) + 1.6 * fbm2(x * 0.14, y * 0.18, 3, 305);
  };
  Texture rock(c.width(), c.height(), [&](double x, double y) {
    const double e = 0.2;
    const double gx = (rock_height(x + e, y) - rock_height(x - e, y)) / (2 * e);
    const double gy = (rock_height(x, y + e) - rock_height(x, y - e)) / (2 * e);
    const double n = std::sqrt(gx * gx + gy * gy + 1);
    const double l = clamp01(((0.62 * gx + 0.45 * gy + 0.65) / n + 0.1) / 1.05 - 0.2 * clamp01((y - 107) / 7.5));
    return mix(Rgb{0.26, 0.17, 0.10}, Rgb{0.84, 0.70, 0.48}, l);
  });
  rock.use(cr);
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.22, 0.12, 0.06}, 0.8);
  cairo_set_line_width(cr, 0.45);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Christ alive on the cross, his eyes open, as the painted crosses show
  // him, standing on the footrest.
  footrest(cr, W / 2, 102.4, 13, 2.4, {0.78, 0.56, 0.26});
  crucified(c, W / 2, 21.5, 82, 58);
  tempera_surface(c, 0, 0, c.width(), c.height(), 301);
}

void draw_crucifixion(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double x0 = kMargin, y0 = kMargin, x1 = W - kMargin, y1 = H - kMargin;
  // Carved gilt frame.
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  set_metal_gold(cr, x0, x1);
  cairo_fill(cr);
  // The moulding: a dark groove and a bright bead inside the flat, and
  // the dark sight edge where the panel begins.
  set_rgb(cr, {0.45, 0.28, 0.08}, 0.8);
  cairo_rectangle(cr, x0 + 1.25, y0 + 1.25, x1 - x0 - 2.5, y1 - y0 - 2.5);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  set_rgb(cr, {1.0, 0.92, 0.62}, 0.8);
  cairo_rectangle(cr, x0 + 2.4, y0 + 2.4, x1 - x0 - 4.8, y1 - y0 - 4.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  set_rgb(cr, {0.3, 0.15, 0.05});
  cairo_rectangle(cr, x0 + 3.5, y0 + 3.5, x1 - x0 - 7, y1 - y0 - 7);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A close view, as the panel painters framed it: Christ fills the
  // height of the field, the mourners stand cut off at the knee in the
  // lower corners, before the hill.
  const double christ_top = 21.5, christ_h = 76, beam_y = christ_top - 0.005 * christ_h;
  const Calvary k{
      .x0 = x0 + 4, .y0 = y0 + 4, .x1 = x1 - 4, .y1 = y1 - 4, .cross_x = W / 2, .horizon = 98, .hill_top = 103};
  calvary_sky(c, k);
  cairo_save(cr);
  cairo_rectangle(cr, k.x0, k.y0, k.x1 - k.x0, k.y1 - k.y0);
  cairo_clip(cr);
  calvary_distance(c, k);
  calvary_hill(c, k);
  // The cross of squared timber, tall and narrow, lit on its left edges.
  const Rgb wood{0.34, 0.22, 0.12};
  Texture grain(c.width(), c.height(), [&](double x, double y) {
    // The grain runs along each timber: down the upright, across the beam.
    const bool beam = y > beam_y - 0.1 && y < beam_y + 3.1 && std::fabs(x - W / 2) > 1.6;
    const double g = beam ? fbm2(x * 0.15, y * 2.5, 3, 831) : fbm2(x * 2.5, y * 0.15, 3, 832);
    return wood * (0.85 + 0.35 * g);
  });
  grain.use(cr);
  const double cross_top = 9.5, beam_x0 = k.x0, beam_x1 = k.x1;
  cairo_rectangle(cr, W / 2 - 1.6, cross_top, 3.2, k.hill_top + 1 - cross_top);
  cairo_rectangle(cr, beam_x0, beam_y, beam_x1 - beam_x0, 3.0);
  cairo_fill(cr);
  set_rgb(cr, mix(wood, {0.9, 0.75, 0.5}, 0.35));
  cairo_rectangle(cr, W / 2 - 1.6, cross_top, 0.8, k.hill_top + 1 - cross_top);
  cairo_rectangle(cr, beam_x0, beam_y, beam_x1 - beam_x0, 0.7);
  cairo_fill(cr);
  set_rgb(cr, wood * 0.5);
  cairo_rectangle(cr, beam_x0, beam_y + 2.5, beam_x1 - beam_x0, 0.5);
  cairo_fill(cr);
  crucified_panel(c, W / 2, christ_top, christ_h);
  title_board(cr, W / 2 + 0.5, 15.5);
  calvary_foreground(c, k);
  // Mary and John at either side, seen to the knee.
  draw_panel_mourner(c, Mourning::MaryClasping, 15, 69, 84, 1);
  draw_panel_mourner(c, Mourning::JohnLookingUp, W - 14.5, 68, 85, -1);
  cairo_restore(cr);
  tempera_surface(c, int(k.x0), int(k.y0), int(std::ceil(k.x1)), int(std::ceil(k.y1)), 801, 0.7);
}

void draw_red_crucifixion(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  icon_board(c, kMargin, kMargin, W - kMargin, H - kMargin, 4, {1, 1, 1}, false, {0.72, 0.12, 0.08});
  // A red ground with the brush's texture.
  Texture red(c.width(), c.height(), [&](double x, double y) {
    // Cinnabar laid on in vertical strokes: a faint streak, a gentle
    // unevenness of the layer, no blotches.
    const double streak = noise2(x * 1.6, y * 0.12, 12), layer = fbm2(x * 0.08, y * 0.08, 3, 11);
    return Rgb{0.74, 0.13, 0.08} * (0.95 + 0.035 * streak + 0.07 * layer);
  });
  red.use(cr);
  cairo_rectangle(cr, 7, 7, W - 14, H - 14);
  cairo_fill(cr);
  // Sun and moon mourn in the upper corners, painted straight on the red
  // as the old crosses have them: the sun a gold disc with a face and
  // short rays, the moon a pale crescent turned towards the cross.
  const double sx = 14, sy = 15, mx = W - 14;
  set_rgb(cr, {0.98, 0.80, 0.35});
  cairo_set_line_width(cr, 0.55);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8, r1 = i % 2 ? 4.2 : 4.9;
    cairo_move_to(cr, sx + 3.3 * std::cos(a), sy + 3.3 * std::sin(a));
    cairo_line_to(cr, sx + r1 * std::cos(a), sy + r1 * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_arc(cr, sx, sy, 3.2, 0, 2 * M_PI);
  cairo_pattern_t* sun = cairo_pattern_create_radial(sx - 0.8, sy - 0.9, 0.3, sx, sy, 3.2);
  cairo_pattern_add_color_stop_rgb(sun, 0, 1.0, 0.95, 0.70);
  cairo_pattern_add_color_stop_rgb(sun, 0.6, 0.97, 0.80, 0.38);
  cairo_pattern_add_color_stop_rgb(sun, 1, 0.85, 0.55, 0.18);
  cairo_set_source(cr, sun);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);
  // Its face, eyes cast down in mourning.
  set_rgb(cr, {0.55, 0.28, 0.08}, 0.85);
  cairo_set_line_width(cr, 0.3);
  for (double dx : {-1.0, 1.0}) {
    cairo_move_to(cr, sx + dx - 0.5, sy - 0.4);
    cairo_curve_to(cr, sx + dx - 0.2, sy - 0.1, sx + dx + 0.2, sy - 0.1, sx + dx + 0.5, sy - 0.4);
  }
  cairo_move_to(cr, sx - 0.7, sy + 1.4);
  cairo_curve_to(cr, sx - 0.3, sy + 1.1, sx + 0.3, sy + 1.1, sx + 0.7, sy + 1.4);
  cairo_move_to(cr, sx, sy - 0.2);
  cairo_line_to(cr, sx + 0.15, sy + 0.6);
  cairo_stroke(cr);
  // The moon: its disc less the dark part, filled by the even-odd rule,
  // the lit horn turned to the cross, a profile face in its hollow.
  cairo_save(cr);
  cairo_arc(cr, mx, sy, 3.6, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_arc(cr, mx, sy, 3.6, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, mx + 1.7, sy - 0.6, 3.1, 0, 2 * M_PI);
  cairo_pattern_t* moon = cairo_pattern_create_linear(mx - 3.6, sy, mx, sy);
  cairo_pattern_add_color_stop_rgb(moon, 0, 0.98, 0.98, 0.96);
  cairo_pattern_add_color_stop_rgb(moon, 1, 0.78, 0.80, 0.84);
  cairo_set_source(cr, moon);
  cairo_fill(cr);
  cairo_pattern_destroy(moon);
  cairo_restore(cr);
  set_rgb(cr, {0.40, 0.40, 0.46}, 0.8);
  cairo_set_line_width(cr, 0.3);
  cairo_move_to(cr, mx - 1.4, sy - 0.9);
  cairo_curve_to(cr, mx - 1.0, sy - 0.9, mx - 0.9, sy - 0.6, mx - 0.8, sy - 0.5);
  cairo_stroke(cr);
  // Golgotha, its rock in ledges, and the cave with Adam's skull below
  // the foot of the cross.
  const double hill_top = H - 23;
  // Its outline rises in uneven shoulders of stone to the cross's foot.
  cairo_move_to(cr, 17, H - 7);
  cairo_curve_to(cr, 19, H - 11, 21, H - 13, 24, H - 14);
  cairo_curve_to(cr, 26, H - 15.5, 27, H - 17.5, 29.5, H - 18.5);
  cairo_curve_to(cr, 32, H - 20, 33, H - 22.5, W / 2 - 2, hill_top);
  cairo_line_to(cr, W / 2 + 2.5, hill_top - 0.2);
  cairo_curve_to(cr, W - 33, H - 22, W - 31, H - 20.5, W - 28.5, H - 19);
  cairo_curve_to(cr, W - 26.5, H - 17.5, W - 25.5, H - 16, W - 23.5, H - 14.5);
  cairo_curve_to(cr, W - 20.5, H - 12.5, W - 19, H - 10, W - 17, H - 7);
  cairo_close_path(cr);
  // A plain rock, lit from the picture's left: its round falls into
  // shade on the right and towards its foot, its face broken by a few
  // soft cracks and the grain of the stone.
  auto rock_height = [&](double x, double y) {
    const double u = (x - W / 2) / (W / 2 - 17), v = (y - hill_top) / (H - 7 - hill_top);
    return 14 * std::sqrt(std::max(0.0, 1 - u * u * 0.9 - 0.3 * v)) + 3.0 * fbm2(x * 0.1, y * 0.12, 3, 1171) +
           0.15 * fbm2(x * 0.6, y * 0.6, 2, 1173);
  };
  Texture rock(c.width(), c.height(), [&](double x, double y) {
    const double e = 0.2;
    const double gx = (rock_height(x + e, y) - rock_height(x - e, y)) / (2 * e);
    const double gy = (rock_height(x, y + e) - rock_height(x, y - e)) / (2 * e);
    const double n = std::sqrt(gx * gx + gy * gy + 1);
    const double down = clamp01((y - hill_top) / 16);
    const double l = clamp01(((0.62 * gx + 0.45 * gy + 0.65) / n + 0.15) / 1.05 - 0.15 * down);
    return mix(Rgb{0.24, 0.16, 0.10}, Rgb{0.86, 0.72, 0.50}, l);
  });
  rock.use(cr);
  cairo_fill(cr);
  adam_skull(cr, W / 2, H - 11.6, 5.6);
  // A broad blue cross edged in gold, wide enough to bear the robed
  // figure: the title board above, the slanting footrest under the feet.
  const double post = 10, beam_y = 30.5, beam = 9.5;
  const Rgb cross_field{0.10, 0.17, 0.40};  // the painted crosses' blue, which shows on red
  set_rgb(cr, cross_field);
  cairo_rectangle(cr, W / 2 - post / 2, 13, post, hill_top - 13 + 1);
  cairo_rectangle(cr, 9.5, beam_y, W - 19, beam);
  cairo_fill(cr);
  set_rgb(cr, {0.95, 0.78, 0.38});
  cairo_set_line_width(cr, 0.9);
  cairo_rectangle(cr, W / 2 - post / 2, 13, post, hill_top - 13 + 1);
  cairo_rectangle(cr, 9.5, beam_y, W - 19, beam);
  cairo_stroke(cr);
  set_rgb(cr, cross_field);
  cairo_rectangle(cr, W / 2 - post / 2, beam_y + 0.3, post, beam - 0.6);
  cairo_fill(cr);
  // An inner gold fillet, as the painted crosses have, so the broad
  // timbers read as a cross and not as a dark slab.
  set_rgb(cr, {0.80, 0.58, 0.24}, 0.7);
  cairo_set_line_width(cr, 0.35);
  cairo_move_to(cr, W / 2 - post / 2 + 1.4, 14.4);
  cairo_line_to(cr, W / 2 - post / 2 + 1.4, beam_y + 1.4);
  cairo_line_to(cr, 10.9, beam_y + 1.4);
  cairo_line_to(cr, 10.9, beam_y + beam - 1.4);
  cairo_line_to(cr, W / 2 - post / 2 + 1.4, beam_y + beam - 1.4);
  cairo_line_to(cr, W / 2 - post / 2 + 1.4, hill_top - 0.5);
  cairo_move_to(cr, W / 2 + post / 2 - 1.4, 14.4);
  cairo_line_to(cr, W / 2 + post / 2 - 1.4, beam_y + 1.4);
  cairo_line_to(cr, W - 10.9, beam_y + 1.4);
  cairo_line_to(cr, W - 10.9, beam_y + beam - 1.4);
  cairo_line_to(cr, W / 2 + post / 2 - 1.4, beam_y + beam - 1.4);
  cairo_line_to(cr, W / 2 + post / 2 - 1.4, hill_top - 0.5);
  cairo_stroke(cr);
  // The footrest under the soles, level, as the carved crosses have it.
  const double foot_y = 25 + 66 * 0.99 + 0.2;  // the soles stand on it
  footrest(cr, W / 2, foot_y, 12, 2.2, {0.62, 0.40, 0.20});
  crucified(c, W / 2, 25, 66, 46, true);
  reigning_crown(cr, W / 2, 25.3, 9.6);
  title_board(cr, W / 2, 16.5);
  tempera_surface(c, 0, 0, c.width(), c.height(), 1101, 0.6);
}

}  // namespace artgen
