// What a host provides to the class library: real windows for forms, the
// message loop, the mouse cursor and the screen. Each host (headless, SDL2,
// Win32) implements this and nothing of the saver's own logic.
#pragma once
#include <cstdint>

#include "platform/graphics_types.h"
#include "platform/short_string.h"

namespace kvelo {

class TApplication;
class TForm;

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Makes the form visible as its properties say (a maximized borderless
  // form covers the screen; a minimized one shows no surface) and gives it
  // its client area in Surface.
  virtual void ShowForm(TForm& form) = 0;
  virtual void HideForm(TForm& form) = 0;
  virtual void DestroyForm(TForm& form) = 0;
  // Dispatches messages until the application is terminated.
  virtual void RunMessageLoop(TApplication& application) = 0;
  // Dispatches messages until the form's modal display ends.
  virtual void RunModalLoop(TApplication& application, TForm& form) = 0;
  // The form's surface changed (its Damage list says where).
  virtual void Present(TForm& form) = 0;

  // Keeps the system's own blanking and power saving from starting over the
  // saver; called on every tick of a standalone saver. Where the cursor is
  // local (Windows, the headless host) it moves a pixel and back
  // (JiggleCursor, platform/cursor_jiggle.h); where it lives in another
  // process (an X server) the host asks that system in its own way, every
  // few seconds.
  virtual void KeepDisplayAwake() = 0;
  virtual TSize ScreenSize() = 0;
  virtual int ScreenPixelsPerInch() { return 96; }
  // Milliseconds on a monotonic clock (simulated in the headless host).
  virtual int64_t Milliseconds() = 0;
};

}  // namespace kvelo
