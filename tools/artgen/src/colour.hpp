// Colour arithmetic in floating point (0..1 per channel) shared by all
// the painters; conversion to 8 bits happens only when pixels are stored.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(double k, Rgb a) { return a * k; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb& operator+=(Rgb& a, Rgb b) { return a = a + b; }

inline Rgb mix(Rgb a, Rgb b, double t) { return a + (b - a) * t; }
inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
inline Rgb clamp01(Rgb c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b)}; }
inline double smoothstep(double e0, double e1, double x) {
  double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
inline Rgb hex(uint32_t v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

struct Rgba {
  Rgb c;
  double a = 0;
};

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
  auto operator<=>(const Rgb8&) const = default;
};

inline Rgb8 to8(Rgb c) {
  c = clamp01(c);
  return {uint8_t(std::lround(c.r * 255)), uint8_t(std::lround(c.g * 255)),
          uint8_t(std::lround(c.b * 255))};
}

}  // namespace artgen

namespace artgen {

// Photographic response: light adds up without limit, film saturates
// smoothly, so bright cores burn out to white instead of clipping flat.
inline Rgb expose(Rgb light, double gain = 1.0) {
  return {1 - std::exp(-light.r * gain), 1 - std::exp(-light.g * gain),
          1 - std::exp(-light.b * gain)};
}

}  // namespace artgen
