// The verse file as the running saver reads it: kept while the file and the
// day stay the same and read again when either changes; anything but a
// regular file of at most 64 MB refused unread; the same answer from the
// worker as from the tick; a worker that does not answer given up on; and, through the timeline, a verse that waits
// for the worker without changing what the saver shows.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/text_file.h"
#include "saver/verse_of_the_day.h"
#include "support/saver_rig.h"
#include "support/scratch_directory.h"
#include "verses/verse_file.h"
#include "verses/verse_file_cache.h"

namespace kvelo {
namespace {

namespace fs = std::filesystem;

const CivilDate kDay{15, 7, 2001};
const std::string kFile =
    "15.7.2001\r\n/Prvni verse dne. /Jan 1:1\r\n/Druhy verse dne. /Jan 1:2\r\n"
    "16.7.2001\r\n/Verse druheho dne. /Jan 2:1\r\n";

// A program folder of the test's own, with the verse file's path in it.
class Scratch {
 public:
  std::string Dir() const { return dir_.WithSeparator(); }
  std::string File() const { return dir_ / kVerseFileName; }
  void Write(const std::string& content) const { dir_.Write(kVerseFileName, content); }

 private:
  const testing::ScratchDirectory dir_{"kvelo-cache"};
};

std::vector<std::string> VersesOf(const VerseFileResult& r) {
  std::vector<std::string> verses;
  for (int i = 0; i < r.Count; ++i) verses.emplace_back(r.Verses[i].View());
  return verses;
}

// The worker's answer, waited for (a minute at most: a 64 MB reading takes
// seconds under the sanitizers on a busy machine).
std::optional<VerseFileResult> AnswerOf(VerseFileCache& cache, std::optional<VerseFileResult> asked) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!asked && std::chrono::steady_clock::now() < give_up) {
    asked = cache.Collect();
    if (!asked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return asked;
}

TEST(VerseFileCacheTest, AFileReadOnceIsReadAgainOnlyWhenItOrTheDayChanges) {
  struct Case {
    const char* what;
    std::function<void(const Scratch&)> change;
    CivilDate day;
    bool read_again;
    std::vector<std::string> verses;
  } cases[] = {
      {"nothing changed",
       [](const Scratch&) {},
       kDay,
       false,
       {"Prvni verse dne. /Jan 1:1", "Druhy verse dne. /Jan 1:2"}},
      {"the next day", [](const Scratch&) {}, {16, 7, 2001}, true, {"Verse druheho dne. /Jan 2:1"}},
      {"new content of another size",
       [](const Scratch& s) { s.Write("15.7.2001\r\n/Jiny verse dne. /Jan 3:1\r\n"); },
       kDay,
       true,
       {"Jiny verse dne. /Jan 3:1"}},
      {"a new modification time",
       [](const Scratch& s) { fs::last_write_time(s.File(), fs::last_write_time(s.File()) + std::chrono::seconds(5)); },
       kDay,
       true,
       {"Prvni verse dne. /Jan 1:1", "Druhy verse dne. /Jan 1:2"}},
      {"another file of the same content renamed over it",
       [](const Scratch& s) {
         const auto time = fs::last_write_time(s.File());
         std::ofstream(s.Dir() + "new", std::ios::binary) << kFile;
         fs::last_write_time(s.Dir() + "new", time);
         fs::rename(s.Dir() + "new", s.File());
       },
       kDay,
       true,
       {"Prvni verse dne. /Jan 1:1", "Druhy verse dne. /Jan 1:2"}},
  };
  for (const FileReading reading : {FileReading::InTick, FileReading::OnWorker}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (reading == FileReading::OnWorker ? ", on the worker" : ", in the tick"));
      Scratch scratch;
      scratch.Write(kFile);
      VerseFileCache cache(reading);
      ASSERT_TRUE(AnswerOf(cache, cache.Request(scratch.File(), kDay)));
      c.change(scratch);
      const std::optional<VerseFileResult> again = cache.Request(scratch.File(), c.day);
      // Kept: answered at once, whoever reads.
      EXPECT_EQ(again.has_value(), !c.read_again || reading == FileReading::InTick);
      const std::optional<VerseFileResult> answer = AnswerOf(cache, again);
      ASSERT_TRUE(answer);
      EXPECT_TRUE(answer->Ok) << answer->Error;
      EXPECT_EQ(VersesOf(*answer), c.verses);
      EXPECT_EQ(cache.Readings(), c.read_again ? 2 : 1);
    }
  }
}

// Refused before anything is read, by whoever opens it: nothing under the
// name is ever waited on or read without end.
TEST(VerseFileCacheTest, AnythingButARegularFileWithinTheBoundIsRefusedUnread) {
  if (::access("/dev/zero", R_OK) != 0) GTEST_SKIP() << "no /dev/zero";
  struct Case {
    const char* what;
    std::function<void(const Scratch&)> make;
    const char* reason;  // in the error
  } cases[] = {
      {"a FIFO with no writer", [](const Scratch& s) { ASSERT_EQ(::mkfifo(s.File().c_str(), 0600), 0); }, "FIFO"},
      {"a link to /dev/zero", [](const Scratch& s) { fs::create_symlink("/dev/zero", s.File()); }, "character device"},
      {"a directory", [](const Scratch& s) { fs::create_directory(s.File()); }, "directory"},
      {"a file one byte over 64 MB",
       [](const Scratch& s) {
         s.Write("");
         fs::resize_file(s.File(), kMaxVerseFileBytes + 1);
       },
       "larger than"},
      {"no file", [](const Scratch&) {}, "No such file"},
  };
  for (const FileReading reading : {FileReading::InTick, FileReading::OnWorker}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      Scratch scratch;
      c.make(scratch);
      VerseFileCache cache(reading);
      const std::optional<VerseFileResult> answer = AnswerOf(cache, cache.Request(scratch.File(), kDay));
      ASSERT_TRUE(answer);
      EXPECT_FALSE(answer->Ok);
      EXPECT_NE(answer->Error.find(c.reason), std::string::npos) << answer->Error;
      EXPECT_EQ(cache.Readings(), 0);
      EXPECT_FALSE(cache.Reading());
    }
  }
}

TEST(VerseFileCacheTest, AFileOfExactly64MegabytesIsRead) {
  Scratch scratch;
  scratch.Write("15.7.2001\r\n/Na zacatku velkeho souboru. /Jan 1:1\r\n1.1.2001\r\n");
  fs::resize_file(scratch.File(), kMaxVerseFileBytes);  // the rest reads as one long line of NUL bytes
  VerseFileCache cache(FileReading::OnWorker);
  const std::optional<VerseFileResult> answer = AnswerOf(cache, cache.Request(scratch.File(), kDay));
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->Ok) << answer->Error;
  EXPECT_EQ(VersesOf(*answer), std::vector<std::string>{"Na zacatku velkeho souboru. /Jan 1:1"});
}

TEST(VerseFileCacheTest, AReadingToldToStopEndsWithoutAnAnswer) {
  Scratch scratch;
  scratch.Write(kFile);
  TextFile file;
  ASSERT_TRUE(file.Open(scratch.File(), nullptr));
  const std::atomic<bool> stop{true};
  const VerseFileResult r = ReadVerseFileFrom(file, kDay, &stop);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Count, 0);
}

// A worker that has not answered by its deadline is given up on: the pass
// gets a failure (and so the list verse); while that worker still reads,
// no second one is started for the file; its answer, when it comes late,
// is kept for the next request.
TEST(VerseFileCacheTest, AWorkerPastItsDeadlineIsGivenUpOnAndNeverJoinedByASecond) {
  Scratch scratch;
  // Millions of lines the reader looks at and skips before the day's block.
  std::string file;
  while (file.size() < (48u << 20)) file += "nic\r\n";
  scratch.Write(file + kFile);
  VerseFileCache cache(FileReading::OnWorker, std::chrono::milliseconds(1));
  ASSERT_FALSE(cache.Request(scratch.File(), kDay));
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::optional<VerseFileResult> late = cache.Collect();
  ASSERT_TRUE(late);
  if (late->Ok) GTEST_SKIP() << "the reading was over before its deadline";
  EXPECT_NE(late->Error.find("did not answer within"), std::string::npos) << late->Error;
  EXPECT_FALSE(cache.Reading());
  EXPECT_FALSE(cache.Collect());
  // The late reading takes seconds under the sanitizers on a busy machine;
  // a minute bounds the wait without racing it.
  std::optional<VerseFileResult> answer;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < give_up) {
    answer = cache.Request(scratch.File(), kDay);
    ASSERT_TRUE(answer) << "a second reading was started";
    if (answer->Ok) break;
    EXPECT_NE(answer->Error.find("has not answered"), std::string::npos) << answer->Error;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(answer->Ok) << answer->Error;
  EXPECT_EQ(VersesOf(*answer), (std::vector<std::string>{"Prvni verse dne. /Jan 1:1", "Druhy verse dne. /Jan 1:2"}));
  EXPECT_EQ(cache.Readings(), 1);
}

// A cache that ends while its worker reads does not wait for it: the
// worker keeps what it shares with the cache alive by itself.
TEST(VerseFileCacheTest, ACacheEndsWithoutWaitingForItsWorker) {
  Scratch scratch;
  std::string file;
  while (file.size() < (48u << 20)) file += "nic\r\n";
  scratch.Write(file + kFile);
  for (int i = 0; i < 3; ++i) {
    VerseFileCache cache(FileReading::OnWorker);
    ASSERT_FALSE(cache.Request(scratch.File(), kDay));
  }
}

// Read on a worker, the first pass's verse waits at step 40 (Busy 0) until
// the reading is in; from then on the saver draws exactly what the saver
// that reads in the tick draws, the ticks it waited later.
TEST(VerseFileCacheTest, OnAWorkerTheVerseWaitsForTheReadingAndTheScreenIsTheSame) {
  testing::BlockFont font;
  testing::ScopedFontEngine use_font(font);
  Scratch scratch;
  scratch.Write(kFile);
  testing::SaverRig in_tick({.Screen = {640, 480}, .Today = kDay, .Seed = 3, .ProgramDirectory = scratch.Dir()});
  testing::SaverRig on_worker({.Screen = {640, 480},
                               .Today = kDay,
                               .Seed = 3,
                               .ProgramDirectory = scratch.Dir(),
                               .VerseFileReading = FileReading::OnWorker});
  ASSERT_TRUE(on_worker.f.UseVerseFile);
  in_tick.Tick();
  on_worker.Tick();
  long waited = 0;
  for (; on_worker.f.VerseChoicePending && waited < 5000; ++waited) {
    EXPECT_EQ(on_worker.f.Step, 39);
    EXPECT_EQ(on_worker.f.Busy, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    on_worker.Tick();
  }
  ASSERT_FALSE(on_worker.f.VerseChoicePending);
  EXPECT_EQ(on_worker.f.CurrentVerse, in_tick.f.CurrentVerse);
  EXPECT_EQ(on_worker.f.CurrentVerse, "Prvni verse dne. /Jan 1:1");
  // Thousands of ticks on, past the next verse choice, made from the kept reading.
  const long ticks = 5000;
  in_tick.Tick(ticks);
  on_worker.Tick(ticks - waited);
  EXPECT_EQ(on_worker.f.Step, in_tick.f.Step);
  EXPECT_EQ(on_worker.f.CurrentVerse, "Druhy verse dne. /Jan 1:2");
  EXPECT_EQ(on_worker.f.CurrentVerse, in_tick.f.CurrentVerse);
  EXPECT_EQ(on_worker.f.VerseFile.Readings(), 1);
  long different = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) different += on_worker.host.Screen().Pixel(x, y) != in_tick.host.Screen().Pixel(x, y);
  EXPECT_EQ(different, 0);
}

// A resize starts a new cycle, whose first tick picks the verse again: a
// choice that still waits for the worker is finished, not made twice (which
// would start a second reading over the first).
TEST(VerseFileCacheTest, AResizeWhileTheVerseWaitsForTheReadingKeepsTheChoice) {
  testing::BlockFont font;
  testing::ScopedFontEngine use_font(font);
  Scratch scratch;
  // Millions of lines the reader looks at and skips before the day's block:
  // the reading takes a while, but well under the reading's deadline even
  // in a sanitized build on a slow machine.
  std::string file;
  while (file.size() < (12u << 20)) file += "nic\r\n";
  scratch.Write(file + kFile);
  testing::SaverRig saver({.Screen = {640, 480},
                           .Today = kDay,
                           .Seed = 3,
                           .ProgramDirectory = scratch.Dir(),
                           .VerseFileReading = FileReading::OnWorker});
  saver.Tick();
  if (!saver.f.VerseChoicePending) GTEST_SKIP() << "the reading was over before the next tick";
  saver.host.Resize(800, 600);
  saver.Tick();
  for (int waited = 0; saver.f.VerseChoicePending && waited < 5000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    saver.Tick();
  }
  ASSERT_FALSE(saver.f.VerseChoicePending);
  EXPECT_EQ(saver.f.CurrentVerse, "Prvni verse dne. /Jan 1:1");
  EXPECT_EQ(saver.f.VerseFile.Readings(), 1);
}

}  // namespace
}  // namespace kvelo
