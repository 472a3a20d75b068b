// The X server asked directly, on a connection of its own that is closed
// again before SDL opens its own.
#include "hosts/sdl/x_checks.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "hosts/sdl/x_error_trap.h"

namespace kvelo {

XWindowCheck CheckXWindow(unsigned long id) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return XWindowCheck::NoDisplay;
  Status found = 0;
  {
    // The failure is known from the request's own status.
    XErrorTrap trap(display);
    XWindowAttributes attributes;
    found = XGetWindowAttributes(display, id, &attributes);
  }
  XCloseDisplay(display);
  return found ? XWindowCheck::Exists : XWindowCheck::NoSuchWindow;
}

bool XDisplayUnreachable() {
  if (!std::getenv("DISPLAY")) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return true;
  XCloseDisplay(display);
  return false;
}

std::string XColourIndexVisualId() {
  if (!std::getenv("DISPLAY")) return {};
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  const Visual* visual = DefaultVisual(display, DefaultScreen(display));
  std::string id;
  if (visual->c_class != TrueColor && visual->c_class != DirectColor) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", XVisualIDFromVisual(const_cast<Visual*>(visual)));
    id = text;
  }
  XCloseDisplay(display);
  return id;
}

std::string XDisplayText() { return XDisplayName(nullptr); }

}  // namespace kvelo
