#include "platform/message_loop_turn.h"

#include <algorithm>

namespace kvelo {

int64_t NextWake(const TApplication& application, WakeFor wake_for) {
  return wake_for == WakeFor::EveryFiring ? application.NextTimerDue() : application.NextTimerWake();
}

int SleepUntil(int64_t wake, int64_t now) {
  if (wake < 0) return kLongestSleep;
  return static_cast<int>(std::clamp<int64_t>(wake - now, 0, kLongestSleep));
}

void EndTurn(TApplication& application) {
  if (!application.Terminated()) application.FireDueTimers(application.Host.Milliseconds());
  application.PresentChangedForms();
}

}  // namespace kvelo
