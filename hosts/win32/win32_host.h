// The Windows host: real windows for the forms, the message loop with the
// 30 ms timer (asleep through quiet ticks), input, and the framebuffer (a DIB section) shown with GDI
// only where it changed.
//   Supports: the full-screen saver on the primary monitor at its DPI, the
//   other monitors covered in black, all laid out again when the monitors
//   or their DPI change; the settings dialog (owned by the window that asked for it), the Control Panel's preview ("/p NNNN"): the whole
//   screen's picture, shrunk into a child of the window Windows gives.
//   Quirk: under wine the preview is drawn on the preview window itself.
//   Depends on: user32 and gdi32 (shell32 for the command line, in main).
#pragma once
// Our headers before <windows.h>: its VK_ and TextOut macros would otherwise
// rename the names they declare.
#include <memory>
#include <optional>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/screen_layout.h"
#include "platform/window_system.h"

#include <windows.h>

namespace kvelo {

class Win32Host final : public WindowSystem {
 public:
  // `preview_parent`: the window to draw the saver into, or null.
  Win32Host(HINSTANCE instance, HWND preview_parent);
  ~Win32Host() override;

  // The window that the settings dialog belongs to ("/c:NNNN"): the dialog
  // is centred over it and stays above it, which takes no input meanwhile.
  void SetDialogOwner(HWND owner) { dialog_owner_ = owner; }

  void ShowForm(TForm& form) override;
  void HideForm(TForm& form) override;
  void DestroyForm(TForm& form) override;
  void RunMessageLoop(TApplication& application) override;
  void RunModalLoop(TApplication& application, TForm& form) override;
  void Present(TForm& form) override;
  void KeepDisplayAwake() override;
  TSize ScreenSize() override;
  int ScreenPixelsPerInch() override;
  int64_t Milliseconds() override;

 private:
  struct Window {
    Win32Host* host = nullptr;
    TForm* form = nullptr;
    HWND hwnd = nullptr;
    HDC memory = nullptr;          // holds the DIB section of the window's pixels: the
    HBITMAP dib = nullptr;         // form's Surface itself, or for the preview the
    HGDIOBJ old_bitmap = nullptr;  // shrunk copy of a screen-sized Surface
    uint32_t* bits = nullptr;
    int bits_width = 0;
    int bits_height = 0;
    bool saver = false;       // the full-screen saver window, or one of its covers
    bool cover = false;       // a black window over another monitor; input goes to `form`
    bool preview = false;     // a child of the preview window, shown scaled
    bool destroying = false;  // we destroy it ourselves
    ScreenLayout layout;      // the saver's logical screen on this window
    // Where its pixels go: its own window, except for the preview under
    // wine, which shows nothing a process draws into a child of another
    // process's window; there the preview window itself is drawn on.
    HWND canvas = nullptr;
  };

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(Window& w, UINT message, WPARAM wparam, LPARAM lparam);
  bool Routed(const Window& w) const;  // input for this window reaches its form
  Window* Find(TForm& form);           // the form's own window, not a cover
  // Black windows over every monitor but the first (the primary), which
  // hand their input to `form`; and their removal.
  void CoverOtherMonitors(TForm& form, const std::vector<RECT>& monitors);
  void RemoveCovers(TForm& form);
  // The monitors or their DPI changed: the saver's window goes over the
  // primary anew, at its DPI, and its form starts again on the new screen.
  void FollowDisplayChange(Window& w);
  // A mouse message's position as the form takes it: in the saver window's
  // client coordinates, which are screen ones, when it came to a cover.
  TPoint MousePosition(const Window& w, LPARAM lparam) const;
  HWND CreateFor(Window& w);
  bool AttachSurface(Window& w, int width, int height);
  void ReleaseSurface(Window& w);
  void Blit(Window& w, HDC dc, const TRect& rect);
  // Sleeps until the first timer firing that can draw or a message, then
  // dispatches the messages, fires the due timers and shows what changed.
  void Pump(TApplication& application);

  HINSTANCE instance_;
  HWND preview_parent_;
  HWND dialog_owner_ = nullptr;
  ATOM window_class_ = 0;
  TApplication* application_ = nullptr;
  TForm* modal_ = nullptr;
  bool activated_ = false;  // the saver has been the active application
  int64_t counter_frequency_ = 1;
  std::optional<double> forced_scale_;            // KVELO_SCALE
  std::vector<std::unique_ptr<Window>> windows_;  // stable addresses for the window procedure
};

}  // namespace kvelo
