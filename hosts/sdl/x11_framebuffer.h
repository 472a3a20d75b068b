// A window's framebuffer in memory shared with the X server (MIT-SHM): the
// changed rectangles are shown by small requests that carry no pixels and
// wait for nothing, and no answer comes back. The server reads a rectangle
// when it takes the request, long before the next tick draws; were it ever
// later, it would show the newer pixels, which their own request shows
// again, so the window always ends up as the framebuffer is.
//   Supports: X11 windows of 24-bit depth whose visual is the bitmaps'
//   0x00RRGGBB layout, on a server that can share memory with us; for any
//   other window For gives null and the window keeps SDL's window surface.
//   Where SDL has no surface for a window (screens of depth 8 and 30),
//   Converting gives one that is the form's own memory, converted to the
//   screen's pixel format rectangle by rectangle as it is shown.
//   Depends on: SDL2's window information, Xlib, the MIT-SHM extension.
#pragma once
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hosts/sdl/screen_output.h"
#include "hosts/sdl/x11_pixel_format.h"

namespace kvelo {

class X11Framebuffer final : public ScreenOutput {
 public:
  static std::unique_ptr<X11Framebuffer> For(SDL_Window* window);
  // Null, with the reason, when the screen's format is not one to convert to.
  static std::unique_ptr<X11Framebuffer> Converting(SDL_Window* window, std::string* reason);
  ~X11Framebuffer() override;
  X11Framebuffer(const X11Framebuffer&) = delete;
  X11Framebuffer& operator=(const X11Framebuffer&) = delete;

  // The form draws here from now on at `scale`: filled with its colour and
  // painted once.
  void Attach(TForm& form, double scale);
  // Both queue their requests in Xlib's buffer (true); the loop flushes it.
  bool Present(const TBitmap& surface, const DamageList& damage) override;
  bool Repaint() override;

 private:
  uint32_t* Pixels() { return format_ ? own_.data() : reinterpret_cast<uint32_t*>(image_->data); }
  int PixelsPerRow() const { return format_ ? image_->width : image_->bytes_per_line / 4; }
  // Queues the rectangles (a whole-window one for Put()).
  void Put(const SDL_Rect* rects, int count);
  void Put();

  X11Framebuffer(::Display* display, ::Window window, GC gc, XImage* image, XShmSegmentInfo segment)
      : display_(display), window_(window), gc_(gc), image_(image), segment_(segment) {}

  ::Display* display_;
  ::Window window_;
  GC gc_;
  XImage* image_;
  XShmSegmentInfo segment_;
  // Converting only: the screen's format, and the pixels as the form draws them.
  std::unique_ptr<X11PixelFormat> format_;
  std::vector<uint32_t> own_;
};

}  // namespace kvelo
