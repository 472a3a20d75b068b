// Where a window's pixels go on their way to the screen: the X server's own
// image of the window (X11Framebuffer), SDL's window surface drawn into
// directly (SdlWindowSurface), or a framebuffer of the form's own copied or
// shrunk into that surface (SdlOwnFramebuffer).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/bitmap.h"
#include "platform/damage.h"
#include "platform/form.h"
#include "platform/screen_layout.h"

namespace kvelo {

class ScreenOutput {
 public:
  virtual ~ScreenOutput() = default;
  // Shows `surface` where `damage` says it changed. True when that left
  // requests in Xlib's buffer, which the loop flushes before it sleeps.
  virtual bool Present(const TBitmap& surface, const DamageList& damage) = 0;
  // Shows every pixel again: the window is new or was exposed. True as above.
  virtual bool Repaint() = 0;
};

struct AttachedOutput {
  std::unique_ptr<ScreenOutput> Output;  // null: the window has nothing to draw on
  // Then what could not be done, SDL_GetError() saying why, for the line
  // that ends the program; null when it goes on without (a cover with no
  // surface, no memory for a framebuffer of the form's own).
  const char* Failure = nullptr;
};

// The output for a window just made or resized, with the form (null for a
// black cover) drawing into its framebuffer from now on, filled with the
// form's colour and painted once; Repaint then shows it. Picked again on
// every resize: a window shrunk below 800 x 600 shows a larger logical
// screen, which the shared framebuffer cannot.
AttachedOutput AttachScreenOutput(SDL_Window* window, TForm* form, const ScreenLayout& layout, bool on_x11);

// The rectangles of `damage` that hold any pixel, as SDL's rectangles;
// returns how many.
int RectsOf(const DamageList& damage, SDL_Rect (&rects)[DamageList::Capacity]);

// The form draws into `pixels` from now on, painted once; what it painted
// is left for the caller to show.
void AdoptFramebuffer(TForm& form, uint32_t* pixels, int width, int height, int pixels_per_row, double scale);

}  // namespace kvelo
