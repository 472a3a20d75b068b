#include "hosts/sdl/x11_screen.h"

#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cstdlib>

#include "platform/screen_layout.h"

namespace kvelo {

std::vector<SDL_Rect> X11Monitors(Display* display) {
  std::vector<SDL_Rect> monitors;
  if (!display) return monitors;
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XRRQueryExtension(display, &event_base, &error_base) || !XRRQueryVersion(display, &major, &minor) ||
      major < 1 || (major == 1 && minor < 5))
    return monitors;
  int count = 0;
  XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
  if (!info) return monitors;
  for (int i = 0; i < count; ++i) {
    const SDL_Rect r{info[i].x, info[i].y, info[i].width, info[i].height};
    if (r.w <= 0 || r.h <= 0) continue;
    if (info[i].primary)
      monitors.insert(monitors.begin(), r);
    else
      monitors.push_back(r);
  }
  XRRFreeMonitors(info);
  // A screen split into monitors without outputs of their own still lists
  // its output's monitor, which holds them all: that one is not a display.
  const auto inside = [](const SDL_Rect& a, const SDL_Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  };
  std::vector<SDL_Rect> displays;
  for (size_t i = 0; i < monitors.size(); ++i) {
    bool holds_another = false;
    for (size_t j = 0; j < monitors.size(); ++j)
      if (j != i && inside(monitors[j], monitors[i]) && !inside(monitors[i], monitors[j])) holds_another = true;
    if (!holds_another) displays.push_back(monitors[i]);
  }
  return displays;
}

double X11ScaleFactor(Display* display) {
  double factor = GdkScaleFactor(std::getenv("GDK_SCALE"));
  if (display)
    if (const char* resources = XResourceManagerString(display)) factor = std::max(factor, XftDpiFactor(resources));
  return factor;
}

}  // namespace kvelo
