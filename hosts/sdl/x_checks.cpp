// The X server asked directly, on a connection of its own that is closed
// again before SDL opens its own.
#include "hosts/sdl/x_checks.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace kvelo {
namespace {

// Xlib's default handler prints the error and ends the program; the
// failure is known from the request's own status instead.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

XWindowCheck CheckXWindow(unsigned long id) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return XWindowCheck::NoDisplay;
  XSync(display, False);  // errors of earlier requests are not ours to hide
  const auto previous = XSetErrorHandler(IgnoreXError);
  XWindowAttributes attributes;
  const Status found = XGetWindowAttributes(display, id, &attributes);
  XSync(display, False);
  XSetErrorHandler(previous);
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
