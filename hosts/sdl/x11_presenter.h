// Shows the changed rectangles of a window's framebuffer on its X11 window
// with plain XPutImage requests: the pixels travel with the request, so the
// framebuffer may change again at once and nothing waits for the server
// (SDL's own update waits for a reply after every frame).
//   Supports: windows of 24-bit depth whose visual is the framebuffer's
//   0x00RRGGBB layout; any other window keeps SDL's update.
//   Depends on: SDL2's window information, Xlib.
#pragma once
#include <SDL.h>
#include <X11/Xlib.h>

#include <memory>

namespace kvelo {

class X11Presenter {
 public:
  // Null when the window is not such an X11 window, or the framebuffer
  // is not in that layout.
  static std::unique_ptr<X11Presenter> For(SDL_Window* window, SDL_Surface* framebuffer);
  ~X11Presenter();
  X11Presenter(const X11Presenter&) = delete;
  X11Presenter& operator=(const X11Presenter&) = delete;

  // Queues the rectangles in Xlib's buffer; the caller flushes it.
  void Put(const SDL_Rect* rects, int count);

 private:
  X11Presenter(::Display* display, ::Window window, GC gc, XImage* image)
      : display_(display), window_(window), gc_(gc), image_(image) {}

  ::Display* display_;
  ::Window window_;
  GC gc_;
  XImage* image_;  // describes the framebuffer's pixels, which it does not own
};

}  // namespace kvelo
