#include "hosts/win32/win32_host.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <string>

#include <cstdio>
#include <cstdlib>

#include "hosts/win32/monitors.h"
#include "platform/cursor_jiggle.h"
#include "platform/message_loop_turn.h"
#include "platform/shrink.h"
#include "platform/win32/top_down_dib.h"
#include "platform/win32/wide_text.h"

namespace kvelo {
namespace {

constexpr wchar_t kWindowClass[] = L"KveloForm";

// The codes the forms tell apart are Windows' own; every other key is one.
uint16_t VirtualKeyOf(WPARAM key) {
  switch (key) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_ESCAPE:
    case VK_SPACE:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return static_cast<uint16_t>(key);
    default: break;
  }
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<uint16_t>(key);
  return VK_OTHER;
}

TShiftState KeyboardShift() {
  TShiftState s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

TShiftState MouseShift(WPARAM flags) {
  TShiftState s = 0;
  if (flags & MK_SHIFT) s |= ssShift;
  if (flags & MK_CONTROL) s |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  if (flags & MK_LBUTTON) s |= ssLeft;
  if (flags & MK_RBUTTON) s |= ssRight;
  if (flags & MK_MBUTTON) s |= ssMiddle;
  return s;
}

TMouseButton ExtraButtonOf(WPARAM wparam) {
  return GET_XBUTTON_WPARAM(wparam) == XBUTTON2 ? TMouseButton::mbExtra2 : TMouseButton::mbExtra1;
}

struct WindowStyle {
  DWORD Style = WS_POPUP;
  DWORD ExStyle = 0;
};

WindowStyle StyleOf(const TForm& form) {
  WindowStyle s;
  switch (form.BorderStyle) {
    case TBorderStyle::bsNone: s.Style = WS_POPUP; break;
    case TBorderStyle::bsSingle: s.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX; break;
    case TBorderStyle::bsDialog:
      s.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
      s.ExStyle = WS_EX_DLGMODALFRAME;
      break;
  }
  s.ExStyle |= WS_EX_APPWINDOW;
  if (form.FormStyle == TFormStyle::fsStayOnTop) s.ExStyle |= WS_EX_TOPMOST;
  return s;
}

// The DPI of the monitor a window is on, or of the screen for no window.
// GetDpiForWindow is Windows 10's; older systems and wine without it give
// the screen's one DPI. 96 when the system names none.
int DpiOf(HWND hwnd) {
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpi_for_window = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (hwnd && dpi_for_window)
    if (const UINT dpi = dpi_for_window(hwnd); dpi > 0) return static_cast<int>(dpi);
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

// Wine's own export, absent from every Windows.
bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

Win32Host::Win32Host(HINSTANCE instance, HWND preview_parent) : instance_(instance), preview_parent_(preview_parent) {
  std::string warning;
  forced_scale_ = ForcedScale(std::getenv("KVELO_SCALE"), &warning);
  if (!warning.empty()) std::fputs(warning.c_str(), stderr);
  LARGE_INTEGER frequency;
  if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0) counter_frequency_ = frequency.QuadPart;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance_;
  wc.hIcon = LoadIconW(instance_, L"MAINICON");
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kWindowClass;
  window_class_ = RegisterClassExW(&wc);
}

Win32Host::~Win32Host() {
  for (auto& w : windows_) {
    ReleaseSurface(*w);
    if (w->hwnd) {
      w->destroying = true;
      DestroyWindow(w->hwnd);
    }
  }
  windows_.clear();
  if (window_class_) UnregisterClassW(kWindowClass, instance_);
}

Win32Host::Window* Win32Host::Find(TForm& form) {
  for (auto& w : windows_)
    if (w->form == &form && !w->cover) return w.get();
  return nullptr;
}

bool Win32Host::Routed(const Window& w) const {
  if (!w.form || w.preview || !w.form->Visible()) return false;  // the preview's input is the Control Panel's
  return !modal_ || w.form == modal_;                            // a modal dialog takes all input
}

HWND Win32Host::CreateFor(Window& w) {
  TForm& form = *w.form;
  const std::wstring caption = WideFromCp1250(form.Caption.View());
  if (w.preview) {
    RECT client{0, 0, 1, 1};
    GetClientRect(preview_parent_, &client);
    return CreateWindowExW(0, kWindowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                           client.right, client.bottom, preview_parent_, nullptr, instance_, &w);
  }
  if (w.saver) {
    // The primary monitor; ShowForm covers the others.
    const RECT primary = DesktopMonitors().front();
    return CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kWindowClass, caption.c_str(), WS_POPUP, primary.left,
                           primary.top, primary.right - primary.left, primary.bottom - primary.top, nullptr, nullptr,
                           instance_, &w);
  }
  const WindowStyle style = StyleOf(form);
  int width = form.Width, height = form.Height;  // the outer size
  if (width <= 0 || height <= 0) {
    RECT r{0, 0, std::max(form.ClientWidth(), 1), std::max(form.ClientHeight(), 1)};
    AdjustWindowRectEx(&r, style.Style, FALSE, style.ExStyle);
    width = r.right - r.left;
    height = r.bottom - r.top;
  }
  // A message box over the settings dialog is the dialog's; the dialog is
  // the window's that asked for it ("/c:NNNN"), if any.
  HWND owner = dialog_owner_;
  if (Window* over = modal_ ? Find(*modal_) : nullptr; over && over->hwnd) owner = over->hwnd;
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
  if (form.Position == TPosition::poScreenCenter) {
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT around = work;
    if (owner && owner == dialog_owner_) {
      // In the middle of the asking window, inside the work area of its monitor.
      MONITORINFO monitor{};
      monitor.cbSize = sizeof monitor;
      if (GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) work = monitor.rcWork;
      GetWindowRect(owner, &around);
    }
    x = around.left + (around.right - around.left - width) / 2;
    y = around.top + (around.bottom - around.top - height) / 2;
    x = std::max(std::min(x, static_cast<int>(work.right) - width), static_cast<int>(work.left));
    y = std::max(std::min(y, static_cast<int>(work.bottom) - height), static_cast<int>(work.top));
  }
  // An owned window has no button of its own on the taskbar.
  DWORD ex_style = style.ExStyle;
  if (owner) ex_style &= ~static_cast<DWORD>(WS_EX_APPWINDOW);
  return CreateWindowExW(ex_style, kWindowClass, caption.c_str(), style.Style, x, y, width, height, owner, nullptr,
                         instance_, &w);
}

bool Win32Host::AttachSurface(Window& w, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  uint32_t* bits = nullptr;
  w.memory = CreateCompatibleDC(nullptr);
  w.dib = w.memory ? CreateTopDownDib(w.memory, width, height, &bits) : nullptr;
  if (!w.dib) {
    ReleaseSurface(w);
    return false;
  }
  w.old_bitmap = SelectObject(w.memory, w.dib);
  w.bits = bits;
  w.bits_width = width;
  w.bits_height = height;
  TForm& form = *w.form;
  const TColor color = form.Color & 0xFFFFFF;
  std::fill_n(w.bits, static_cast<size_t>(width) * height, color);
  // The saver gets its logical screen at its monitor's scale; the preview,
  // too small for the block, a logical screen k times its size and its own
  // aspect, shown shrunk. A dialog is drawn at 1:1.
  w.layout = w.saver || w.preview ? LayoutForWindow(width, height, DpiOf(w.hwnd) / 96.0, forced_scale_,
                                                    w.preview ? ScreenUse::GivenWindow : ScreenUse::FullScreen)
                                  : ScreenLayout{1, 1, width, height};
  if (w.layout.Shrink > 1) {
    form.Surface = TBitmap();
    form.Surface.SetSize(w.layout.LogicalWidth, w.layout.LogicalHeight);
    for (int y = 0; y < form.Surface.DeviceHeight(); ++y)
      std::fill_n(form.Surface.Row(y), form.Surface.DeviceWidth(), color);
  } else {
    form.Surface.Attach(w.bits, width, height, width, w.layout.Scale);
  }
  form.Surface.TrackDamage(&form.Damage);
  form.FormPaint();
  form.Damage.Clear();
  return true;
}

void Win32Host::ReleaseSurface(Window& w) {
  if (w.form) w.form->Surface = TBitmap();
  if (w.memory && w.old_bitmap) SelectObject(w.memory, w.old_bitmap);
  if (w.dib) DeleteObject(w.dib);
  if (w.memory) DeleteDC(w.memory);
  w.memory = nullptr;
  w.dib = nullptr;
  w.old_bitmap = nullptr;
  w.bits = nullptr;
}

void Win32Host::ShowForm(TForm& form) {
  if (Find(form)) {
    for (auto& w : windows_)
      if (w->form == &form && w->hwnd) ShowWindow(w->hwnd, w->cover ? SW_SHOWNOACTIVATE : SW_SHOW);
    return;
  }
  // A minimized form has no surface to show: in settings mode the saver
  // window only waits for its first tick.
  if (form.WindowState == TWindowState::wsMinimized) return;
  application_ = &form.Application;
  auto owned = std::make_unique<Window>();
  Window& w = *owned;
  w.host = this;
  w.form = &form;
  w.saver = form.WindowState == TWindowState::wsMaximized && !preview_parent_;
  w.preview = form.WindowState == TWindowState::wsMaximized && preview_parent_;
  windows_.push_back(std::move(owned));

  HWND hwnd = CreateFor(w);
  if (!hwnd) {
    form.Application.Terminate();
    return;
  }
  w.canvas = w.preview && RunningUnderWine() ? preview_parent_ : hwnd;
  RECT client{0, 0, 1, 1};
  GetClientRect(hwnd, &client);
  if (!AttachSurface(w, client.right, client.bottom)) {
    form.Application.Terminate();
    return;
  }
  if (w.saver) CoverOtherMonitors(form, DesktopMonitors());
  if (w.preview) {
    InvalidateRect(hwnd, nullptr, FALSE);
  } else {
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
  }
  if (w.saver && form.Cursor == TCursor::crNone) SetCursor(nullptr);
  UpdateWindow(hwnd);
}

void Win32Host::HideForm(TForm& form) {
  for (auto& w : windows_)
    if (w->form == &form && w->hwnd) ShowWindow(w->hwnd, SW_HIDE);
}

void Win32Host::DestroyForm(TForm& form) {
  RemoveCovers(form);
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    Window& w = **it;
    if (w.form != &form) continue;
    ReleaseSurface(w);
    if (w.hwnd) {
      w.destroying = true;
      DestroyWindow(w.hwnd);
    }
    windows_.erase(it);
    return;
  }
}

LRESULT CALLBACK Win32Host::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* w = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    w->hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(w));
  }
  auto* w = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!w || !w->form) return DefWindowProcW(hwnd, message, wparam, lparam);
  return w->host->Handle(*w, message, wparam, lparam);
}

LRESULT Win32Host::Handle(Window& w, UINT message, WPARAM wparam, LPARAM lparam) {
  TForm& form = *w.form;
  switch (message) {
    case WM_ERASEBKGND: return 1;  // the framebuffer covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w.hwnd, &ps);
      if (w.cover) FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      if (w.memory) {
        // The whole preview, since under wine what it covers is not ours.
        HDC target = !w.canvas || w.canvas == w.hwnd ? dc : GetDCEx(w.canvas, nullptr, DCX_CACHE);
        const RECT& r = ps.rcPaint;
        if (w.preview) {
          BitBlt(target, 0, 0, w.bits_width, w.bits_height, w.memory, 0, 0, SRCCOPY);
        } else {
          BitBlt(target, r.left, r.top, r.right - r.left, r.bottom - r.top, w.memory, r.left, r.top, SRCCOPY);
        }
        if (target != dc) ReleaseDC(w.canvas, target);
      }
      EndPaint(w.hwnd, &ps);
      return 0;
    }
    case WM_SETCURSOR:
      if (w.saver && form.Cursor == TCursor::crNone && LOWORD(lparam) == HTCLIENT) {
        SetCursor(nullptr);
        return TRUE;
      }
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (Routed(w)) form.FormKeyDown(VirtualKeyOf(wparam), KeyboardShift());
      // The saver has no system menu for Alt or F10 to open.
      if (w.saver) return 0;
      break;
    case WM_CHAR:
      if (Routed(w) && !IS_HIGH_SURROGATE(wparam) && !IS_LOW_SURROGATE(wparam)) {
        const wchar_t typed = static_cast<wchar_t>(wparam);
        const std::string cp1250 = Cp1250FromWide(std::wstring_view(&typed, 1));
        if (!cp1250.empty()) form.FormKeyPress(cp1250[0]);
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      if (!Routed(w)) break;
      const TMouseButton button = message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK   ? TMouseButton::mbRight
                                  : message == WM_MBUTTONDOWN || message == WM_MBUTTONDBLCLK ? TMouseButton::mbMiddle
                                                                                             : TMouseButton::mbLeft;
      if (!w.saver) SetCapture(w.hwnd);
      const TPoint at = MousePosition(w, lparam);
      form.FormMouseDown(button, MouseShift(wparam), at.X, at.Y);
      return 0;
    }
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK: {
      // The side buttons (back, forward); Windows wants TRUE for them.
      if (!Routed(w)) break;
      if (!w.saver) SetCapture(w.hwnd);
      const TPoint at = MousePosition(w, lparam);
      form.FormMouseDown(ExtraButtonOf(wparam), MouseShift(wparam), at.X, at.Y);
      return TRUE;
    }
    case WM_XBUTTONUP: {
      if (GetCapture() == w.hwnd) ReleaseCapture();
      if (!Routed(w)) break;
      const TPoint at = MousePosition(w, lparam);
      form.FormMouseUp(ExtraButtonOf(wparam), MouseShift(wparam), at.X, at.Y);
      return TRUE;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // Positive: away from the user, or to the right.
      if (!Routed(w)) break;
      form.FormMouseWheel(message == WM_MOUSEWHEEL ? TWheelAxis::Vertical : TWheelAxis::Horizontal,
                          GET_WHEEL_DELTA_WPARAM(wparam), MouseShift(GET_KEYSTATE_WPARAM(wparam)));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      if (GetCapture() == w.hwnd) ReleaseCapture();
      if (!Routed(w)) break;
      const TMouseButton button = message == WM_RBUTTONUP   ? TMouseButton::mbRight
                                  : message == WM_MBUTTONUP ? TMouseButton::mbMiddle
                                                            : TMouseButton::mbLeft;
      const TPoint at = MousePosition(w, lparam);
      form.FormMouseUp(button, MouseShift(wparam), at.X, at.Y);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (Routed(w)) {
        const TPoint at = MousePosition(w, lparam);
        form.FormMouseMove(MouseShift(wparam), at.X, at.Y);
      }
      return 0;
    case WM_DISPLAYCHANGE:
      // A monitor added, removed, moved or of another size; a saver that is
      // ending (hidden) stays as it is.
      if (w.saver && !w.cover && !w.destroying && form.Visible()) FollowDisplayChange(w);
      break;
    case WM_DPICHANGED:
      // The primary monitor's scale changed, or another became the primary.
      if (w.saver && !w.cover && !w.destroying && form.Visible()) {
        FollowDisplayChange(w);
        return 0;
      }
      break;
    case WM_ACTIVATEAPP:
      // Like every Windows saver, it ends when another program takes over;
      // but only once it has been the active one, since a start without the
      // foreground (from a console, say) is no reason to end.
      if (w.saver && wparam) activated_ = true;
      if (w.saver && !wparam && activated_ && form.Visible()) form.Close();
      return 0;
    case WM_SYSCOMMAND:
      // The system's own start of a screen saver, while this one runs.
      if (w.saver && (wparam & 0xFFF0) == SC_SCREENSAVE) return 0;
      break;
    case WM_CLOSE: form.Close(); return 0;
    case WM_DESTROY:
      if (!w.destroying) {
        // Destroyed from outside: the preview's window went away.
        w.hwnd = nullptr;
        if (application_) application_->Terminate();
      }
      return 0;
    default: break;
  }
  return DefWindowProcW(w.hwnd, message, wparam, lparam);
}

void Win32Host::Blit(Window& w, HDC dc, const TRect& rect) {
  const TBitmap& surface = w.form->Surface;
  if (w.layout.Shrink <= 1) {
    const TRect r = rect.Intersect({0, 0, surface.DeviceWidth(), surface.DeviceHeight()});
    if (!r.IsEmpty()) BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), w.memory, r.Left, r.Top, SRCCOPY);
    return;
  }
  // Each preview pixel is the mean of the logical pixels it covers; only the
  // preview pixels that the changed rectangle touches are made again.
  const TRect r = ShrinkInto(surface, w.layout.Shrink, rect, w.bits, w.bits_width, w.bits_height, w.bits_width);
  if (!r.IsEmpty()) BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), w.memory, r.Left, r.Top, SRCCOPY);
}

void Win32Host::Present(TForm& form) {
  Window* w = Find(form);
  if (!w || !w->hwnd || !w->memory || form.Damage.Count() == 0) {
    form.Damage.Clear();
    return;
  }
  // DCX_CACHE alone: the preview window's own clipping of its children
  // would leave out exactly the area the saver fills.
  HDC dc = w->canvas == w->hwnd ? GetDC(w->hwnd) : GetDCEx(w->canvas, nullptr, DCX_CACHE);
  for (int i = 0; i < form.Damage.Count(); ++i) Blit(*w, dc, form.Damage[i]);
  ReleaseDC(w->canvas, dc);
  form.Damage.Clear();
}

void Win32Host::Pump(TApplication& application) {
  const int wait = SleepUntil(NextWake(application, WakeFor::FiringThatDraws), Milliseconds());
  MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(wait), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  // Moves that are pending in one drain become one.
  MergedMove<MSG> moves;
  MSG message;
  // A modal loop that has ended leaves the rest of the queue to the loop
  // outside it.
  auto open = [&] { return !application.Terminated() && !(modal_ && modal_->ModalResult != 0); };
  while (open() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      application.Terminate();
      break;
    }
    if (message.message == WM_MOUSEMOVE) {
      moves.Add(message);
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (const std::optional<MSG> move = moves.Take(); move && open()) DispatchMessageW(&*move);
  if (preview_parent_ && !IsWindow(preview_parent_)) application.Terminate();
  EndTurn(application);
}

void Win32Host::RunMessageLoop(TApplication& application) {
  application_ = &application;
  while (!application.Terminated()) Pump(application);
}

void Win32Host::RunModalLoop(TApplication& application, TForm& form) {
  application_ = &application;
  TForm* outer = modal_;
  modal_ = &form;
  // As Windows' own modal dialogs do, the owner that asked for the dialog
  // takes no input while it is open; it is enabled again before the dialog
  // goes, so that the activation returns to it.
  HWND disabled = !outer && dialog_owner_ && IsWindowEnabled(dialog_owner_) ? dialog_owner_ : nullptr;
  if (disabled) EnableWindow(disabled, FALSE);
  while (!application.Terminated() && form.ModalResult == 0) Pump(application);
  if (disabled) EnableWindow(disabled, TRUE);
  modal_ = outer;
}

void Win32Host::KeepDisplayAwake() {
  // The cursor is the system's own and local: a move of a pixel and back is
  // activity that costs nothing.
  JiggleCursor(
      [] {
        POINT p{0, 0};
        ::GetCursorPos(&p);
        return TPoint{static_cast<int>(p.x), static_cast<int>(p.y)};
      },
      [](TPoint p) { ::SetCursorPos(p.X, p.Y); });
}

TSize Win32Host::ScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

int Win32Host::ScreenPixelsPerInch() { return DpiOf(nullptr); }

int64_t Win32Host::Milliseconds() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart / (counter_frequency_ / 1000 > 0 ? counter_frequency_ / 1000 : 1);
}

}  // namespace kvelo
