// A window that another client owns and holds button events on, as
// xscreensaver does with the window it gives a hack. Prints the window's id
// and keeps it until killed.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "foreign_window: no display\n");
    return 1;
  }
  const int width = argc > 1 ? std::atoi(argv[1]) : 640;
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0,
                                            BlackPixel(display, DefaultScreen(display)));
  XSelectInput(display, window, ButtonPressMask | ButtonReleaseMask | KeyPressMask);
  XMapWindow(display, window);
  XSync(display, False);
  std::printf("0x%lx\n", window);
  std::fflush(stdout);
  for (;;) {
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
    }
    usleep(20000);
  }
}
