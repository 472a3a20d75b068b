// The headless host: an in-memory screen of any size, a simulated clock and
// simulated input, so that tests and previews run the saver tick by tick and
// read its pixels and fields. No window system is involved.
#pragma once
#include <functional>
#include <vector>

#include "platform/application.h"
#include "platform/window_system.h"

namespace kvelo {

class HeadlessHost final : public WindowSystem {
 public:
  // A screen of width x height device pixels; the saver sees it at `scale`.
  HeadlessHost(int width, int height, double scale = 1);

  // The screen: a maximized form draws straight into it.
  TBitmap& Screen() { return screen_; }
  const TBitmap& Screen() const { return screen_; }

  // The screen becomes width x height device pixels at `scale`, black, as
  // when a window is resized or a monitor changes; full-screen forms are told.
  void Resize(int width, int height, double scale = 1);

  // Advances the simulated clock by one timer interval and fires the timers
  // that are due: one saver tick.
  void Tick(TApplication& application);
  // Runs `ticks` ticks, or fewer if the application ends.
  void RunTicks(TApplication& application, long ticks);

  // One turn of the message loop as the desktop hosts run it: the clock
  // jumps to the next timer firing (with SkipQuietTicks, to the first that
  // is not quiet) or to the next queued input, whichever comes first; the
  // input then due is handled and the firings then due run.
  void Wake(TApplication& application);
  bool SkipQuietTicks = false;
  // Input that arrives at `at` on the simulated clock: `event` calls the
  // form's handler.
  void QueueInput(int64_t at, std::function<void()> event);

  // Called when a form is shown modally; it may set the form's ModalResult
  // or act on it. Without one the modal form closes at once.
  std::function<void(TForm&)> OnModal;
  // Every move of the cursor the saver made, in order, while recording.
  bool RecordCursorMoves = false;
  std::vector<TPoint> CursorMoves;
  // How often the saver asked to keep the display awake, and whether the
  // host does it as on Windows, by moving the cursor a pixel and back, or
  // as on X11, by a request of its own that leaves the cursor alone.
  int AwakeRequests = 0;
  bool AwakeByCursorJiggle = true;
  TPoint CursorPos() const { return cursor_; }

  void ShowForm(TForm& form) override;
  void HideForm(TForm& form) override;
  void DestroyForm(TForm& form) override;
  void RunMessageLoop(TApplication& application) override;
  void RunModalLoop(TApplication& application, TForm& form) override;
  void Present(TForm& form) override;
  void KeepDisplayAwake() override;
  TSize ScreenSize() override { return {screen_.DeviceWidth(), screen_.DeviceHeight()}; }
  int ScreenPixelsPerInch() override { return PixelsPerInch; }
  int PixelsPerInch = 96;  // what the simulated screen reports
  int64_t Milliseconds() override { return now_; }

  int ShownModalCount = 0;
  long MessageLoopTickLimit = 100000;  // RunMessageLoop gives up after this many turns

 private:
  struct QueuedInput {
    int64_t At;
    std::function<void()> Event;
  };
  std::vector<QueuedInput> input_;  // by time of arrival
  std::vector<uint32_t> pixels_;
  TBitmap screen_;
  std::vector<TForm*> full_screen_;  // the forms drawn straight into the screen
  TPoint cursor_{100, 100};
  int64_t now_ = 0;
};

}  // namespace kvelo
