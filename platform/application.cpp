#include "platform/application.h"

#include <algorithm>

namespace kvelo {

TApplication::~TApplication() { DestroyForms(); }

void TApplication::Run() {
  if (TForm* main = MainForm()) main->Show();
  const int64_t now = Host.Milliseconds();
  for (TTimer* t : timers_) t->NextDue = now + t->Interval;
  if (!terminated_) Host.RunMessageLoop(*this);
}

void TApplication::AddTimer(TTimer& timer) {
  timer.NextDue = Host.Milliseconds() + timer.Interval;
  timers_.push_back(&timer);
}

void TApplication::RemoveTimer(TTimer& timer) { std::erase(timers_, &timer); }

void TApplication::FireDueTimers(int64_t now) {
  // Copy: a handler may end the program and destroy timers.
  TTimer* due[8];
  int count = 0;
  for (TTimer* t : timers_)
    if (t->Enabled && t->NextDue <= now && count < 8) due[count++] = t;
  const auto alive = [this](TTimer* t) {
    return !terminated_ && std::find(timers_.begin(), timers_.end(), t) != timers_.end() && t->Enabled;
  };
  for (int i = 0; i < count; ++i) {
    TTimer* t = due[i];
    while (alive(t) && t->NextDue <= now) {
      // A quiet firing keeps its place in the timer's cadence, so the ones
      // slept through run now one after another; any other firing starts the
      // cadence again from now.
      const bool quiet = t->QuietFirings > 0;
      if (quiet) --t->QuietFirings;
      t->NextDue = (quiet ? t->NextDue : now) + std::max(t->Interval, 1);
      t->FiringQuietly = quiet;
      if (t->OnTimer) t->OnTimer();
      // The handler may have ended the program and destroyed the timer.
      if (alive(t)) t->FiringQuietly = false;
    }
  }
}

int64_t TApplication::NextTimerDue() const {
  int64_t next = -1;
  for (const TTimer* t : timers_)
    if (t->Enabled && (next < 0 || t->NextDue < next)) next = t->NextDue;
  return next;
}

int64_t TApplication::NextTimerWake() const {
  int64_t next = -1;
  for (const TTimer* t : timers_)
    if (t->Enabled && (next < 0 || t->WakeDue() < next)) next = t->WakeDue();
  return next;
}

void TApplication::PresentChangedForms() {
  for (const std::unique_ptr<TForm>& form : forms_)
    if (form->Damage.Count() > 0) Host.Present(*form);
}

void TApplication::DestroyForms() {
  while (!forms_.empty()) {
    std::unique_ptr<TForm> form = std::move(forms_.back());
    forms_.pop_back();
    form->FormDestroy();
    Host.DestroyForm(*form);
  }
}

}  // namespace kvelo
