// Quiet ticks: a loop that sleeps through the ticks that draw nothing and
// runs them when it wakes (leaving their drawing out) gives the same frame
// at every tick, and the same state, as one that wakes for every tick and
// draws all of every tick; input during a long sleep still ends the saver
// at once.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/saver_rig.h"

namespace kvelo {
namespace {

using testing::SaverRig;
using testing::ScreenHash;

// Every field a tick can change, Panel's pixels and the generator's next
// numbers included.
std::string StateOf(TForm1& f) {
  std::ostringstream s;
  s << f.Step << ' ' << f.Busy << ' ' << f.FirstCycle << ' ' << f.CurX << ' ' << f.CurY << ' ' << f.WipePhase << ' '
    << f.ZoomRect.Left << ' ' << f.ZoomRect.Top << ' ' << f.ZoomRect.Right << ' ' << f.ZoomRect.Bottom << ' '
    << f.LineNo << ' ' << f.LineHeight << ' ' << f.LineText.ToUtf8() << '|' << f.RestText.ToUtf8() << '|' << f.TextTop
    << ' ' << f.TextLeft << ' ' << f.TextRight << ' ' << f.TextBottom << ' ' << f.RefPending << ' ' << f.RangeX << ' '
    << f.RangeY << ' ' << f.OffsetX << ' ' << f.OffsetY << ' ' << f.PrevOffsetX << ' ' << f.PrevOffsetY << ' '
    << f.NextOffsetX << ' ' << f.NextOffsetY << ' ' << f.VersePicIndex << ' ' << f.DatIndex << ' ' << f.ListIndex << ' '
    << f.VerseIndex << ' ' << f.VerseCount << ' ' << f.CurrentVerse.ToUtf8() << '|' << f.SeasonName.ToUtf8() << '|'
    << f.FeastName.ToUtf8() << '|' << f.Panel.Width() << 'x' << f.Panel.Height() << ' ' << ScreenHash(f.Panel);
  for (int i = 0; i < 4; ++i) s << ' ' << f.Random(1 << 30);
  return s.str();
}

// The screen after every tick, and the clock of the loop turn it ran in.
struct TickRecord {
  size_t Screen;
  int64_t Clock;
};

enum class Forecasts { Kept, Dropped };

// Records every tick of the saver's timer. With the forecasts dropped no
// tick is ever taken as quiet, so every one draws all it would draw.
void RecordTicks(SaverRig& rig, std::vector<TickRecord>& ticks, int& wraps, Forecasts forecasts = Forecasts::Kept) {
  std::function<void()> tick = rig.f.Timer1.OnTimer;
  rig.f.Timer1.OnTimer = [&rig, &ticks, &wraps, tick, forecasts] {
    tick();
    if (forecasts == Forecasts::Dropped) rig.f.Timer1.QuietFor(0);
    ticks.push_back({ScreenHash(rig.host.Screen()), rig.host.Milliseconds()});
    if (rig.f.Step == 0) ++wraps;
  };
}

TEST(QuietTicksTest, SleepingThroughQuietTicksGivesTheSameFramesAndState) {
  struct Case {
    int width, height;
    CivilDate today;
    uint32_t seed;
    double scale;
  } cases[] = {{1920, 1080, {6, 1, 2025}, 9, 1.40625},  // today's screen at its designed scale, not whole
               {640, 480, {25, 12, 2024}, 7, 1},        // Christmas
               {800, 600, {31, 3, 2024}, 1234, 1},      // Easter Sunday
               {1280, 960, {24, 12, 2024}, 3, 2},       // a HiDPI screen: the forecast looks at device pixels
               {1024, 768, {15, 7, 2001}, 5, 1}};       // no feast: an empty line of the date block zooms
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at scale " + std::to_string(c.scale));
    // The first pass and two whole cycles, the loop asleep through quiet ticks.
    SaverRig sleeping({.Screen = {c.width, c.height}, .Scale = c.scale, .Today = c.today, .Seed = c.seed});
    sleeping.host.SkipQuietTicks = true;
    std::vector<TickRecord> slept;
    int wraps = 0, turns = 0;
    RecordTicks(sleeping, slept, wraps);
    while (wraps < 3) {
      sleeping.host.Wake(sleeping.app);
      ++turns;
    }
    // It slept through the waits of the two cycles at least (169 and 669
    // ticks each).
    EXPECT_LE(turns + 2 * (169 + 669), static_cast<int>(slept.size()));

    SaverRig waking({.Screen = {c.width, c.height}, .Scale = c.scale, .Today = c.today, .Seed = c.seed});
    std::vector<TickRecord> woken;
    int woken_wraps = 0;
    RecordTicks(waking, woken, woken_wraps, Forecasts::Dropped);
    waking.Tick(static_cast<long>(slept.size()));

    ASSERT_EQ(woken.size(), slept.size());
    for (size_t i = 0; i < slept.size(); ++i) {
      ASSERT_EQ(slept[i].Screen, woken[i].Screen) << "tick " << i + 1;
      // A tick that ran before the last one of its turn was slept through:
      // it must not have changed the screen.
      if (i > 0 && i + 1 < slept.size() && slept[i].Clock == slept[i + 1].Clock) {
        ASSERT_EQ(slept[i].Screen, slept[i - 1].Screen) << "tick " << i + 1 << " was quiet but drew";
      }
    }
    EXPECT_EQ(StateOf(sleeping.f), StateOf(waking.f));
  }
}

// The clock at the first tick of the first pass's 20-second wait.
int64_t LongWaitStart() {
  SaverRig rig;
  while (!(rig.f.Step == 59 && rig.f.Busy == 1)) rig.Tick();
  return rig.host.Milliseconds();
}

TEST(QuietTicksTest, InputInTheMiddleOfTheLongWaitEndsTheSaverAtOnce) {
  const int64_t wait_start = LongWaitStart();
  const int64_t middle = wait_start + 10000 + 15;  // between two ticks
  struct Event {
    int64_t at;
    void (*act)(TForm1&);
  };
  struct Input {
    const char* name;
    std::vector<Event> events;
  } inputs[] = {
      {"a key", {{middle, [](TForm1& f) { f.FormKeyDown('A', 0); }}}},
      {"a button", {{middle, [](TForm1& f) { f.FormMouseDown(TMouseButton::mbLeft, 0, 5, 5); }}}},
      // The first move only records where the mouse is.
      {"a move of 20 pixels",
       {{middle, [](TForm1& f) { f.FormMouseMove(0, 100, 100); }},
        {middle + 8, [](TForm1& f) { f.FormMouseMove(0, 120, 100); }}}},
  };
  for (const bool skip : {true, false}) {
    for (const Input& input : inputs) {
      SCOPED_TRACE(std::string(input.name) + (skip ? ", asleep through quiet ticks" : ", awake every tick"));
      SaverRig rig;
      rig.host.SkipQuietTicks = skip;
      for (const Event& e : input.events) rig.host.QueueInput(e.at, [&rig, act = e.act] { act(rig.f); });
      int64_t last_turn_before = 0;
      while (!rig.app.Terminated() && rig.host.Milliseconds() < wait_start + 30000) {
        if (rig.host.Milliseconds() < middle) last_turn_before = rig.host.Milliseconds();
        rig.host.Wake(rig.app);
      }
      ASSERT_TRUE(rig.app.Terminated());
      EXPECT_LE(rig.host.Milliseconds(), input.events.back().at + rig.f.Timer1.Interval);
      EXPECT_LE(rig.f.Step, 60);  // the wait had not ended
      // Asleep, the loop did not wake during the wait until the input came.
      if (skip) {
        EXPECT_LT(last_turn_before, wait_start);
      }
    }
  }
}

TEST(QuietTicksTest, HostThatKeepsTheDisplayAwakeIsAskedOnEveryTickAndTheCursorStays) {
  SaverRig rig;
  rig.host.AwakeByCursorJiggle = false;
  rig.host.RecordCursorMoves = true;
  const int at_show = rig.host.AwakeRequests;
  rig.Tick(300);
  EXPECT_EQ(rig.host.AwakeRequests - at_show, 300);
  EXPECT_TRUE(rig.host.CursorMoves.empty());
}

}  // namespace
}  // namespace kvelo
