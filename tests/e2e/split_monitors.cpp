// One X screen split into monitors, as tiled displays and some multi-head
// set-ups report it: sets a primary monitor on the left half and a second one
// on the right half, and holds them (the server drops them with the client)
// until killed. Prints "ready" once they are set.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>
#include <unistd.h>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "split_monitors: no display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int height = DisplayHeight(display, DefaultScreen(display));
  const char* names[2] = {"kvelo-left", "kvelo-right"};
  for (int i = 0; i < 2; ++i) {
    XRRMonitorInfo* monitor = XRRAllocateMonitor(display, 0);
    monitor->name = XInternAtom(display, names[i], False);
    monitor->x = i * width / 2;
    monitor->y = 0;
    monitor->width = width / 2;
    monitor->height = height;
    monitor->mwidth = width / 2 * 254 / 960;  // about 96 dpi
    monitor->mheight = height * 254 / 960;
    monitor->primary = i == 0;
    XRRSetMonitor(display, root, monitor);
    XRRFreeMonitors(monitor);
  }
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) pause();
}
