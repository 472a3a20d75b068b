// The loop pieces every host shares: a loop never sleeps past a second (a
// signal's flag must be seen), wakes for every firing while a move is held,
// hands on only the latest of a run of moves, and shows in the same turn
// what that turn's timers drew.
#include <gtest/gtest.h>

#include "hosts/headless/headless_host.h"
#include "platform/application.h"
#include "platform/message_loop_turn.h"
#include "platform/timer.h"

namespace kvelo {
namespace {

TEST(MessageLoopTurnTest, SleepsUntilTheWakeForASecondAtMost) {
  struct Case {
    const char* name;
    int64_t wake;
    int sleep;  // at 1000
  } cases[] = {
      {"no timer: a second, to see a signal", -1, 1000},
      {"the next tick", 1030, 30},
      {"a quiet stretch longer than a second", 21000, 1000},
      {"due now", 1000, 0},
      {"overdue", 400, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SleepUntil(c.wake, 1000), c.sleep);
  }
}

TEST(MessageLoopTurnTest, WakesForTheFirstFiringThatDrawsOrForEvery) {
  HeadlessHost host(1, 1);
  FixedClock clock({1, 1, 2000});
  RunTime run_time{{}, "", &clock, 1};
  TApplication app(host, run_time);
  EXPECT_EQ(NextWake(app, WakeFor::FiringThatDraws), -1);
  TTimer timer(app);
  timer.Interval = 30;
  timer.NextDue = 60;
  timer.QuietFor(10);
  EXPECT_EQ(NextWake(app, WakeFor::FiringThatDraws), 360);
  EXPECT_EQ(NextWake(app, WakeFor::EveryFiring), 60);
}

TEST(MessageLoopTurnTest, MergedMovesHandOnTheLatestOnce) {
  MergedMove<TPoint> moves;
  EXPECT_FALSE(moves.Take());
  moves.Add({1, 1});
  moves.Add({2, 1});
  moves.Add({3, 2});
  ASSERT_TRUE(moves.Held());
  const std::optional<TPoint> move = moves.Take();
  ASSERT_TRUE(move);
  EXPECT_EQ(move->X, 3);
  EXPECT_EQ(move->Y, 2);
  EXPECT_FALSE(moves.Held());
  EXPECT_FALSE(moves.Take());
}

TEST(MessageLoopTurnTest, TheTurnShowsWhatItsTimersDrewAndFiresNothingOnceEnded) {
  HeadlessHost host(8, 8);
  FixedClock clock({1, 1, 2000});
  RunTime run_time{{}, "", &clock, 1};
  TApplication app(host, run_time);
  TForm& form = app.CreateForm<TForm>();
  form.Surface.SetSize(8, 8);
  form.Surface.TrackDamage(&form.Damage);
  TTimer timer(app);
  timer.Interval = 30;
  timer.NextDue = 0;
  int fired = 0;
  timer.OnTimer = [&] {
    ++fired;
    form.Canvas().FillRect({0, 0, 2, 2});
  };
  EndTurn(app);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(form.Damage.Count(), 0) << "drawn in the turn but not shown";
  timer.NextDue = 0;
  app.Terminate();
  EndTurn(app);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace kvelo
