// A stand-in for the Control Panel's preview monitor (and for its page that
// asks for the settings), for the wine tests: a white window, 320 x 240 at
// the screen's corner unless told, whose handle it prints in decimal; it
// destroys the window after the given seconds and lingers a moment more, so
// that the saver must notice the window, not the process.
//   preview_host [SECONDS [X Y WIDTH HEIGHT]]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) {
    KillTimer(hwnd, 1);
    DestroyWindow(hwnd);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 8;
  int place[4] = {0, 0, 320, 240};
  if (argc > 5)
    for (int i = 0; i < 4; ++i) place[i] = std::atoi(argv[2 + i]);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = L"KveloPreviewHost";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"preview", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, place[0],
                              place[1], place[2], place[3], nullptr, nullptr, instance, nullptr);
  if (!hwnd) return 1;
  std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)));
  std::fflush(stdout);
  SetTimer(hwnd, 1, static_cast<UINT>(seconds * 1000), nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  Sleep(3000);
  return 0;
}
