// The verse choice with a big verse file. A pass that finds the file as it
// was costs one stat inside the tick (PickVerse); a reading, made once per
// change and in the running saver on a worker thread, goes up to the end of
// today's block, so a block at the end of the file is its worst case. The
// 1 MB and 50 MB cases and the checker show how they scale, and the
// checker's worst case shows that its memory does not.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "hosts/headless/headless_saver.h"
#include "saver/form1.h"
#include "saver/start_up.h"
#include "support/scratch_directory.h"
#include "verses/verse_file.h"
#include "verses/verse_file_check.h"
#include "saver/verse_of_the_day.h"

namespace kvelo {
namespace {

namespace fs = std::filesystem;

const CivilDate kToday{15, 7, 2001};

// A program directory with a verse file of about `bytes`: a block a day for
// days before today, in date order, today's block last.
class VerseFileDirectory {
 public:
  explicit VerseFileDirectory(size_t bytes) {
    std::string content;
    content.reserve(bytes + 4096);
    const std::string verses =
        "/Ukazkovy text prvniho verse pro tento den, dost dlouhy jako skutecny. /Ukazka 2:11\r\n"
        "/Druhy ukazkovy text pro tentyz den. /Ukazka 2:14\r\n\r\n";
    for (int year = 1; content.size() < bytes; ++year)
      for (int month = 1; month <= 12 && content.size() < bytes; ++month)
        for (int day = 1; day <= 28 && content.size() < bytes; ++day)
          content += std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year) + "\r\n" + verses;
    content += "15.7.2001\r\n/Dnesni verse na konci souboru. /Jan 3:16\r\n/A druhy. /Jan 3:17\r\n";
    dir_.Write(kVerseFileName, content);
  }
  std::string Path() const { return dir_.WithSeparator(); }

 private:
  const testing::ScratchDirectory dir_{"kvelo-bench"};
};

struct Saver : HeadlessSaver {
  explicit Saver(const std::string& program_directory) : HeadlessSaver(640, 480, kToday, 7, {"/s"}, program_directory) {
    f.VerseIndex = 1;
  }
};

void BM_PickVerseWithVerseFile(benchmark::State& state) {
  const VerseFileDirectory dir(static_cast<size_t>(state.range(0)) << 20);
  Saver saver(dir.Path());
  if (!saver.f.UseVerseFile) state.SkipWithError("the verse file is not switched on");
  for (auto _ : state) {
    PickVerse(saver.f);
    benchmark::DoNotOptimize(saver.f.CurrentVerse);
  }
  if (saver.f.VerseCount != 2) state.SkipWithError("today's block was not found");
  state.counters["readings"] = static_cast<double>(saver.f.VerseFile.Readings());
}
BENCHMARK(BM_PickVerseWithVerseFile)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_ReadVerseFile(benchmark::State& state) {
  const VerseFileDirectory dir(static_cast<size_t>(state.range(0)) << 20);
  for (auto _ : state) {
    const VerseFileResult r = ReadVerseFileFor(dir.Path() + kVerseFileName, kToday);
    if (r.Count != 2) state.SkipWithError("today's block was not found");
    benchmark::DoNotOptimize(r.Verses[0]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (state.range(0) << 20));
}
BENCHMARK(BM_ReadVerseFile)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_PickVerseFromTheLists(benchmark::State& state) {
  Saver saver("/nonexistent/");
  for (auto _ : state) {
    PickVerse(saver.f);
    benchmark::DoNotOptimize(saver.f.CurrentVerse);
  }
}
BENCHMARK(BM_PickVerseFromTheLists)->Unit(benchmark::kMicrosecond);

void BM_CheckVerseFile(benchmark::State& state) {
  const VerseFileDirectory dir(static_cast<size_t>(state.range(0)) << 20);
  for (auto _ : state) {
    const VerseFileCheck check = CheckVerseFile(dir.Path() + kVerseFileName);
    benchmark::DoNotOptimize(check.Blocks.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (state.range(0) << 20));
}
BENCHMARK(BM_CheckVerseFile)->Arg(1)->Unit(benchmark::kMillisecond);

// The checker's worst case: the largest file it reads, every line a finding
// (and an empty block every other line). Its memory must not grow with the
// file: peak_rss_mb is the whole process's peak, the file written in pieces.
void BM_CheckVerseFileOfFindings(benchmark::State& state) {
  const testing::ScratchDirectory scratch("kvelo-bench-findings");
  const std::string path = scratch / kVerseFileName;
  {
    std::ofstream out(path, std::ios::binary);
    const std::string piece = [] {
      std::string lines;
      for (int day = 1; day <= 28; ++day) lines += std::to_string(day) + ".2.2001\r\n/abc/x\r\nNadpis\r\n";
      return lines;
    }();
    for (size_t written = 0; written + piece.size() <= kMaxVerseFileBytes; written += piece.size()) out << piece;
  }
  int64_t findings = 0;
  for (auto _ : state) {
    const VerseFileCheck check = CheckVerseFile(path);
    if (!check.Readable) state.SkipWithError(check.Error.c_str());
    findings = check.FindingCount;
  }
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_CheckVerseFileOfFindings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvelo
