#include "hosts/sdl/x11_presenter.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>

namespace kvelo {

std::unique_ptr<X11Presenter> X11Presenter::For(SDL_Window* window, SDL_Surface* framebuffer) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !framebuffer || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  const SDL_PixelFormat* format = framebuffer->format;
  if (format->BytesPerPixel != 4 || format->Rmask != 0xFF0000 || format->Gmask != 0xFF00 || format->Bmask != 0xFF)
    return nullptr;
  ::Display* display = info.info.x11.display;
  const ::Window xwindow = info.info.x11.window;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, xwindow, &attributes) || attributes.depth != 24 ||
      attributes.visual->red_mask != 0xFF0000 || attributes.visual->green_mask != 0xFF00 ||
      attributes.visual->blue_mask != 0xFF)
    return nullptr;
  XImage* image = XCreateImage(display, attributes.visual, 24, ZPixmap, 0, static_cast<char*>(framebuffer->pixels),
                               static_cast<unsigned>(framebuffer->w), static_cast<unsigned>(framebuffer->h), 32,
                               framebuffer->pitch);
  if (!image) return nullptr;
  // The pixels are 32-bit words in this machine's order; Xlib swaps them
  // for a server of the other order.
  image->byte_order = std::endian::native == std::endian::big ? MSBFirst : LSBFirst;
  if (image->bits_per_pixel != 32) {
    image->data = nullptr;
    XDestroyImage(image);
    return nullptr;
  }
  GC gc = XCreateGC(display, xwindow, 0, nullptr);
  return std::unique_ptr<X11Presenter>(new X11Presenter(display, xwindow, gc, image));
}

X11Presenter::~X11Presenter() {
  image_->data = nullptr;  // the framebuffer's pixels are SDL's
  XDestroyImage(image_);
  XFreeGC(display_, gc_);
}

void X11Presenter::Put(const SDL_Rect* rects, int count) {
  for (int i = 0; i < count; ++i) {
    const int left = std::max(rects[i].x, 0), top = std::max(rects[i].y, 0);
    const int right = std::min(rects[i].x + rects[i].w, image_->width);
    const int bottom = std::min(rects[i].y + rects[i].h, image_->height);
    if (right <= left || bottom <= top) continue;
    XPutImage(display_, window_, gc_, image_, left, top, left, top, static_cast<unsigned>(right - left),
              static_cast<unsigned>(bottom - top));
  }
}

}  // namespace kvelo
