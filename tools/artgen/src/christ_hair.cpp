// The hair is shaded as a rounded mass (the skull's dome above, a falling
// band beside the face and neck, the beard's cushion over the chin) lit by
// the face's light, with grooves and lit strands along its flow.
#include "christ_hair.hpp"

#include <cmath>

#include "christ_flesh.hpp"
#include "noise.hpp"

namespace artgen {
namespace {

Rgb hair_paint(const ChristHead& h, HairMass mass, double u, double v) {
  const double m = mid(h), part = m * 0.5, hw = h.width / 2;
  double flow, hu, hv;
  if (mass == HairMass::Head) {
    // Strands fan from the parting over the crown and fall straight.
    flow = (u - part) / std::pow(std::max(0.04, v + 0.78), 0.75);
    // The dome of the skull above the ears, a rounded fall below.
    const double du = (u - part) / (hw + 0.12), dv = (v + 0.2) / 0.55;
    const double dome = std::sqrt(std::max(0.02, 1 - du * du - dv * dv));
    const double side = u < part ? -1 : 1, across = (std::fabs(u - part) - hw - 0.02) / 0.11;
    const double fall_hu = side * std::clamp(across, -1.0, 1.0) * 0.9;
    const double k = smoothstep(-0.15, 0.15, v);
    hu = (1 - k) * (-du / dome) + k * fall_hu;
    hv = (1 - k) * (-dv / dome) * 0.8 + k * 0.15;
  } else {
    // The beard's strands run down to its point or its two points.
    const double end = 0.5 + h.beard_length + 0.25;
    flow = (u - m) / std::max(0.05, end - v) * 0.5;
    const double du = (u - m) / (hw * 1.05), dv = (v - 0.45) / 0.3;
    const double z = std::sqrt(std::max(0.05, 1 - du * du - dv * dv));
    hu = -du / z * 0.7;
    hv = -dv / z * 0.7;
  }
  double t = (flesh_light(hu, hv) - 0.3) / 0.7;
  // Grooves between locks and fine strands within them.
  const double lock = noise2(flow * 9, v * 1.2, 71), strand = noise2(flow * 34, v * 3, 72);
  t += 0.28 * lock + 0.16 * strand;
  const Rgb dark = h.hair * 0.45, light = mix(h.hair, h.hair_light, 0.7);
  Rgb c = t < 0.5 ? mix(dark, h.hair, clamp01(t / 0.5)) : mix(h.hair, light, clamp01((t - 0.5) / 0.5));
  // The lit strands drawn over the top in fine lines, as the painter does.
  const double line = smoothstep(0.55, 0.8, strand) * smoothstep(0.45, 0.8, t);
  return mix(c, mix(h.hair_light, {1, 0.92, 0.75}, 0.2), 0.55 * line);
}

}  // namespace

void fill_with_hair(cairo_t* cr, const ChristHead& h, HairMass mass, cairo_pattern_t* mask) {
  // The texture covers the whole picture, in picture units.
  cairo_surface_t* target = cairo_get_target(cr);
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(target, &sx, &sy);
  const int pw = int(std::lround(cairo_image_surface_get_width(target) / sx));
  const int ph = int(std::lround(cairo_image_surface_get_height(target) / sy));
  Texture tex(pw, ph,
              [&](double x, double y) { return hair_paint(h, mass, (x - h.cx) / h.size, (y - h.cy) / h.size); });
  cairo_save(cr);
  cairo_matrix_t frame;
  cairo_get_matrix(cr, &frame);
  // From the head's frame back to picture units, where the texture lies.
  cairo_scale(cr, 1 / h.size, 1 / h.size);
  cairo_translate(cr, -h.cx, -h.cy);
  tex.use(cr);
  if (mask) {
    cairo_clip_preserve(cr);
    cairo_set_matrix(cr, &frame);
    cairo_mask(cr, mask);
  } else {
    cairo_fill_preserve(cr);
  }
  cairo_restore(cr);
}

}  // namespace artgen
