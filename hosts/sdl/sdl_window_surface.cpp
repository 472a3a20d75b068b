/*
 * Gives a form 32-bit pixels to draw into and brings the changed parts to an SDL window.
 * AttachSdlWindowSurface picks the route: the form draws straight into the window surface, or into
 * a separate one that Present first copies or shrinks across. The form holds a bare pointer to
 * those pixels, so a resized window must be attached again. Present and Repaint return false,
 * telling the caller there is nothing to flush.
 */
#include "hosts/sdl/sdl_window_surface.h"

#include "platform/shrink.h"

namespace kvelo {

bool SdlWindowSurface::Present(const TBitmap&, const DamageList& damage) {
  SDL_Rect rects[DamageList::Capacity];
  const int n = RectsOf(damage, rects);
  if (n > 0) SDL_UpdateWindowSurfaceRects(window_, rects, n);
  return false;
}

bool SdlWindowSurface::Repaint() {
  SDL_UpdateWindowSurface(window_);
  return false;
}

bool SdlOwnFramebuffer::Present(const TBitmap& surface, const DamageList& damage) {
  // Asked for on each call, because SDL replaces the surface when the window is resized.
  SDL_Surface* window_surface = SDL_GetWindowSurface(window_);
  if (!window_surface) return false;
  SDL_Rect rects[DamageList::Capacity];
  int n = 0;
  for (int i = 0; i < damage.Count(); ++i) {
    const TRect& r = damage[i];
    SDL_Rect shown{r.Left, r.Top, r.Width(), r.Height()};
    if (shrink_ > 1) {
      // The window shows the mean of each k x k block of the logical screen.
      if (window_surface->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(window_surface)) {
        const TRect written = ShrinkInto(surface, shrink_, r, static_cast<uint32_t*>(window_surface->pixels),
                                         window_surface->w, window_surface->h, window_surface->pitch / 4);
        shown = {written.Left, written.Top, written.Width(), written.Height()};
      } else {
        // SDL scales only whole surfaces well: the whole window, once.
        shown = {0, 0, window_surface->w, window_surface->h};
        SDL_BlitScaled(own_, nullptr, window_surface, &shown);
        // This one rectangle replaces those gathered so far, and the remaining damage is already
        // covered.
        rects[0] = shown;
        n = 1;
        break;
      }
    } else {
      // SDL writes the clipped rectangle back into its target, so a copy keeps `shown` intact.
      SDL_Rect target = shown;
      SDL_BlitSurface(own_, &shown, window_surface, &target);
    }
    if (shown.w > 0 && shown.h > 0) rects[n++] = shown;
  }
  if (n > 0) SDL_UpdateWindowSurfaceRects(window_, rects, n);
  return false;
}

bool SdlOwnFramebuffer::Repaint() {
  SDL_UpdateWindowSurface(window_);
  return false;
}

AttachedOutput AttachSdlWindowSurface(SDL_Window* window, TForm* form, const ScreenLayout& layout) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return {nullptr, form ? "cannot draw on its window" : nullptr};
  if (!form) {
    SDL_FillRect(surface, nullptr, 0);
    return {std::make_unique<SdlWindowSurface>(window)};
  }
  const bool same_layout = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000 &&
                           surface->format->Gmask == 0xFF00 && surface->format->Bmask == 0xFF;
  SDL_Surface* own = nullptr;
  if (!same_layout || layout.Shrink > 1) {
    const int own_width = layout.Shrink > 1 ? layout.LogicalWidth : surface->w;
    const int own_height = layout.Shrink > 1 ? layout.LogicalHeight : surface->h;
    own = SDL_CreateRGBSurfaceWithFormat(0, own_width, own_height, 32, SDL_PIXELFORMAT_RGB888);
    // The form lets go of its old pixels, which the caller freed with the previous output.
    if (!own) {
      form->Surface = TBitmap();
      return {};
    }
  }
  // The window's format may differ, so the colour is split and mapped: 0x336699 gives 0x33, 0x66,
  // 0x99. `own` takes it unchanged.
  SDL_FillRect(surface, nullptr,
               SDL_MapRGB(surface->format, (form->Color >> 16) & 255, (form->Color >> 8) & 255, form->Color & 255));
  if (own) SDL_FillRect(own, nullptr, form->Color);
  SDL_Surface* framebuffer = own ? own : surface;
  // Pitch counts bytes, the form counts pixels: 4096 bytes are 1024 pixels.
  AdoptFramebuffer(*form, static_cast<uint32_t*>(framebuffer->pixels), framebuffer->w, framebuffer->h,
                   framebuffer->pitch / 4, layout.Scale);
  if (own) return {std::make_unique<SdlOwnFramebuffer>(window, own, layout.Shrink)};
  return {std::make_unique<SdlWindowSurface>(window)};
}

}  // namespace kvelo
