// What one turn of a host's message loop does besides reading the window
// system's events, the same in every host: when it must wake, how long it
// may sleep for that, the mouse moves it hands on as one, and how the turn
// ends (the due timers fire, the forms that changed are shown).
#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/application.h"

namespace kvelo {

// What a loop wakes for: the first timer firing that is not quiet (the
// quiet ones before it then run together), or every firing (a mouse move
// waits for the next one, or quiet firings are not slept through).
enum class WakeFor { FiringThatDraws, EveryFiring };

// When the loop must wake at the latest; -1 when no timer is enabled.
int64_t NextWake(const TApplication& application, WakeFor wake_for);

// The longest a real loop sleeps at once, timers or none: the flag a signal
// handler sets, or a window another program took away, is seen within it.
inline constexpr int kLongestSleep = 1000;
// How long a loop may sleep at `now` for a wake at `wake` (-1: none):
// nothing when it is due, at most kLongestSleep.
int SleepUntil(int64_t wake, int64_t now);

// Mouse moves that come one after another, handed on as one with the latest
// position, as the saver's movement test expects: a slow real movement comes
// as many moves of a pixel or two, which compared one by one would never
// end the saver.
template <class Move>
class MergedMove {
 public:
  void Add(const Move& move) { latest_ = move; }
  bool Held() const { return latest_.has_value(); }
  // The latest move, none being held after it.
  std::optional<Move> Take() { return std::exchange(latest_, std::nullopt); }

 private:
  std::optional<Move> latest_;
};

// The end of a turn: the timers due now fire, unless the application has
// ended, and every form that was drawn on is shown; a turn in which nothing
// was drawn sends nothing to the window system.
void EndTurn(TApplication& application);

}  // namespace kvelo
