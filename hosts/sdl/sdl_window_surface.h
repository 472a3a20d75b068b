// SDL's window surface as a window's output. 0x00RRGGBB pixels are what
// every bitmap holds; X11 and Wayland surfaces are in that layout at 24 and
// 32 bits of depth, so the form draws into the window surface itself
// (SdlWindowSurface). Any other depth, and a logical screen larger than its
// window, get a framebuffer of their own, shown where it changed: copied,
// or as the mean of each k x k block (SdlOwnFramebuffer).
#pragma once
#include <SDL.h>

#include "hosts/sdl/screen_output.h"

namespace kvelo {

class SdlWindowSurface final : public ScreenOutput {
 public:
  explicit SdlWindowSurface(SDL_Window* window) : window_(window) {}
  bool Present(const TBitmap& surface, const DamageList& damage) override;
  bool Repaint() override;

 private:
  SDL_Window* window_;
};

class SdlOwnFramebuffer final : public ScreenOutput {
 public:
  // `own`, freed with it, holds the logical screen, `shrink` times the
  // window's size across and down.
  SdlOwnFramebuffer(SDL_Window* window, SDL_Surface* own, int shrink) : window_(window), own_(own), shrink_(shrink) {}
  ~SdlOwnFramebuffer() override { SDL_FreeSurface(own_); }
  SdlOwnFramebuffer(const SdlOwnFramebuffer&) = delete;
  SdlOwnFramebuffer& operator=(const SdlOwnFramebuffer&) = delete;

  bool Present(const TBitmap& surface, const DamageList& damage) override;
  bool Repaint() override;

 private:
  SDL_Window* window_;
  SDL_Surface* own_;
  int shrink_;
};

// The output on SDL's window surface, as AttachScreenOutput gives it.
AttachedOutput AttachSdlWindowSurface(SDL_Window* window, TForm* form, const ScreenLayout& layout);

}  // namespace kvelo
