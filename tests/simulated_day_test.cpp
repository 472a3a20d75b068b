// Twenty-four hours of the saver on the headless host, tick by tick, with
// the verse file switched on and midnight crossed half-way, on a small and
// a wide screen, in our years and in years before 1 and after 9999: every tick keeps the timeline's invariants, nothing is ever
// drawn outside the screen (a guard band of a colour the saver never uses
// surrounds it), no strip is cut by its edge, and the memory in use stays
// flat from hour to hour.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/memo.h"
#include "support/saver_rig.h"
#include "support/scratch_directory.h"
#include "verses/verse_file.h"
#include "verses/verse_lists.h"

namespace kvelo {
namespace {

constexpr int kGuard = 16;
constexpr TColor kGuardColour = 0x00123457;  // no picture, text or panel of the saver has it
constexpr long kTicksPerHour = 3600L * 1000 / 30;

// A screen inside a band of guard pixels, all in one block of memory with
// the screen's rows as its inner part.
class GuardedScreen {
 public:
  GuardedScreen(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<size_t>(Pitch()) * (height + 2 * kGuard), kGuardColour) {
    for (int y = 0; y < height_; ++y) std::fill_n(Screen() + static_cast<size_t>(y) * Pitch(), width_, clBlack);
  }
  uint32_t* Screen() { return pixels_.data() + static_cast<size_t>(kGuard) * Pitch() + kGuard; }
  int Pitch() const { return width_ + 2 * kGuard; }
  long GuardPixelsChanged() const {
    long changed = 0;
    for (int y = 0; y < height_ + 2 * kGuard; ++y)
      for (int x = 0; x < Pitch(); ++x) {
        const bool inside = x >= kGuard && x < kGuard + width_ && y >= kGuard && y < kGuard + height_;
        changed += !inside && pixels_[static_cast<size_t>(y) * Pitch() + x] != kGuardColour;
      }
    return changed;
  }

 private:
  int width_, height_;
  std::vector<uint32_t> pixels_;
};

size_t HeapBytesInUse() { return mallinfo2().uordblks; }

long ResidentKilobytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The verse file of the program's folder: Christmas Eve and Christmas Day.
void WriteChristmasVerses(const testing::ScratchDirectory& program) {
  program.Write(kVerseFileName,
                "24.12.2024\r\n/Prvni verse Stedreho dne. /Lk 1:78\r\n/Druhy verse Stedreho dne. /Lk 1:79\r\n"
                "25.12.2024\r\n/Slovo se stalo telem. /Jan 1:14\r\n");
}

// A screen, and a day from its noon to the next day's noon. The file has
// verses for Christmas Eve and Christmas Day only; the clock may stand at
// any year, before year 1 or after 9999 as well.
struct SimulatedDay {
  TSize Screen;
  const char* Name;
  CivilDate First, Second;
  const char* VerseAfter;  // the verse shown at the end; nullptr: the second day's list verse
};

class SimulatedDayTest : public ::testing::TestWithParam<SimulatedDay> {};

TEST_P(SimulatedDayTest, EveryTickKeepsTheInvariantsAndMemoryStaysFlat) {
  const SimulatedDay& day = GetParam();
  const int width = day.Screen.Width, height = day.Screen.Height;
  const testing::ScratchDirectory program("kvelo-day");
  WriteChristmasVerses(program);
  testing::SaverRig rig(
      {.Screen = {width, height}, .Today = day.First, .Seed = 7, .ProgramDirectory = program.WithSeparator()});
  ASSERT_TRUE(rig.f.UseVerseFile);
  GuardedScreen screen(width, height);
  rig.f.Surface.Attach(screen.Screen(), width, height, screen.Pitch());
  rig.f.Surface.TrackDamage(&rig.f.Damage);

  std::vector<size_t> heap;  // at the end of each hour
  std::vector<long> resident;
  long failures = 0;  // ticks that broke an invariant; only the first few are reported
  const auto check = [&](bool holds, const char* what, long tick) {
    if (holds) return;
    if (++failures <= 5) ADD_FAILURE() << what << " at tick " << tick << " (step " << rig.f.Step << ")";
  };
  // The first tick starts the first pass at step 40, which it holds.
  rig.Tick();
  Int previous_step = rig.f.Step;
  long passes = 0;
  int lit_hours = 0;  // hours that ended with something on the screen (it is the guarded one)
  for (int hour = 0; hour < 24; ++hour) {
    if (hour == 12) rig.clock.Set(day.Second);  // midnight
    for (long i = 0; i < kTicksPerHour; ++i) {
      const long tick = hour * kTicksPerHour + i;
      rig.Tick();
      const TForm1& f = rig.f;
      check(f.Step >= 0 && f.Step <= 100, "Step outside 0..100", tick);
      // A step that holds lowers Step again, so an unchanged Step is a held one.
      if (f.Step != previous_step) check(f.Busy == 0, "a step ended with Busy set", tick);
      if (f.Step == 0 && previous_step == 99) ++passes;
      previous_step = f.Step;
      for (const Int offset : {f.OffsetX, f.PrevOffsetX, f.NextOffsetX})
        check(offset >= 0 && offset <= f.RangeX, "an X offset outside 0..RangeX", tick);
      for (const Int offset : {f.OffsetY, f.PrevOffsetY, f.NextOffsetY})
        check(offset >= 0 && offset <= f.RangeY, "a Y offset outside 0..RangeY", tick);
      check(f.VerseCount >= 1 && f.VerseCount <= 7, "VerseCount outside 1..7", tick);
      check(f.VerseIndex >= 1 && f.VerseIndex <= f.VerseCount + 1, "VerseIndex outside 1..VerseCount + 1", tick);
      // A strip slides down at the block's left edge (steps 21, 71 and, in
      // the first pass, 46, each held by lowering Step).
      const bool strip_slides = f.Step == 20 || f.Step == 70 || (f.Step == 45 && f.FirstCycle);
      if (strip_slides && f.Busy != 0)
        check(f.CurX >= 0 && f.CurX + f.Panel.Width() <= width, "a strip cut by the screen's edge", tick);
    }
    EXPECT_EQ(screen.GuardPixelsChanged(), 0) << "drawn outside the screen in hour " << hour + 1;
    lit_hours += testing::NonBlackPixels(rig.f.Surface) > 0;
    heap.push_back(HeapBytesInUse());
    resident.push_back(ResidentKilobytes());
  }
  EXPECT_FALSE(rig.app.Terminated());
  EXPECT_GT(lit_hours, 0);
  EXPECT_GT(passes, 1000);  // a pass takes about a minute
  if (day.VerseAfter) {
    EXPECT_EQ(rig.f.CurrentVerse, day.VerseAfter);
  } else {
    const TMemo& list = rig.forms.Form2->VerseMemo(ListForSeason(rig.f.SeasonName));
    EXPECT_EQ(rig.f.CurrentVerse, list.Line(ListLineForDay(day.Second, list.LineCount())));
  }
  // The file was read once a day, not once a pass.
  EXPECT_EQ(rig.f.VerseFile.Readings(), 2);
  // From the second hour on (the first one fills the caches), the heap in
  // use and the resident size stay where they are.
  const auto [heap_low, heap_high] = std::minmax_element(heap.begin() + 1, heap.end());
  EXPECT_LE(*heap_high - *heap_low, 64u * 1024) << "heap in use from " << *heap_low << " to " << *heap_high;
  const auto [resident_low, resident_high] = std::minmax_element(resident.begin() + 1, resident.end());
  EXPECT_LE(*resident_high - *resident_low, 1024) << "resident kB from " << *resident_low << " to " << *resident_high;
  std::printf("24 hours at %dx%d, %s: %ld passes; heap in use %zu .. %zu bytes; resident %ld .. %ld kB\n", width,
              height, day.Name, passes, *heap_low, *heap_high, *resident_low, *resident_high);
}

constexpr const char* kChristmasDay = "Slovo se stalo telem. /Jan 1:14";
INSTANTIATE_TEST_SUITE_P(
    ScreensAndDays, SimulatedDayTest,
    ::testing::Values(SimulatedDay{{800, 600}, "Christmas", {24, 12, 2024}, {25, 12, 2024}, kChristmasDay},
                      SimulatedDay{{1366, 768}, "Christmas", {24, 12, 2024}, {25, 12, 2024}, kChristmasDay},
                      SimulatedDay{{800, 600}, "YearMinus1To0", {31, 12, -1}, {1, 1, 0}, nullptr},
                      SimulatedDay{{800, 600}, "Year10000To10001", {31, 12, 10000}, {1, 1, 10001}, nullptr}),
    [](const ::testing::TestParamInfo<SimulatedDay>& day) {
      return std::to_string(day.param.Screen.Width) + "x" + std::to_string(day.param.Screen.Height) + "_" +
             day.param.Name;
    });

}  // namespace
}  // namespace kvelo
