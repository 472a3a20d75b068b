// Changes the screen's resolution as a user does in the display settings,
// for the wine test of a saver that follows it: Windows (and wine, on an X
// server with RandR) then tells every window with WM_DISPLAYCHANGE.
//   display_mode WIDTH HEIGHT    prints the result and the new screen size
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: display_mode WIDTH HEIGHT\n", stderr);
    return 2;
  }
  DEVMODEW mode{};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = static_cast<DWORD>(std::atoi(argv[1]));
  mode.dmPelsHeight = static_cast<DWORD>(std::atoi(argv[2]));
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  const LONG result = ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
  std::printf("%ld %dx%d\n", result, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  return result == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
}
