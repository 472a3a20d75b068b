// The timer's cadence when its handler announces quiet firings: a loop that
// wakes late runs the quiet firings whose time has come and the due one
// once; it need not wake before the first firing that is not quiet.
#include <gtest/gtest.h>

#include <algorithm>

#include "hosts/headless/headless_host.h"
#include "platform/application.h"
#include "platform/timer.h"

namespace kvelo {
namespace {

TEST(TimerTest, QuietFiringsRunWhenTheLoopWakesAndLateOnesAreNotRepeated) {
  struct Case {
    const char* name;
    int quiet;          // announced by the first firing, at 30
    int64_t wake;       // when the loop wakes next
    int firings;        // how many run then
    int64_t next_due;   // the next firing afterwards
    int64_t next_wake;  // and when the loop must wake for it
  } cases[] = {
      {"no quiet firings, on time", 0, 60, 1, 90, 90},
      {"a late firing runs once", 0, 200, 1, 230, 230},
      {"three quiet firings and the due one", 3, 150, 4, 180, 180},
      {"woken early: the quiet firings so far", 3, 100, 2, 120, 150},
      {"woken late: the quiet ones, then the due one once", 3, 400, 4, 430, 430},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost host(1, 1);
    FixedClock clock({1, 1, 2000});
    RunTime run_time{{}, "", &clock, 1};
    TApplication app(host, run_time);
    TTimer timer(app);
    timer.Interval = 30;
    timer.NextDue = 30;
    int fired = 0, fired_quietly = 0;
    timer.OnTimer = [&] {
      if (timer.FiringQuietly) ++fired_quietly;
      if (++fired == 1) timer.QuietFor(c.quiet);
    };
    app.FireDueTimers(30);
    EXPECT_EQ(app.NextTimerWake(), 60 + 30 * c.quiet);
    fired = 1;
    app.FireDueTimers(c.wake);
    EXPECT_EQ(fired - 1, c.firings);
    // The handler knows which of them were promised quiet.
    EXPECT_EQ(fired_quietly, std::min(c.firings, c.quiet));
    EXPECT_FALSE(timer.FiringQuietly);
    EXPECT_EQ(app.NextTimerDue(), c.next_due);
    EXPECT_EQ(app.NextTimerWake(), c.next_wake);
  }
}

}  // namespace
}  // namespace kvelo
