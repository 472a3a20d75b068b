// Xlib's error handler is one for the whole process, so what it knows lives
// here for the whole process too.
#include "hosts/sdl/foreign_window_end.h"

namespace kvelo {
namespace {

::Window watched = 0;
bool gone = false;
XErrorHandler earlier_handler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  // Once the window is gone, whatever still went out for it fails.
  if (gone || (watched != 0 && error->resourceid == watched)) {
    gone = true;
    return 0;
  }
  if (watched == 0 && error->error_code == BadWindow) return 0;
  // A request about no window at all: SDL asks where a foreign window lies
  // against its parent, and the root window, drawn into as xscreensaver's
  // hack, has none. Its resize would otherwise end the saver.
  if (error->error_code == BadWindow && error->resourceid == 0) return 0;
  return earlier_handler ? earlier_handler(display, error) : 0;
}

}  // namespace

void InstallForeignWindowErrorHandler() {
  const XErrorHandler previous = XSetErrorHandler(OnXError);
  if (previous != OnXError) earlier_handler = previous;
}

void WatchForeignWindow(::Window window) { watched = window; }

void NoteForeignWindowEvent(const XEvent& event) {
  if (event.type == DestroyNotify && watched != 0 && event.xdestroywindow.window == watched) gone = true;
}

bool ForeignWindowGone() { return gone; }

}  // namespace kvelo
