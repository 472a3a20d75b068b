#include "hosts/sdl/x11_screen.h"

#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cstdlib>

#include "platform/screen_layout.h"

namespace kvelo {

namespace {

// The root window's size, asked for now: this connection may not have seen
// a change of it yet.
SDL_Rect ScreenBounds(Display* display) {
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height, &border, &depth)) return {};
  return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

// The RandR monitors, the primary one first, clipped to the screen: one made
// smaller than its outputs' modes (xrandr --fb) shows only what lies on it.
std::vector<SDL_Rect> RandrMonitors(Display* display, const SDL_Rect& screen) {
  std::vector<SDL_Rect> monitors;
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XRRQueryExtension(display, &event_base, &error_base) || !XRRQueryVersion(display, &major, &minor) || major < 1 ||
      (major == 1 && minor < 5))
    return monitors;
  int count = 0;
  XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
  if (!info) return monitors;
  for (int i = 0; i < count; ++i) {
    SDL_Rect r{info[i].x, info[i].y, info[i].width, info[i].height};
    if (screen.w > 0 && !SDL_IntersectRect(&r, &screen, &r)) continue;
    if (r.w <= 0 || r.h <= 0) continue;
    if (info[i].primary)
      monitors.insert(monitors.begin(), r);
    else
      monitors.push_back(r);
  }
  XRRFreeMonitors(info);
  return monitors;
}

}  // namespace

std::vector<SDL_Rect> X11Monitors(Display* display) {
  if (!display) return {};
  const SDL_Rect screen = ScreenBounds(display);
  const std::vector<SDL_Rect> monitors = RandrMonitors(display, screen);
  // A screen without monitors (no RandR 1.5, or none left on it) is one.
  if (monitors.empty()) return screen.w > 0 ? std::vector<SDL_Rect>{screen} : std::vector<SDL_Rect>{};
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
