// Canvas: cairo ARGB32 surface kept opaque, so pixel words are plain RGB.
// Direct pixel access flushes cairo first and marks the surface dirty after.
#include "canvas.hpp"

#include <cmath>
#include <stdexcept>

namespace artgen {
namespace {

Rgb unpack(uint32_t p) {
  return {((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0};
}

uint32_t pack(Rgb c) {
  Rgb8 v = to8(c);
  return 0xff000000u | (uint32_t(v.r) << 16) | (uint32_t(v.g) << 8) | v.b;
}

}  // namespace

Canvas::Canvas(int width, int height) : w_(width), h_(height) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create cairo surface");
  cr_ = cairo_create(surface_);
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_paint(cr_);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

uint32_t* Canvas::row(int y) {
  auto* data = cairo_image_surface_get_data(surface_);
  return reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(surface_));
}

Rgb Canvas::get(int x, int y) {
  cairo_surface_flush(surface_);
  return unpack(row(y)[x]);
}

void Canvas::set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  cairo_surface_flush(surface_);
  row(y)[x] = pack(c);
  cairo_surface_mark_dirty(surface_);
}

void Canvas::add(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  cairo_surface_flush(surface_);
  row(y)[x] = pack(unpack(row(y)[x]) + c);
  cairo_surface_mark_dirty(surface_);
}

void Canvas::paint(int ss, const std::function<Rgba(double, double)>& f, int x0, int y0, int x1,
                   int y1) {
  if (x1 < 0) x1 = w_;
  if (y1 < 0) y1 = h_;
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, w_);
  y1 = std::min(y1, h_);
  cairo_surface_flush(surface_);
  for (int y = y0; y < y1; ++y) {
    uint32_t* r = row(y);
    for (int x = x0; x < x1; ++x) {
      Rgb acc;
      double cover = 0;
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i) {
          Rgba s = f(x + (i + 0.5) / ss, y + (j + 0.5) / ss);
          acc += s.c * s.a;
          cover += s.a;
        }
      acc = acc * (1.0 / (ss * ss));
      cover /= ss * ss;
      if (cover <= 0) continue;
      Rgb dst = unpack(r[x]);
      r[x] = pack(dst * (1 - cover) + acc);
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::glow(const std::function<Rgb(double, double)>& f) {
  cairo_surface_flush(surface_);
  for (int y = 0; y < h_; ++y) {
    uint32_t* r = row(y);
    for (int x = 0; x < w_; ++x) r[x] = pack(unpack(r[x]) + f(x + 0.5, y + 0.5));
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::filter(const std::function<Rgb(int, int, Rgb)>& f) {
  cairo_surface_flush(surface_);
  for (int y = 0; y < h_; ++y) {
    uint32_t* r = row(y);
    for (int x = 0; x < w_; ++x) r[x] = pack(f(x, y, unpack(r[x])));
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::feather(double width) {
  filter([&](int x, int y, Rgb c) {
    double d = std::min({x, y, w_ - 1 - x, h_ - 1 - y}) - (kMargin - 0.5);
    double k = smoothstep(0, width, d);
    return c * k;
  });
  clear_margin();
}

void Canvas::clear_margin() {
  cairo_surface_flush(surface_);
  for (int y = 0; y < h_; ++y) {
    uint32_t* r = row(y);
    for (int x = 0; x < w_; ++x)
      if (x < kMargin || y < kMargin || x >= w_ - kMargin || y >= h_ - kMargin)
        r[x] = 0xff000000u;
  }
  cairo_surface_mark_dirty(surface_);
}

bool Canvas::margin_is_black() {
  cairo_surface_flush(surface_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if ((x < kMargin || y < kMargin || x >= w_ - kMargin || y >= h_ - kMargin) &&
          (row(y)[x] & 0xffffffu) != 0)
        return false;
  return true;
}

std::vector<Rgb8> Canvas::pixels() {
  cairo_surface_flush(surface_);
  std::vector<Rgb8> out;
  out.reserve(size_t(w_) * h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      uint32_t p = row(y)[x];
      out.push_back({uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    }
  return out;
}

Texture::Texture(int width, int height, const std::function<Rgb(double, double)>& f) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(surface_);
  auto* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height; ++y) {
    auto* r = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) r[x] = pack(f(x + 0.5, y + 0.5));
  }
  cairo_surface_mark_dirty(surface_);
}

Texture::~Texture() { cairo_surface_destroy(surface_); }

}  // namespace artgen
