// A colormap with no room left: takes every free cell of the default
// colormap (on a screen of colour indices) and holds them until killed, as
// a program with a palette of its own may. Prints "ready" once they are taken.
#include <X11/Xlib.h>

#include <cstdio>
#include <unistd.h>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "full_colormap: no display\n");
    return 1;
  }
  const Colormap colormap = DefaultColormap(display, DefaultScreen(display));
  unsigned long pixel = 0;
  int taken = 0;
  while (XAllocColorCells(display, colormap, False, nullptr, 0, &pixel, 1)) ++taken;
  XSync(display, False);
  std::printf("ready %d\n", taken);
  std::fflush(stdout);
  for (;;) pause();
}
