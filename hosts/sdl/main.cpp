// kvelo: the saver on a Linux desktop. Its command line is the saver's own:
// "/s" (and its five other forms) runs the saver, anything else opens the
// settings dialog. Started by xscreensaver (XSCREENSAVER_WINDOW in the
// environment, or -root, --root, -window-id ID) it draws into that window
// and leaves input and ending to xscreensaver.
#include <SDL.h>
#include <X11/Xlib.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hosts/sdl/end_signals.h"
#include "hosts/sdl/foreign_window_end.h"
#include "hosts/sdl/sdl_host.h"
#include "platform/files.h"
#include "platform/single_instance.h"
#include "platform/user_config_directory.h"
#include "saver/start_up.h"

namespace {

// An X window id in hex ("0x1a00007") or decimal; 0 when it is neither.
unsigned long ParseWindowId(const char* text) {
  if (!text || !*text) return 0;
  char* end = nullptr;
  const unsigned long id = std::strtoul(text, &end, 0);
  return end && *end == '\0' ? id : 0;
}

struct Hosting {
  bool embedded = false;
  bool root = false;
  unsigned long window = 0;
};

Hosting FindHosting(int argc, char** argv) {
  Hosting h;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-root" || a == "--root") {
      h.embedded = h.root = true;
    } else if ((a == "-window-id" || a == "--window-id") && i + 1 < argc) {
      h.embedded = true;
      h.window = ParseWindowId(argv[++i]);
    }
  }
  if (const char* env = std::getenv("XSCREENSAVER_WINDOW")) {
    if (const unsigned long id = ParseWindowId(env)) {
      h.embedded = true;
      h.window = id;
    }
  }
  return h;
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
  kvelo::InstallEndSignals();
  // The date block shows the date in the user's own short format.
  std::setlocale(LC_TIME, "");
  const Hosting hosting = FindHosting(argc, argv);

  kvelo::RunTime run_time;
  kvelo::SystemClock clock;
  run_time.TodayClock = &clock;
  run_time.ProgramDirectory = kvelo::ExecutableDirectory();
  run_time.UserConfigDirectory = kvelo::UserConfigDirectory();
  // A big verse file or a slow disk must not hold up the screen and input.
  run_time.VerseFileReading = kvelo::FileReading::OnWorker;
  if (hosting.embedded) {
    run_time.Arguments = {"/s"};
  } else {
    for (int i = 1; i < argc; ++i) run_time.Arguments.emplace_back(argv[i]);
  }
  if (const char* seed = std::getenv("KVELO_SEED")) run_time.FixedSeed = static_cast<uint32_t>(std::strtoul(seed, nullptr, 10));

  // The plain window surface: SDL's default GL-backed one costs a whole core
  // under a software X server.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SIGTERM and SIGINT are ours (InstallEndSignals).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Under xscreensaver, SDL's own screensaver inhibition would unblank it;
  // and the window it gives may go away at any time.
  if (hosting.embedded) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    kvelo::InstallForeignWindowErrorHandler();
  }
  // Without a window system SDL would fall back to drawing off screen, and
  // a saver nobody sees is no saver: say so and stop.
  const bool have_display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
  if (!have_display || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "kvelo: no display to run on (%s)\n",
                 have_display ? SDL_GetError() : "neither DISPLAY nor WAYLAND_DISPLAY is set");
    return 1;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    std::fprintf(stderr, "kvelo: no display to run on (only the %s video driver is available)\n", driver ? driver : "null");
    SDL_Quit();
    return 1;
  }

  unsigned long window = hosting.window;
  if (hosting.root && window == 0) window = RootWindowId();

  // xscreensaver starts one process per monitor at once: no guard there.
  kvelo::SingleInstanceLock lock;
  const bool another = !hosting.embedded && !lock.Acquire("kvelo");

  int code = 0;
  {
    kvelo::SdlHost host(window);
    code = kvelo::RunKvelo(host, run_time, another,
                           hosting.embedded ? kvelo::SaverHosting::Embedded : kvelo::SaverHosting::Standalone);
  }
  SDL_Quit();
  // Ended by a signal: die of it, as the daemon that sent it expects.
  kvelo::DieOfEndSignal();
  return code;
}
