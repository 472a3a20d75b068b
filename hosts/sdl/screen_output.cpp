#include "hosts/sdl/screen_output.h"

#include <string>
#include <utility>

#include "hosts/sdl/sdl_window_surface.h"
#include "hosts/sdl/x11_framebuffer.h"

namespace kvelo {
namespace {

// SDL has no surface for some screens (depth 30), and on a screen of colour
// indices (depth 8) its own palette is not the colormap on show.
bool SdlDrawsOn(SDL_Window* window) {
  const SDL_Surface* surface = SDL_GetWindowSurface(window);
  return surface && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format);
}

}  // namespace

int RectsOf(const DamageList& damage, SDL_Rect (&rects)[DamageList::Capacity]) {
  int n = 0;
  for (int i = 0; i < damage.Count(); ++i) {
    const TRect& r = damage[i];
    if (r.Width() > 0 && r.Height() > 0) rects[n++] = {r.Left, r.Top, r.Width(), r.Height()};
  }
  return n;
}

void AdoptFramebuffer(TForm& form, uint32_t* pixels, int width, int height, int pixels_per_row, double scale) {
  form.Surface.Attach(pixels, width, height, pixels_per_row, scale);
  form.Surface.TrackDamage(&form.Damage);
  form.Damage.Clear();
  form.FormPaint();
}

AttachedOutput AttachScreenOutput(SDL_Window* window, TForm* form, const ScreenLayout& layout, bool on_x11) {
  // The saver window's framebuffer is shared with the X server where it can
  // be; the other windows draw in their handlers, at any time.
  const bool saver = form && form->WindowState == TWindowState::wsMaximized;
  std::unique_ptr<X11Framebuffer> x11;
  if (saver && layout.Shrink == 1) x11 = X11Framebuffer::For(window);
  if (!x11 && form && on_x11 && !SdlDrawsOn(window)) {
    // The form draws in memory of its own, converted to the screen's format
    // as it is shown.
    const std::string sdl_reason = SDL_GetError();
    std::string reason;
    x11 = X11Framebuffer::Converting(window, &reason);
    if (!x11) {
      SDL_SetError("%s (%s)", reason.c_str(), sdl_reason.c_str());
      return {nullptr, "cannot draw on this screen"};
    }
  }
  if (x11) {
    x11->Attach(*form, layout.Scale);
    return {std::move(x11)};
  }
  return AttachSdlWindowSurface(window, form, layout);
}

}  // namespace kvelo
