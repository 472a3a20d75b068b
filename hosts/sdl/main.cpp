// kvelo: the saver on a Linux desktop. Its command line is the saver's own:
// "/s" (and its five other forms) runs the saver, anything else opens the
// settings dialog ("--help" and "--version" answer on stdout; an option it
// does not know is refused). Started by xscreensaver (XSCREENSAVER_WINDOW in
// the environment, or -root, --root, -window-id ID) it draws into that window
// and leaves input and ending to xscreensaver; with -window it shows the
// saver in a window of its own, which closing ends.
#include <SDL.h>
#include <X11/Xlib.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "hosts/sdl/help_and_version.h"
#include "hosts/sdl/end_signals.h"
#include "hosts/sdl/foreign_window_end.h"
#include "hosts/sdl/hosting.h"
#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/session_bus.h"
#include "hosts/sdl/wayland_surface.h"
#include "hosts/sdl/x_checks.h"
#include "platform/desktop_run_time.h"
#include "platform/single_instance.h"
#include "saver/start_up.h"

namespace {

// DISPLAY as a message names it.
std::string DisplayForMessage() {
  const std::string name = kvelo::XDisplayText();
  return name.empty() ? "(DISPLAY is not set)" : name;
}

// The root window of the default screen, for -root.
unsigned long RootWindowId() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  const unsigned long root = DefaultRootWindow(display);
  XCloseDisplay(display);
  return root;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1)
    if (const std::optional<int> code = kvelo::AnswerHelpOrVersion(argv[1])) return *code;
  kvelo::InstallEndSignals();
  // The date block shows the date in the user's own short format.
  std::setlocale(LC_TIME, "");
  const kvelo::Hosting hosting =
      kvelo::FindHosting(std::vector<std::string>(argv + 1, argv + argc), std::getenv("XSCREENSAVER_WINDOW"));
  // A bad window id must not become a full-screen saver that no input ends,
  // nor the settings dialog, nor an Xlib error dump.
  if (!hosting.Error.empty()) {
    std::fprintf(stderr, "%s\n", hosting.Error.c_str());
    return 2;
  }
  if (hosting.Window != 0) {
    switch (kvelo::CheckXWindow(hosting.Window)) {
      case kvelo::XWindowCheck::Exists: break;
      case kvelo::XWindowCheck::NoDisplay:
        std::fprintf(stderr, "kvelo: cannot open display %s\n", DisplayForMessage().c_str());
        return 1;
      case kvelo::XWindowCheck::NoSuchWindow:
        std::fprintf(stderr, "kvelo: %s 0x%lx names no window on display %s\n", hosting.WindowSource.c_str(),
                     hosting.Window, DisplayForMessage().c_str());
        return 2;
    }
  }

  const kvelo::SystemClock clock;
  const kvelo::RunTime run_time = kvelo::DesktopRunTime(hosting.SaverArguments, clock);

  // The plain window surface: SDL's default GL-backed one costs a whole core
  // under a software X server.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  kvelo::KeepSessionBusFromAutolaunching();
  // On a screen of colour indices, the default visual, whose colormap is the
  // one on show (the colours are converted to it, X11Framebuffer::Converting).
  if (const std::string visual = kvelo::XColourIndexVisualId(); !visual.empty())
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, visual.c_str());
  // SIGTERM and SIGINT are ours (InstallEndSignals).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Under xscreensaver, SDL's own screensaver inhibition would unblank it.
  if (hosting.Embedded) SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Xscreensaver's window may go away at any time, and our own ones with a
  // request for them on its way.
  kvelo::InstallForeignWindowErrorHandler();
  // Without a window system SDL would fall back to drawing off screen, and
  // a saver nobody sees is no saver: say so and stop.
  const bool have_display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
  if (!have_display || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    if (have_display && kvelo::XDisplayUnreachable())
      std::fprintf(stderr, "kvelo: cannot open display %s\n", DisplayForMessage().c_str());
    else
      std::fprintf(stderr, "kvelo: no display to run on (%s)\n",
                   have_display ? SDL_GetError() : "neither DISPLAY nor WAYLAND_DISPLAY is set");
    return 1;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    if (kvelo::XDisplayUnreachable())
      std::fprintf(stderr, "kvelo: cannot open display %s\n", DisplayForMessage().c_str());
    else
      std::fprintf(stderr, "kvelo: no display to run on (only the %s video driver is available)\n",
                   driver ? driver : "null");
    SDL_Quit();
    return 1;
  }

  kvelo::AllowWindowSurfaceOnWayland();

  unsigned long window = hosting.Window;
  if (hosting.Root && window == 0) window = RootWindowId();

  // xscreensaver starts one process per monitor at once: no guard there.
  std::optional<kvelo::SingleInstanceLock> lock(std::in_place);
  const bool another = !hosting.Embedded && !lock->Acquire("kvelo");

  int code = 0;
  {
    kvelo::SdlHost host(window);
    if (hosting.OwnWindow) host.ShowSaverInOwnWindow();
    code = kvelo::RunKvelo(host, run_time, another,
                           hosting.Embedded ? kvelo::SaverHosting::Embedded : kvelo::SaverHosting::Standalone);
    // A saver that could not be shown has said why; it must not look done.
    if (host.CouldNotShow()) code = 1;
  }
  SDL_Quit();
  // Released by hand, not left to the process's end: a verse file reader
  // stuck in a mount that does not answer keeps the process's files open
  // until the system ends it, and the next start must not wait for that.
  lock.reset();
  // Ended by a signal: die of it, as the daemon that sent it expects.
  kvelo::DieOfEndSignal();
  return code;
}
