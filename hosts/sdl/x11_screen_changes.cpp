#include "hosts/sdl/x11_screen_changes.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

namespace kvelo {

void X11ScreenWatch::Start(Display* display) {
  if (!display) return;
  display_ = display;
  root_ = DefaultRootWindow(display);
  // The root's event mask is per client: SDL's own selection stays.
  XWindowAttributes attributes{};
  const long had = XGetWindowAttributes(display, root_, &attributes) ? attributes.your_event_mask : 0;
  XSelectInput(display, root_, had | StructureNotifyMask);
  int error_base = 0;
  if (XRRQueryExtension(display, &randr_event_base_, &error_base)) {
    // SDL asks for output changes on the root itself; this keeps them.
    XRRSelectInput(display, root_, RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
  } else {
    randr_event_base_ = -1;
  }
  XFlush(display);
}

bool X11ScreenWatch::IsScreenChange(const XEvent& event) const {
  if (!display_) return false;
  if (event.type == ConfigureNotify && event.xconfigure.window == root_) return true;
  if (randr_event_base_ < 0) return false;
  return event.type == randr_event_base_ + RRScreenChangeNotify || event.type == randr_event_base_ + RRNotify;
}

void AskForFullScreenState(Display* display, ::Window window) {
  if (!display || !window) return;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  Atom full_screen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, window, state, XA_ATOM, 32, PropModeAppend, reinterpret_cast<unsigned char*>(&full_screen),
                  1);
}

}  // namespace kvelo
