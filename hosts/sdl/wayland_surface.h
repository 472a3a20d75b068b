// What a saver window needs on a Wayland compositor, which SDL gives only
// when asked: a full-screen request (a window there cannot place or size
// itself over the screen) and a window surface that SDL can show, which on
// Wayland is always a texture of a GL renderer.
#pragma once
#include <SDL.h>

namespace kvelo {

// True when SDL's video driver is Wayland's.
bool OnWayland();
// Lets SDL make the window surface of a Wayland window from a GL texture;
// on X11 the plain surface is kept (the GL one costs a whole core under a
// software X server). Called once SDL's video is up.
void AllowWindowSurfaceOnWayland();
// The flags the saver's full-screen window needs: on Wayland a full-screen
// request, and hidden until it has a surface to show (a compositor may not
// survive a full-screen window that goes away without ever showing
// anything); nothing on X11, where it is made at the display's bounds.
Uint32 FullScreenFlagsOnWayland();
// Shows a window made hidden by those flags, once it can be drawn on.
void ShowOnWaylandWhenDrawable(SDL_Window* window, bool drawable);
// A dialog keeps its size on Wayland: a tiling compositor floats a window
// whose least and largest sizes are its own, instead of stretching it.
void KeepSizeOnWayland(SDL_Window* window);

}  // namespace kvelo
