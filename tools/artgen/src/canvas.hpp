// A picture being drawn: a cairo image surface plus per-pixel access, so
// vector paths (cairo) and per-pixel shaders (sky, glass) mix freely. All
// drawing is in picture units (the 1x pixel grid); at scale s each unit is
// s x s device pixels, so the same painter draws every scale from its shapes.
#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "colour.hpp"

namespace artgen {

// Pixels within this distance of any edge must be pure black: the saver
// moves pictures two pixels a frame and relies on the border to erase.
// In picture units, so at scale s the border is s * kMargin device pixels.
inline constexpr int kMargin = 3;

class Canvas {
 public:
  Canvas(int width, int height, int scale = 1);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return w_; }  // picture units
  int height() const { return h_; }
  int scale() const { return s_; }
  int device_width() const { return w_ * s_; }
  int device_height() const { return h_ * s_; }
  // Cairo's user space is in picture units (a device scale on the surface).
  cairo_t* cr() { return cr_; }

  // Composites f over every device pixel in the box (picture units); f is
  // sampled n*n times per device pixel at picture coordinates and returns
  // colour and coverage. n is ss at 1x; larger scales need fewer samples
  // per device pixel for the same smoothness, but never fewer than 2 where
  // the painter asked for supersampling at all.
  void paint(int ss, const std::function<Rgba(double, double)>& f, int x0 = 0, int y0 = 0,
             int x1 = -1, int y1 = -1);
  // Adds light from f at each device pixel's centre (no supersampling):
  // glows, stars. Only inside the box, if one is given.
  void glow(const std::function<Rgb(double, double)>& f, int x0 = 0, int y0 = 0, int x1 = -1,
            int y1 = -1);
  // Per-pixel transform of the existing colour. f gets the top-left corner
  // of the device pixel in picture units; a device pixel is 1/scale() wide.
  void filter(const std::function<Rgb(double, double, Rgb)>& f, int x0 = 0, int y0 = 0,
              int x1 = -1, int y1 = -1);
  // Samples per device pixel side for a painter that wants ss at 1x.
  int samples(int ss) const;

  // Fades content to black towards the border (width in picture units),
  // so photographs do not look cut off with a hard edge; then forces the
  // margin black.
  void feather(double width);
  void clear_margin();
  bool margin_is_black();
  std::vector<Rgb8> pixels();  // device pixels, top-down rows

 private:
  struct Box {
    int x0, y0, x1, y1;  // device pixels, clipped to the surface
  };
  Box device_box(int x0, int y0, int x1, int y1) const;
  bool in_margin(int x, int y) const;
  uint32_t* row(int y);
  int w_, h_, s_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// A surface made from a per-pixel function, for use as a cairo source:
// gold leaf, parchment, glass, wood, filled through any path. Size in
// picture units; it is painted when first used, at the device scale of
// the surface it is used on, so f must stay valid until then.
class Texture {
 public:
  Texture(int width, int height, const std::function<Rgb(double, double)>& f);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  void use(cairo_t* cr);

 private:
  int w_, h_;
  std::function<Rgb(double, double)> f_;
  int scale_ = 0;
  cairo_surface_t* surface_ = nullptr;
};

}  // namespace artgen
