// Following the X screen: a change of its size (xrandr -s, --fb) or of its
// monitors is told on the root window, as ConfigureNotify and as RandR's
// notifications; on SDL's own connection they arrive as system events. And
// the saver's window asks a window manager for the full-screen state, so
// that the manager keeps it over the whole monitor when the screen changes.
#pragma once
#include <X11/Xlib.h>

namespace kvelo {

class X11ScreenWatch {
 public:
  // Asks for the notifications of the default screen's root window on
  // `display`, keeping the events the connection already asked for there.
  void Start(Display* display);
  // Whether `event` says that the screen's size or its monitors changed.
  bool IsScreenChange(const XEvent& event) const;

 private:
  Display* display_ = nullptr;
  ::Window root_ = 0;
  int randr_event_base_ = -1;
};

// Sets _NET_WM_STATE_FULLSCREEN on a window that is not mapped yet, beside
// the states it has; a window manager reads it when the window is mapped.
// Without a window manager nothing reads it, and the window covers the
// monitor by its own geometry.
void AskForFullScreenState(Display* display, ::Window window);

}  // namespace kvelo
