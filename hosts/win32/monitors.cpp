// The host's header first: it brings <windows.h> only after the headers
// whose names the macros of <windows.h> would rename.
#include "hosts/win32/win32_host.h"
#include "hosts/win32/monitors.h"

#include <windowsx.h>

#include <memory>

namespace kvelo {
namespace {

// Runs once per monitor; data carries the caller's vector. Returning TRUE even when a monitor
// can't be queried keeps the enumeration going, so only that one is left out. Inserting the
// primary at the front gives the order callers rely on: found as B, primary, C, they end up
// primary, B, C.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  auto& monitors = *reinterpret_cast<std::vector<RECT>*>(data);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  if (info.dwFlags & MONITORINFOF_PRIMARY)
    monitors.insert(monitors.begin(), info.rcMonitor);
  else
    monitors.push_back(info.rcMonitor);
  return TRUE;
}

}  // namespace

std::vector<RECT> DesktopMonitors() {
  std::vector<RECT> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  if (monitors.empty()) monitors.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  return monitors;
}

// The Windows host's part in them: the covers and the following of a change.

void Win32Host::CoverOtherMonitors(TForm& form, const std::vector<RECT>& monitors) {
  // Starts at 1 because entry 0 is the primary, which the saver's own window fills.
  for (size_t i = 1; i < monitors.size(); ++i) {
    const RECT& r = monitors[i];
    auto owned = std::make_unique<Window>();
    Window& cover = *owned;
    cover.host = this;
    cover.form = &form;
    cover.saver = cover.cover = true;
    // Stored before creation, since WindowProc receives &cover while CreateWindowExW is still
    // running; the unique_ptr keeps that address valid when the vector grows.
    windows_.push_back(std::move(owned));
    HWND hwnd =
        CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, MAKEINTATOM(window_class_), L"", WS_POPUP,
                        r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance_, &cover);
    if (!hwnd) {
      windows_.pop_back();
      continue;
    }
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  }
}

void Win32Host::RemoveCovers(TForm& form) {
  for (auto it = windows_.begin(); it != windows_.end();) {
    Window& w = **it;
    if (!w.cover || w.form != &form) {
      ++it;
      continue;
    }
    if (w.hwnd) {
      // Without this mark, WM_DESTROY would be taken for an outside closing and end the
      // application.
      w.destroying = true;
      DestroyWindow(w.hwnd);
    }
    it = windows_.erase(it);
  }
}

void Win32Host::FollowDisplayChange(Window& w) {
  TForm& form = *w.form;
  const std::vector<RECT> monitors = DesktopMonitors();
  const RECT& primary = monitors.front();
  SetWindowPos(w.hwnd, HWND_TOPMOST, primary.left, primary.top, primary.right - primary.left,
               primary.bottom - primary.top, SWP_NOACTIVATE);
  // Erasing covers leaves w valid: it is no cover, and the vector holds pointers.
  RemoveCovers(form);
  CoverOtherMonitors(form, monitors);
  RECT client{0, 0, 1, 1};
  GetClientRect(w.hwnd, &client);
  // AttachSurface overwrites the memory DC and bitmap handles, so the old ones must be freed
  // first.
  ReleaseSurface(w);
  if (!AttachSurface(w, client.right, client.bottom)) {
    form.Application.Terminate();
    return;
  }
  form.FormResize();
  // AttachSurface clears the damage after painting, so the whole window is invalidated to get the
  // new picture shown.
  InvalidateRect(w.hwnd, nullptr, FALSE);
}

TPoint Win32Host::MousePosition(const Window& w, LPARAM lparam) const {
  POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  // On a cover whose left edge is at -1280, client x 100 becomes -1180, in line with the primary's
  // coordinates.
  if (w.cover) ClientToScreen(w.hwnd, &p);
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

}  // namespace kvelo
