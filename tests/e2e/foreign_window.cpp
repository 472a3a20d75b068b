// A window that another client owns and holds button events on, as
// xscreensaver does with the window it gives a hack. Prints the window's id
// and keeps it until killed; on SIGUSR1 it destroys the window (as
// xscreensaver-settings does with its preview when it switches hacks) and
// stays connected.
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t destroy_asked = 0;

void OnDestroyAsked(int) { destroy_asked = 1; }

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "foreign_window: no display\n");
    return 1;
  }
  std::signal(SIGUSR1, OnDestroyAsked);
  const int width = argc > 1 ? std::atoi(argv[1]) : 640;
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  const int x = argc > 3 ? std::atoi(argv[3]) : 0;
  Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, 0, width, height, 0, 0,
                                      BlackPixel(display, DefaultScreen(display)));
  XSelectInput(display, window, ButtonPressMask | ButtonReleaseMask | KeyPressMask);
  XMapWindow(display, window);
  XSync(display, False);
  std::printf("0x%lx\n", window);
  std::fflush(stdout);
  for (;;) {
    if (destroy_asked && window != 0) {
      XDestroyWindow(display, window);
      XSync(display, False);
      window = 0;
      std::printf("destroyed\n");
      std::fflush(stdout);
    }
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
    }
    usleep(20000);
  }
}
