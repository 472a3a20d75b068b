// The application object: creates the forms (the first is the main window,
// whose closing ends the program), owns the timers' schedule and runs the
// host's message loop.
#pragma once
#include <memory>
#include <vector>

#include "platform/form.h"
#include "platform/run_time.h"
#include "platform/timer.h"
#include "platform/window_system.h"

namespace kvelo {

class TApplication {
 public:
  TApplication(WindowSystem& host, const RunTime& run_time) : Host(host), Rt(run_time) {}
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  WindowSystem& Host;
  const RunTime& Rt;

  // Constructs a form and runs its creation handler; the first form made
  // becomes the main window.
  template <class Form, class... Args>
  Form& CreateForm(Args&&... args) {
    auto form = std::make_unique<Form>(*this, std::forward<Args>(args)...);
    Form& ref = *form;
    forms_.push_back(std::move(form));
    ref.FormCreate();
    return ref;
  }

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  // Shows the main form and dispatches messages until Terminate.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Timers, fired by the host's message loop.
  void AddTimer(TTimer& timer);
  void RemoveTimer(TTimer& timer);
  // Fires every enabled timer that is due at `now`: the quiet firings whose
  // time has come, in order, and then the firing that is due, at most once.
  void FireDueTimers(int64_t now);
  // When the next firing of an enabled timer is due (-1 when none is enabled).
  int64_t NextTimerDue() const;
  // When the loop must wake at the latest: the first firing that is not
  // quiet (-1 when no timer is enabled). A loop that wakes only then, or for
  // input, makes the same calls as one that wakes for every firing.
  int64_t NextTimerWake() const;

  // Has the host show every form whose surface changed since it was last
  // shown.
  void PresentChangedForms();

  // Destroys the forms, newest first, each after its destruction handler.
  void DestroyForms();

 private:
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<TTimer*> timers_;
  bool terminated_ = false;
};

}  // namespace kvelo
