// The desktop host on SDL2 (X11, Wayland): real windows for the forms, the
// message loop with the 30 ms timer (asleep through quiet ticks), input, and
// each window's output (screen_output.h) updated only where the framebuffer
// changed.
//   Supports: standalone full-screen saver on every display, the settings
//   dialog, drawing into a foreign window (xscreensaver).
//   Lacks: following changes of the screen on native Wayland (they are the
//   X server's notifications).
//   Depends on: SDL2, Xlib (the foreign window's event mask, the X screen
//   saver reset, the saver window's shared framebuffer with MIT-SHM).
#pragma once
#include <SDL.h>
#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <vector>

#include "hosts/sdl/screen_output.h"
#include "hosts/sdl/x11_screen_changes.h"
#include "platform/message_loop_turn.h"
#include "platform/screen_layout.h"
#include "platform/window_system.h"

namespace kvelo {

class SdlHost final : public WindowSystem {
 public:
  // `foreign_window`: an X11 window to draw the saver into, or 0.
  explicit SdlHost(unsigned long foreign_window);
  // The saver in an ordinary window of its own (-window) instead of full screen.
  void ShowSaverInOwnWindow() { own_window_ = true; }
  ~SdlHost() override;

  void ShowForm(TForm& form) override;
  void HideForm(TForm& form) override;
  void DestroyForm(TForm& form) override;
  void RunMessageLoop(TApplication& application) override;
  void RunModalLoop(TApplication& application, TForm& form) override;
  void Present(TForm& form) override;
  // The cursor is the X server's: moving it would cost round trips on every
  // tick and bring motion events back, so the server is asked instead.
  void KeepDisplayAwake() override;
  TSize ScreenSize() override;
  int ScreenPixelsPerInch() override;
  int64_t Milliseconds() override { return static_cast<int64_t>(SDL_GetTicks64()); }
  // A window could not be made or drawn on: the program has said so and ends.
  bool CouldNotShow() const { return could_not_show_; }

 private:
  struct Window {
    TForm* form = nullptr;  // null for the black covers of further displays
    SDL_Window* window = nullptr;
    bool foreign = false;
    ScreenLayout layout;                   // the saver's logical screen on this window
    std::unique_ptr<ScreenOutput> output;  // where its pixels go; null: nowhere
  };

  Window* Find(Uint32 window_id);
  Window* Find(TForm& form);
  // The window, just made or resized, gets its framebuffer and output.
  void AttachSurface(Window& w);
  // The area of the display the saver window covers, and the others'.
  std::vector<SDL_Rect> Displays();
  // Black windows over every display but the first.
  void CoverOtherDisplays(const std::vector<SDL_Rect>& displays);
  // After a change of the screen's size or monitors: the saver's window
  // over the first display again (its resize starts a new cycle), and the
  // covers over the others.
  void FollowScreenChange();
  void SelectForeignEvents(SDL_Window* window);
  // A resizable, framed window for the saver, at most 1024 x 768 of the display.
  SDL_Window* CreateOwnSaverWindow(const TForm& form);
  // Waits for and dispatches one batch of events, then fires the due timers
  // and shows what changed.
  void Pump(TApplication& application, TForm* modal);
  // Waits up to `wait` ms for an event; false when none came.
  bool WaitForEvent(SDL_Event& e, int wait, TForm* modal);
  void Dispatch(const SDL_Event& e, TApplication& application, TForm* modal);
  // Says why a form cannot be shown, and ends the program.
  void GiveUpShowing(TForm& form, const char* what);

  unsigned long foreign_window_;
  bool own_window_ = false;
  ::Display* x_display_ = nullptr;                  // SDL's connection, on X11
  ::Display* x_query_ = nullptr;                    // our own connection for monitors and resources
  double system_factor_ = 0;                        // the desktop's scale factor, 0 if it names none
  std::optional<double> forced_scale_;              // KVELO_SCALE
  ScreenUse foreign_use_ = ScreenUse::GivenWindow;  // a foreign root window is a whole screen
  int64_t last_awake_request_ = -1;
  int64_t last_sdl_pump_ = 0;
  bool requests_pending_ = false;  // Xlib holds requests not yet sent
  X11ScreenWatch screen_watch_;    // the standalone saver's: changes of the screen
  bool screen_changed_ = false;    // one came in this turn
  bool could_not_show_ = false;
  MergedMove<SDL_MouseMotionEvent> moves_;  // held until the next tick
  std::vector<Window> windows_;
};

}  // namespace kvelo
