#include "hosts/sdl/sdl_host.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hosts/sdl/end_signals.h"
#include "hosts/sdl/foreign_window_end.h"
#include "hosts/sdl/screen_output.h"
#include "hosts/sdl/wayland_surface.h"
#include "hosts/sdl/x11_screen.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/message_loop_turn.h"
#include "platform/screen_covers.h"
#include "platform/window_frame.h"

namespace kvelo {
namespace {

uint16_t VirtualKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    default: break;
  }
  if (key >= 'a' && key <= 'z') return static_cast<uint16_t>(key - 'a' + 'A');
  if (key >= '0' && key <= '9') return static_cast<uint16_t>(key);
  return VK_OTHER;
}

TShiftState ShiftOf(Uint16 mod) {
  TShiftState s = 0;
  if (mod & KMOD_SHIFT) s |= ssShift;
  if (mod & KMOD_CTRL) s |= ssCtrl;
  if (mod & KMOD_ALT) s |= ssAlt;
  return s;
}

// X11's buttons 8 and 9 (back, forward) come as SDL's X1 and X2; 4 to 7
// come as wheel events.
TMouseButton ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_RIGHT: return TMouseButton::mbRight;
    case SDL_BUTTON_MIDDLE: return TMouseButton::mbMiddle;
    case SDL_BUTTON_X1: return TMouseButton::mbExtra1;
    case SDL_BUTTON_X2: return TMouseButton::mbExtra2;
    default: return TMouseButton::mbLeft;
  }
}

// Each wheel notch as Windows counts it, 120; a turn of both axes at once
// is one event for each.
void DeliverWheel(TForm& form, const SDL_MouseWheelEvent& wheel) {
  const int sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  const TShiftState shift = ShiftOf(SDL_GetModState());
  if (wheel.y != 0) form.FormMouseWheel(TWheelAxis::Vertical, sign * wheel.y * 120, shift);
  if (wheel.x != 0) form.FormMouseWheel(TWheelAxis::Horizontal, sign * wheel.x * 120, shift);
}

}  // namespace

SdlHost::SdlHost(unsigned long foreign_window) : foreign_window_(foreign_window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) x_query_ = XOpenDisplay(nullptr);
  if (x_query_ && foreign_window != 0) {
    for (int i = 0; i < ScreenCount(x_query_); ++i)
      if (RootWindow(x_query_, i) == foreign_window) foreign_use_ = ScreenUse::FullScreen;
  }
  system_factor_ = x_query_ ? X11ScaleFactor(x_query_) : GdkScaleFactor(std::getenv("GDK_SCALE"));
  std::string warning;
  forced_scale_ = ForcedScale(std::getenv("KVELO_SCALE"), &warning);
  if (!warning.empty()) std::fputs(warning.c_str(), stderr);
}

SdlHost::~SdlHost() {
  for (Window& w : windows_) {
    w.output.reset();
    if (w.window && !w.foreign) SDL_DestroyWindow(w.window);
  }
  if (x_query_) XCloseDisplay(x_query_);
}

std::vector<SDL_Rect> SdlHost::Displays() {
  // The X server's monitors where it reports them: one screen split into
  // several (tiled displays, xrandr --setmonitor) is several displays.
  std::vector<SDL_Rect> displays = X11Monitors(x_query_);
  if (!displays.empty()) return displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back(bounds);
  }
  if (displays.empty()) displays.push_back({0, 0, 640, 480});
  return displays;
}

SdlHost::Window* SdlHost::Find(Uint32 window_id) {
  for (Window& w : windows_)
    if (w.window && SDL_GetWindowID(w.window) == window_id) return &w;
  return nullptr;
}

SdlHost::Window* SdlHost::Find(TForm& form) {
  for (Window& w : windows_)
    if (w.form == &form) return &w;
  return nullptr;
}

void SdlHost::AttachSurface(Window& w) {
  w.output.reset();
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(w.window, &width, &height);
  // The saver's full-screen window gets its logical screen at the display's
  // scale, or shrunk into a small window; a dialog is drawn at 1:1.
  const bool saver = w.form && w.form->WindowState == TWindowState::wsMaximized;
  const ScreenUse use = w.foreign ? foreign_use_ : ScreenUse::FullScreen;
  w.layout =
      saver ? LayoutForWindow(width, height, system_factor_, forced_scale_, use) : ScreenLayout{1, 1, width, height};
  AttachedOutput attached = AttachScreenOutput(w.window, w.form, w.layout, x_display_ != nullptr);
  w.output = std::move(attached.Output);
  if (attached.Failure && w.form) GiveUpShowing(*w.form, attached.Failure);
  if (!w.output) return;
  requests_pending_ = w.output->Repaint() || requests_pending_;
  if (w.form) w.form->Damage.Clear();
}

void SdlHost::SelectForeignEvents(SDL_Window* window) {
  // The foreign window's owner already holds its button events, so SDL's own
  // selection failed as a whole; ask for what the saver needs ourselves.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  XSelectInput(display, info.info.x11.window, ExposureMask | StructureNotifyMask);
  XFlush(display);
  // Its DestroyNotify comes as a system event.
  WatchForeignWindow(info.info.x11.window);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

SDL_Window* SdlHost::CreateOwnSaverWindow(const TForm& form) {
  // At 1024 x 768 the saver is drawn 1:1; a smaller display gets a smaller
  // window, which shows the saver shrunk.
  const SDL_Rect bounds = Displays().front();
  const int width = std::min(1024, bounds.w), height = std::min(768, bounds.h);
  const std::string title = form.Caption.ToUtf8();
  return SDL_CreateWindow(title.empty() ? "Kvelo" : title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          width, height, SDL_WINDOW_RESIZABLE);
}

void SdlHost::CoverOtherDisplays(const std::vector<SDL_Rect>& displays) {
  // A mirrored or overlapping monitor is covered only where it reaches
  // beyond the saver's: a cover over the saver would black it out.
  const auto rect_of = [](const SDL_Rect& r) { return TRect{r.x, r.y, r.x + r.w, r.y + r.h}; };
  std::vector<TRect> monitors;
  for (size_t i = 1; i < displays.size(); ++i) monitors.push_back(rect_of(displays[i]));
  for (const TRect& area : CoversAround(rect_of(displays.front()), monitors)) {
    const SDL_Rect bounds{area.Left, area.Top, area.Width(), area.Height()};
    Window cover;
    cover.window = SDL_CreateWindow("", bounds.x, bounds.y, bounds.w, bounds.h,
                                    SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    if (!cover.window) continue;
    windows_.push_back(std::move(cover));
    AttachSurface(windows_.back());
  }
}

void SdlHost::FollowScreenChange() {
  Window* saver = nullptr;
  for (Window& w : windows_)
    if (w.form && w.form->WindowState == TWindowState::wsMaximized && !w.foreign) saver = &w;
  if (!saver) return;
  const std::vector<SDL_Rect> displays = Displays();
  const SDL_Rect bounds = displays.front();
  // Without a window manager nothing else moves it; with one, the manager
  // keeps a full-screen window over its monitor and this asks for the same.
  SDL_SetWindowPosition(saver->window, bounds.x, bounds.y);
  SDL_SetWindowSize(saver->window, bounds.w, bounds.h);
  SDL_Window* const saver_window = saver->window;
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (it->form) {
      ++it;
      continue;
    }
    it->output.reset();
    SDL_DestroyWindow(it->window);
    it = windows_.erase(it);
  }
  CoverOtherDisplays(displays);
  SDL_RaiseWindow(saver_window);
}

void SdlHost::ShowForm(TForm& form) {
  if (Window* existing = Find(form)) {
    SDL_ShowWindow(existing->window);
    return;
  }
  // A minimized form has no surface to show: in settings mode the saver
  // window only waits for its first tick.
  if (form.WindowState == TWindowState::wsMinimized) return;
  Window w;
  w.form = &form;
  if (form.WindowState == TWindowState::wsMaximized && foreign_window_ != 0) {
    w.window = SDL_CreateWindowFrom(reinterpret_cast<const void*>(foreign_window_));
    w.foreign = true;
    if (w.window) SelectForeignEvents(w.window);
  } else if (form.WindowState == TWindowState::wsMaximized && own_window_) {
    w.window = CreateOwnSaverWindow(form);
  } else if (form.WindowState == TWindowState::wsMaximized) {
    const std::vector<SDL_Rect> displays = Displays();
    const SDL_Rect bounds = displays.front();
    // Without a window manager a full-screen window stays 1 x 1 unless it is
    // made at the display's bounds.
    Uint32 flags = SDL_WINDOW_SKIP_TASKBAR | FullScreenFlagsOnWayland();
    if (form.BorderStyle == TBorderStyle::bsNone) flags |= SDL_WINDOW_BORDERLESS;
    if (form.FormStyle == TFormStyle::fsStayOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    const std::string title = form.Caption.ToUtf8();
    // Made hidden, so that a window manager sees the full-screen state when
    // the window is mapped.
    w.window = SDL_CreateWindow(title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h, flags | SDL_WINDOW_HIDDEN);
    if (w.window) {
      SDL_SysWMinfo info;
      SDL_VERSION(&info.version);
      if (SDL_GetWindowWMInfo(w.window, &info) && info.subsystem == SDL_SYSWM_X11) {
        AskForFullScreenState(info.info.x11.display, info.info.x11.window);
        screen_watch_.Start(info.info.x11.display);
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
      }
      // On Wayland it is shown once it can be drawn on (below).
      if (!OnWayland()) SDL_ShowWindow(w.window);
    }
    if (w.window && form.Cursor == TCursor::crNone) SDL_ShowCursor(SDL_DISABLE);
    if (w.window) {
      SDL_RaiseWindow(w.window);
      CoverOtherDisplays(displays);
    }
  } else {
    const std::string title = form.Caption.ToUtf8();
    const int x = form.Position == TPosition::poScreenCenter ? SDL_WINDOWPOS_CENTERED : SDL_WINDOWPOS_UNDEFINED;
    // The form's size is the outer one; a window manager adds its own frame.
    const TSize client = ClientSizeFor(form);
    // A dialog: the window manager gives it no minimise or maximise box.
    if (form.BorderStyle == TBorderStyle::bsDialog) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    w.window = SDL_CreateWindow(title.c_str(), x, x, std::max(client.Width, 1), std::max(client.Height, 1), 0);
    SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    if (w.window) KeepSizeOnWayland(w.window);
  }
  if (!w.window) {
    GiveUpShowing(form, "cannot create a window");
    return;
  }
  if (!x_display_) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w.window, &info) && info.subsystem == SDL_SYSWM_X11) x_display_ = info.info.x11.display;
  }
  windows_.push_back(std::move(w));
  AttachSurface(windows_.back());
  ShowOnWaylandWhenDrawable(windows_.back().window, !could_not_show_);
}

void SdlHost::GiveUpShowing(TForm& form, const char* what) {
  if (!could_not_show_) {
    const char* why = SDL_GetError();
    std::fprintf(stderr, "kvelo: %s on %s: %s\n", what, SDL_GetCurrentVideoDriver(),
                 *why ? why : "SDL gives no reason");
  }
  could_not_show_ = true;
  form.Application.Terminate();
}

void SdlHost::HideForm(TForm& form) {
  Window* hidden = Find(form);
  if (!hidden) return;
  SDL_HideWindow(hidden->window);
  // A closed message box gives the keyboard back to the dialog under it;
  // without a window manager nothing else would.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (!it->form || it->form == &form || it->foreign || !it->form->Visible()) continue;
    SDL_RaiseWindow(it->window);
    SDL_SetWindowInputFocus(it->window);
    break;
  }
}

void SdlHost::DestroyForm(TForm& form) {
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    if (it->form != &form) continue;
    form.Surface = TBitmap();
    it->output.reset();
    if (!it->foreign) SDL_DestroyWindow(it->window);
    windows_.erase(it);
    return;
  }
}

void SdlHost::Dispatch(const SDL_Event& e, TApplication& application, TForm* modal) {
  const auto target = [&](Uint32 id) -> TForm* {
    Window* w = Find(id);
    if (!w) return nullptr;
    TForm* form = w->form ? w->form : application.MainForm();  // covers forward to the saver
    if (modal && form != modal) return nullptr;                // a modal dialog takes all input
    return form;
  };
  switch (e.type) {
    case SDL_QUIT: application.Terminate(); break;
    case SDL_KEYDOWN:
      if (TForm* f = target(e.key.windowID)) f->FormKeyDown(VirtualKeyOf(e.key.keysym.sym), ShiftOf(e.key.keysym.mod));
      break;
    case SDL_TEXTINPUT:
      if (TForm* f = target(e.text.windowID)) f->FormKeyPress(e.text.text[0]);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (TForm* f = target(e.button.windowID))
        f->FormMouseDown(ButtonOf(e.button.button), ShiftOf(SDL_GetModState()), e.button.x, e.button.y);
      break;
    case SDL_MOUSEWHEEL:
      if (TForm* f = target(e.wheel.windowID)) DeliverWheel(*f, e.wheel);
      break;
    case SDL_MOUSEBUTTONUP:
      if (TForm* f = target(e.button.windowID))
        f->FormMouseUp(ButtonOf(e.button.button), ShiftOf(SDL_GetModState()), e.button.x, e.button.y);
      break;
    case SDL_SYSWMEVENT:
      if (e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11) {
        NoteForeignWindowEvent(e.syswm.msg->msg.x11.event);
        if (screen_watch_.IsScreenChange(e.syswm.msg->msg.x11.event)) screen_changed_ = true;
      }
      break;
    case SDL_FINGERDOWN:
      if (!windows_.empty() && windows_.front().form && (!modal || windows_.front().form == modal))
        windows_.front().form->FormMouseDown(TMouseButton::mbLeft, 0, 0, 0);
      break;
    case SDL_WINDOWEVENT: {
      Window* w = Find(e.window.windowID);
      if (!w) break;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE && w->form) {
        w->form->Close();
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        AttachSurface(*w);
        if (w->form) w->form->FormResize();
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // The framebuffer keeps every pixel, so exposed parts come from it.
        if (w->output) requests_pending_ = w->output->Repaint() || requests_pending_;
      }
      break;
    }
    default: break;
  }
}

bool SdlHost::WaitForEvent(SDL_Event& e, int wait, TForm* modal) {
  // A dialog keeps SDL's own wait: typed text may come from an input method
  // over a connection of its own.
  if (!x_display_ || modal) return SDL_WaitEventTimeout(&e, wait) != 0;
  // On X11 the saver waits on the X connection itself and lets SDL read
  // only when there is something to read: an SDL pump reads the connection
  // over and over, which on every tick of an animation costs more than the
  // tick. SDL's own periodic work in its pumps still runs every few seconds.
  constexpr int64_t kSdlPumpEvery = 5000;
  // What this turn asked for (a frame) goes out before the sleep; a turn
  // that asked for nothing sends nothing, and reads nothing.
  if (requests_pending_) XFlush(x_display_);
  requests_pending_ = false;
  if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && XEventsQueued(x_display_, QueuedAlready) == 0) {
    // The sleep waits on the connection, so input ends it at once; nothing
    // else comes from the server unasked, so a sleep that ran its time
    // needs no read at all. A signal ends it as an error; the next turn
    // sees its flag.
    pollfd connection{ConnectionNumber(x_display_), POLLIN, 0};
    const int woken = poll(&connection, 1, wait);
    const bool arrived = woken > 0 && XEventsQueued(x_display_, QueuedAfterReading) > 0;
    if (woken >= 0 && !arrived && Milliseconds() - last_sdl_pump_ < kSdlPumpEvery) return false;
  }
  SDL_PumpEvents();
  last_sdl_pump_ = Milliseconds();
  return SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

void SdlHost::Pump(TApplication& application, TForm* modal) {
  // A signal to end, or a foreign window that went away, ends the program.
  if (EndSignalReceived() != 0 || ForeignWindowGone()) {
    application.Terminate();
    return;
  }
  // Sleeps until the first timer firing that is not quiet or an event; a
  // held mouse move waits only for the next firing.
  const int64_t due = application.NextTimerDue();
  const WakeFor wake_for = moves_.Held() ? WakeFor::EveryFiring : WakeFor::FiringThatDraws;
  SDL_Event e;
  bool have = WaitForEvent(e, SleepUntil(NextWake(application, wake_for), Milliseconds()), modal);
  while (have && !application.Terminated()) {
    if (e.type == SDL_MOUSEMOTION)
      moves_.Add(e.motion);
    else
      Dispatch(e, application, modal);
    have = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
  }
  if (screen_changed_ && !application.Terminated()) {
    screen_changed_ = false;
    FollowScreenChange();
  }
  // Moves are handed on once a tick, merged into one: X11 delivers a slow
  // movement as many small ones. A dialog gets its moves at once.
  const bool tick_due = due >= 0 && Milliseconds() >= due;
  if (moves_.Held() && !application.Terminated() && (tick_due || modal)) {
    const SDL_MouseMotionEvent motion = *moves_.Take();
    Window* w = Find(motion.windowID);
    TForm* form = w ? (w->form ? w->form : application.MainForm()) : nullptr;
    if (form && (!modal || form == modal)) {
      int x = motion.x, y = motion.y;
      // A cover of another display: positions are taken on the global screen.
      if (!w->form) SDL_GetGlobalMouseState(&x, &y);
      form->FormMouseMove(0, x, y);
    }
  }
  EndTurn(application);
}

void SdlHost::Present(TForm& form) {
  Window* w = Find(form);
  if (w && w->output && form.Damage.Count() > 0)
    requests_pending_ = w->output->Present(form.Surface, form.Damage) || requests_pending_;
  form.Damage.Clear();
}

void SdlHost::RunMessageLoop(TApplication& application) {
  while (!application.Terminated()) Pump(application, nullptr);
}

void SdlHost::RunModalLoop(TApplication& application, TForm& form) {
  while (!application.Terminated() && form.ModalResult == 0) Pump(application, &form);
}

void SdlHost::KeepDisplayAwake() {
  // While the saver's window is up SDL already suspends the X screen saver
  // and inhibits the desktop's idle handling; this restarts the server's
  // own idle timers (blanking, power saving) as well, at little cost, in
  // case nothing else does. Wayland needs nothing more.
  if (!x_display_) return;
  constexpr int64_t kRequestEvery = 5000;
  const int64_t now = Milliseconds();
  if (last_awake_request_ >= 0 && now - last_awake_request_ < kRequestEvery) return;
  XResetScreenSaver(x_display_);
  requests_pending_ = true;
  last_awake_request_ = now;
}

TSize SdlHost::ScreenSize() {
  SDL_Rect bounds{0, 0, 640, 480};
  SDL_GetDisplayBounds(0, &bounds);
  return {bounds.w, bounds.h};
}

int SdlHost::ScreenPixelsPerInch() {
  // The desktop's own setting first (Xft.dpi, GDK_SCALE), as the saver's
  // scale takes it; else what the display reports.
  if (system_factor_ > 0) return static_cast<int>(std::lround(96 * system_factor_));
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0 && dpi > 0) return static_cast<int>(std::lround(dpi));
  return 96;
}

}  // namespace kvelo
