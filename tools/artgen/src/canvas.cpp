// Canvas: cairo ARGB32 surface kept opaque, so pixel words are plain RGB.
// Direct pixel access flushes cairo first and marks the surface dirty after.
// Per-pixel functions always get picture coordinates: device pixel X is the
// picture interval [X / s, (X + 1) / s), which at 1x is the pixel itself.
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {
namespace {

Rgb unpack(uint32_t p) { return {((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0}; }

uint32_t pack(Rgb c) {
  Rgb8 v = to8(c);
  return 0xff000000u | (uint32_t(v.r) << 16) | (uint32_t(v.g) << 8) | v.b;
}

cairo_surface_t* make_surface(int device_w, int device_h, int scale) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, device_w, device_h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create cairo surface");
  cairo_surface_set_device_scale(s, scale, scale);
  return s;
}

}  // namespace

Canvas::Canvas(int width, int height, int scale) : w_(width), h_(height), s_(scale) {
  if (scale < 1) throw std::runtime_error("scale must be at least 1");
  surface_ = make_surface(device_width(), device_height(), s_);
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

int Canvas::samples(int ss) const {
  if (ss <= 1 || s_ == 1) return std::max(ss, 1);
  return std::max(2, (ss + s_ - 1) / s_);
}

Canvas::Box Canvas::device_box(int x0, int y0, int x1, int y1) const {
  if (x1 < 0) x1 = w_;
  if (y1 < 0) y1 = h_;
  return {std::max(x0, 0) * s_, std::max(y0, 0) * s_, std::min(x1, w_) * s_, std::min(y1, h_) * s_};
}

bool Canvas::in_margin(int x, int y) const {
  const int m = kMargin * s_;
  return x < m || y < m || x >= device_width() - m || y >= device_height() - m;
}

void Canvas::paint(int ss, const std::function<Rgba(double, double)>& f, int x0, int y0, int x1, int y1) {
  const Box b = device_box(x0, y0, x1, y1);
  const int n = samples(ss);
  const double s = s_;
  cairo_surface_flush(surface_);
  for (int y = b.y0; y < b.y1; ++y) {
    uint32_t* r = row(y);
    for (int x = b.x0; x < b.x1; ++x) {
      Rgb acc;
      double cover = 0;
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
          Rgba p = f((x + (i + 0.5) / n) / s, (y + (j + 0.5) / n) / s);
          acc += p.c * p.a;
          cover += p.a;
        }
      acc = acc * (1.0 / (n * n));
      cover /= n * n;
      if (cover <= 0) continue;
      Rgb dst = unpack(r[x]);
      r[x] = pack(dst * (1 - cover) + acc);
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::glow(const std::function<Rgb(double, double)>& f, int x0, int y0, int x1, int y1) {
  const Box b = device_box(x0, y0, x1, y1);
  const double s = s_;
  cairo_surface_flush(surface_);
  for (int y = b.y0; y < b.y1; ++y) {
    uint32_t* r = row(y);
    for (int x = b.x0; x < b.x1; ++x) r[x] = pack(unpack(r[x]) + f((x + 0.5) / s, (y + 0.5) / s));
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::filter(const std::function<Rgb(double, double, Rgb)>& f, int x0, int y0, int x1, int y1) {
  const Box b = device_box(x0, y0, x1, y1);
  const double s = s_;
  cairo_surface_flush(surface_);
  for (int y = b.y0; y < b.y1; ++y) {
    uint32_t* r = row(y);
    for (int x = b.x0; x < b.x1; ++x) r[x] = pack(f(x / s, y / s, unpack(r[x])));
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::feather(double width) {
  const double p = 1.0 / s_;
  filter([&](double x, double y, Rgb c) {
    // Distance of the pixel's centre from the margin's inner edge.
    x += 0.5 * p;
    y += 0.5 * p;
    double d = std::min({x, y, w_ - x, h_ - y}) - kMargin;
    return c * smoothstep(0, width, d);
  });
  clear_margin();
}

void Canvas::clear_margin() {
  cairo_surface_flush(surface_);
  for (int y = 0; y < device_height(); ++y) {
    uint32_t* r = row(y);
    for (int x = 0; x < device_width(); ++x)
      if (in_margin(x, y)) r[x] = 0xff000000u;
  }
  cairo_surface_mark_dirty(surface_);
}

bool Canvas::margin_is_black() {
  cairo_surface_flush(surface_);
  if (cairo_image_surface_get_width(surface_) != device_width() ||
      cairo_image_surface_get_height(surface_) != device_height())
    return false;
  for (int y = 0; y < device_height(); ++y)
    for (int x = 0; x < device_width(); ++x)
      if (in_margin(x, y) && (row(y)[x] & 0xffffffu) != 0) return false;
  return true;
}

std::vector<Rgb8> Canvas::pixels() {
  cairo_surface_flush(surface_);
  std::vector<Rgb8> out;
  out.reserve(size_t(device_width()) * size_t(device_height()));
  for (int y = 0; y < device_height(); ++y)
    for (int x = 0; x < device_width(); ++x) {
      uint32_t p = row(y)[x];
      out.push_back({uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    }
  return out;
}

Texture::Texture(int width, int height, const std::function<Rgb(double, double)>& f) : w_(width), h_(height), f_(f) {}

Texture::~Texture() {
  if (surface_) cairo_surface_destroy(surface_);
}

void Texture::use(cairo_t* cr) {
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
  const int scale = std::max(1, int(std::lround(sx)));
  if (!surface_ || scale != scale_) {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = make_surface(w_ * scale, h_ * scale, scale);
    scale_ = scale;
    cairo_surface_flush(surface_);
    auto* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const double s = scale;
    for (int y = 0; y < h_ * scale; ++y) {
      auto* r = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < w_ * scale; ++x) r[x] = pack(f_((x + 0.5) / s, (y + 0.5) / s));
    }
    cairo_surface_mark_dirty(surface_);
  }
  cairo_set_source_surface(cr, surface_, 0, 0);
}

}  // namespace artgen
