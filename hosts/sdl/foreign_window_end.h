// The end of a foreign window (xscreensaver's): when its owner destroys it,
// the hack ends quietly with 0. Its DestroyNotify says so, and so does any
// X error about it, which Xlib would otherwise print before it exits 1;
// errors arrive first when a drawing request was already on its way.
#pragma once
#include <X11/Xlib.h>

namespace kvelo {

// Puts the error handler in place: before SDL opens the display, so that
// SDL's own handler, which it installs then and takes away when it closes
// it, passes errors on to this one. Errors about anything but the watched
// window go to Xlib's default handler as before.
void InstallForeignWindowErrorHandler();
// From the moment the window is drawn into.
void WatchForeignWindow(::Window window);
// Notes a DestroyNotify of the watched window.
void NoteForeignWindowEvent(const XEvent& event);
bool ForeignWindowGone();

}  // namespace kvelo
