// A picture being drawn: a cairo image surface plus per-pixel access, so
// vector paths (cairo) and per-pixel shaders (sky, glass) mix freely.
#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "colour.hpp"

namespace artgen {

// Pixels within this distance of any edge must be pure black: the saver
// moves pictures two pixels a frame and relies on the border to erase.
inline constexpr int kMargin = 3;

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  cairo_t* cr() { return cr_; }

  Rgb get(int x, int y);
  void set(int x, int y, Rgb c);
  void add(int x, int y, Rgb c);  // additive light, clamped

  // Composites f over every pixel; f is sampled ss*ss times per pixel at
  // continuous coordinates (pixel centres at +0.5) and returns colour and
  // coverage. Skipped where the bounding box says so.
  void paint(int ss, const std::function<Rgba(double, double)>& f, int x0 = 0, int y0 = 0,
             int x1 = -1, int y1 = -1);
  // Adds light from f (no supersampling): glows, stars.
  void glow(const std::function<Rgb(double, double)>& f);
  // Per-pixel transform of the existing colour.
  void filter(const std::function<Rgb(int, int, Rgb)>& f);

  // Fades content to black towards the border, so photographs do not look
  // cut off with a hard edge; then forces the margin black.
  void feather(double width);
  void clear_margin();
  bool margin_is_black();
  std::vector<Rgb8> pixels();

 private:
  uint32_t* row(int y);
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// A surface made from a per-pixel function, for use as a cairo source:
// gold leaf, parchment, glass, wood, filled through any path.
class Texture {
 public:
  Texture(int width, int height, const std::function<Rgb(double, double)>& f);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  void use(cairo_t* cr) { cairo_set_source_surface(cr, surface_, 0, 0); }

 private:
  cairo_surface_t* surface_;
};

}  // namespace artgen
