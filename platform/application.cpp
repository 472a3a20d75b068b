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
  for (int i = 0; i < count; ++i) {
    if (terminated_) return;
    TTimer* t = due[i];
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end() || !t->Enabled) continue;
    t->NextDue = now + std::max(t->Interval, 1);
    if (t->OnTimer) t->OnTimer();
  }
}

int64_t TApplication::NextTimerDue() const {
  int64_t next = -1;
  for (const TTimer* t : timers_)
    if (t->Enabled && (next < 0 || t->NextDue < next)) next = t->NextDue;
  return next;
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
