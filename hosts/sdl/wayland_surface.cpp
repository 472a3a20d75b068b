// SDL 2 makes no window surface on Wayland while its framebuffer
// acceleration hint is "0", which X11 needs: the window would be mapped
// with no buffer ever attached, and so never seen.
#include "hosts/sdl/wayland_surface.h"

#include <cstring>

namespace kvelo {

bool OnWayland() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "wayland") == 0;
}

void AllowWindowSurfaceOnWayland() {
  if (OnWayland()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
}

Uint32 FullScreenFlagsOnWayland() { return OnWayland() ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_HIDDEN : 0; }

void KeepSizeOnWayland(SDL_Window* window) {
  if (!OnWayland()) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_SetWindowMinimumSize(window, width, height);
  SDL_SetWindowMaximumSize(window, width, height);
}

void ShowOnWaylandWhenDrawable(SDL_Window* window, bool drawable) {
  if (drawable && OnWayland() && (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN)) SDL_ShowWindow(window);
}

}  // namespace kvelo
