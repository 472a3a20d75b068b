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

// How the saver keeps the system's own blanking and power saving from
// starting over it.
enum class DisplayAwakeMethod {
  CursorJiggle,  // the cursor moved a pixel and back on every tick: cheap where the cursor is local
  HostRequest,   // KeepDisplayAwake on every tick, and the host asks its system in its own way
};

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

  virtual TPoint GetCursorPos() = 0;
  virtual void SetCursorPos(TPoint position) = 0;
  virtual DisplayAwakeMethod KeepsDisplayAwakeBy() { return DisplayAwakeMethod::CursorJiggle; }
  // Tells the system that the display is in use; called on every tick by a
  // saver on a HostRequest host, which sends a request only every few seconds.
  virtual void KeepDisplayAwake() {}
  virtual TSize ScreenSize() = 0;
  virtual int ScreenPixelsPerInch() { return 96; }
  // Milliseconds on a monotonic clock (simulated in the headless host).
  virtual int64_t Milliseconds() = 0;
};

}  // namespace kvelo
