#include "hosts/sdl/x11_framebuffer.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <bit>

#include "hosts/sdl/x_error_trap.h"
#include "platform/form.h"

namespace kvelo {
namespace {

// Whether the server can map the segment: not across machines, nor from
// another IPC namespace, and it says so only with an error.
bool AttachSegment(::Display* display, XShmSegmentInfo& segment) {
  XErrorTrap trap(display);
  const Status attached = XShmAttach(display, &segment);
  return attached && trap.Errors() == 0;
}

void Release(XImage* image, XShmSegmentInfo& segment) {
  if (segment.shmaddr && segment.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment.shmaddr);
  image->data = nullptr;  // the segment is not Xlib's to free
  XDestroyImage(image);
}

}  // namespace

std::unique_ptr<X11Framebuffer> X11Framebuffer::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  ::Display* display = info.info.x11.display;
  const ::Window xwindow = info.info.x11.window;
  XWindowAttributes attributes;
  if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, xwindow, &attributes) || attributes.depth != 24 ||
      attributes.visual->red_mask != 0xFF0000 || attributes.visual->green_mask != 0xFF00 ||
      attributes.visual->blue_mask != 0xFF || attributes.width <= 0 || attributes.height <= 0)
    return nullptr;
  // The server reads the words as they lie in memory: in its byte order.
  const int native = std::endian::native == std::endian::big ? MSBFirst : LSBFirst;
  if (ImageByteOrder(display) != native) return nullptr;
  XShmSegmentInfo segment{};
  XImage* image = XShmCreateImage(display, attributes.visual, 24, ZPixmap, nullptr, &segment,
                                  static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height));
  if (!image) return nullptr;
  if (image->bits_per_pixel != 32) {
    Release(image, segment);
    return nullptr;
  }
  segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
  if (segment.shmid < 0) {
    Release(image, segment);
    return nullptr;
  }
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = True;
  const bool attached = segment.shmaddr != reinterpret_cast<char*>(-1) && AttachSegment(display, segment);
  // Marked for removal at once: the segment goes when both sides have let
  // go of it, however the program ends.
  shmctl(segment.shmid, IPC_RMID, nullptr);
  if (!attached) {
    Release(image, segment);
    return nullptr;
  }
  GC gc = XCreateGC(display, xwindow, 0, nullptr);
  auto framebuffer = std::unique_ptr<X11Framebuffer>(new X11Framebuffer(display, xwindow, gc, image, segment));
  // The image names its segment by address: the copy that stays.
  image->obdata = reinterpret_cast<char*>(&framebuffer->segment_);
  return framebuffer;
}

std::unique_ptr<X11Framebuffer> X11Framebuffer::Converting(SDL_Window* window, std::string* reason) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    *reason = "not an X11 window";
    return nullptr;
  }
  ::Display* display = info.info.x11.display;
  const ::Window xwindow = info.info.x11.window;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, xwindow, &attributes) || attributes.width <= 0 || attributes.height <= 0) {
    *reason = "the window has no size";
    return nullptr;
  }
  std::unique_ptr<X11PixelFormat> format = X11PixelFormat::For(display, xwindow, attributes);
  if (!format) {
    *reason = "no room for eight colours in the colormap of a screen of depth " + std::to_string(attributes.depth);
    return nullptr;
  }
  XImage* image =
      XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, 0, nullptr,
                   static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height), 32, 0);
  if (!image) {
    *reason = "no image of depth " + std::to_string(attributes.depth);
    return nullptr;
  }
  // Freed with the image (XDestroyImage).
  image->data =
      static_cast<char*>(std::calloc(static_cast<size_t>(image->bytes_per_line), static_cast<size_t>(image->height)));
  if (!image->data) {
    XDestroyImage(image);
    *reason = "out of memory";
    return nullptr;
  }
  GC gc = XCreateGC(display, xwindow, 0, nullptr);
  auto framebuffer = std::unique_ptr<X11Framebuffer>(new X11Framebuffer(display, xwindow, gc, image, {}));
  framebuffer->format_ = std::move(format);
  framebuffer->own_.assign(static_cast<size_t>(image->width) * image->height, 0);
  return framebuffer;
}

X11Framebuffer::~X11Framebuffer() {
  if (format_) {
    XFreeGC(display_, gc_);
    XFlush(display_);
    XDestroyImage(image_);
    return;
  }
  // After the puts in the request stream, so the server has read them.
  XShmDetach(display_, &segment_);
  XFreeGC(display_, gc_);
  XFlush(display_);
  Release(image_, segment_);
}

void X11Framebuffer::Attach(TForm& form, double scale) {
  for (int y = 0; y < image_->height; ++y)
    std::fill_n(Pixels() + static_cast<size_t>(y) * PixelsPerRow(), image_->width, form.Color);
  AdoptFramebuffer(form, Pixels(), image_->width, image_->height, PixelsPerRow(), scale);
}

bool X11Framebuffer::Present(const TBitmap&, const DamageList& damage) {
  SDL_Rect rects[DamageList::Capacity];
  const int n = RectsOf(damage, rects);
  // Sent with the turn's other requests, before the loop sleeps.
  Put(rects, n);
  return n > 0;
}

bool X11Framebuffer::Repaint() {
  Put();
  return true;
}

void X11Framebuffer::Put(const SDL_Rect* rects, int count) {
  for (int i = 0; i < count; ++i) {
    const int left = std::max(rects[i].x, 0), top = std::max(rects[i].y, 0);
    const int right = std::min(rects[i].x + rects[i].w, image_->width);
    const int bottom = std::min(rects[i].y + rects[i].h, image_->height);
    if (right <= left || bottom <= top) continue;
    if (format_) {
      // Converted as it is shown; the plain request carries the pixels.
      format_->Convert(own_.data(), image_->width, image_, left, top, right, bottom);
      XPutImage(display_, window_, gc_, image_, left, top, left, top, static_cast<unsigned>(right - left),
                static_cast<unsigned>(bottom - top));
      continue;
    }
    XShmPutImage(display_, window_, gc_, image_, left, top, left, top, static_cast<unsigned>(right - left),
                 static_cast<unsigned>(bottom - top), False);
  }
}

void X11Framebuffer::Put() {
  const SDL_Rect whole{0, 0, image_->width, image_->height};
  Put(&whole, 1);
}

}  // namespace kvelo
