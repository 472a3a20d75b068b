// What the X server says about its screens: the monitors it reports (RandR
// monitors, which may split one screen in several) and the scale factor the
// desktop asks for (Xft.dpi, GDK_SCALE).
#pragma once
#include <SDL.h>
#include <X11/Xlib.h>

#include <vector>

namespace kvelo {

// The monitors, the primary one first; empty when the server has no RandR.
std::vector<SDL_Rect> X11Monitors(Display* display);
// The desktop's scale factor: Xft.dpi / 96 or GDK_SCALE, the larger; 0 when
// neither says.
double X11ScaleFactor(Display* display);

}  // namespace kvelo
