// kvelo-tool render: the saver from its start on a W x H screen, with today
// fixed and the random generator seeded, for S seconds of saver time
// (simulated ticks, not waited for), written as a PNG. With --scale S the
// screen is drawn at S device pixels per logical pixel (1.5 and the like
// too), as on a HiDPI display; --scale auto takes the scale the saver would
// choose for a full screen of that size. The verse comes as in the saver:
// from the verse file the saver would read, or from the one given with
// --verse-file, or from the lists alone with --no-verse-file.
#include <cstdio>
#include <filesystem>

#include "hosts/headless/headless_saver.h"
#include "platform/files.h"
#include "platform/screen_layout.h"
#include "saver/form1.h"
#include "saver/start_up.h"
#include "tools/kvelo_tool/arguments.h"
#include "tools/kvelo_tool/commands.h"
#include "tools/kvelo_tool/png_writer.h"
#include "verses/verse_file.h"
#include "verses/verses_for_day.h"

namespace kvelo {
namespace {

// A day of saver time: the date stands still in a render, so a longer one
// would only repeat its cycles.
constexpr int64_t kMaxSeconds = 86400;

}  // namespace

int RenderCommand(const Arguments& args) {
  int width = 0, height = 0;
  CivilDate date;
  bool have_size = false, have_date = false;
  int64_t seed = 0, seconds = 0, every = 1;
  double scale = 1;
  bool auto_scale = false;
  std::string out, frames, verse_file;
  bool no_verse_file = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--no-verse-file") {
      no_verse_file = true;
      continue;
    }
    if (i + 1 >= args.size()) return UsageError("render: " + a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--size") {
      if (!ParseScreenSize(v, width, height))
        return UsageError("render: bad size '" + v + "' (WxH, each from 1 to " + std::to_string(kMaxRenderSide) +
                          ", e.g. 1920x1080)");
      have_size = true;
    } else if (a == "--date") {
      if (!ParseIsoDate(v, date)) return UsageError("render: '" + v + "' is not a date (YYYY-MM-DD)");
      have_date = true;
    } else if (a == "--seed") {
      if (!ParseCount(v, 0, UINT32_MAX, seed)) return UsageError("render: bad seed '" + v + "' (0 to 4294967295)");
    } else if (a == "--seconds") {
      if (!ParseCount(v, 0, kMaxSeconds, seconds))
        return UsageError("render: bad number of seconds '" + v + "' (0 to " + std::to_string(kMaxSeconds) + ")");
    } else if (a == "--scale") {
      auto_scale = v == "auto";
      if (!auto_scale && !ParseScale(v, scale))
        return UsageError("render: bad scale '" + v + "' (1 to 8, e.g. 2 or 1.5, or auto)");
    } else if (a == "--out") {
      out = v;
    } else if (a == "--frames") {
      frames = v;
    } else if (a == "--verse-file") {
      verse_file = v;
    } else if (a == "--every") {
      if (!ParseCount(v, 1, 1000000000, every)) return UsageError("render: bad --every '" + v + "' (1 to 1000000000)");
    } else {
      return UsageError("render: unknown option '" + a + "'");
    }
  }
  if (!have_size || !have_date || out.empty()) return UsageError("render: --size, --date and --out are required");
  if (no_verse_file && !verse_file.empty())
    return UsageError("render: --verse-file and --no-verse-file exclude each other");
  if (!verse_file.empty()) {
    // Refused here as `verses` refuses it, rather than shown as no verse.
    if (const OpenedFile opened = OpenVerseFile(verse_file); !opened.File) {
      std::fprintf(stderr, "kvelo-tool: render: cannot read %s: %s\n", verse_file.c_str(), opened.Reason.c_str());
      return 1;
    }
  }
  if (verse_file.empty() && !no_verse_file) {
    // Said as verses says it, on stderr.
    const SaversVerseFileChoice saver = ChooseSaversVerseFile();
    verse_file = saver.Path;
    if (const std::string words = VerseSourceWords(saver, VersesForDay(date, verse_file)); !words.empty())
      std::fprintf(stderr, "kvelo-tool: render: %s\n", words.c_str());
  }
  if (!frames.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(frames, ec);
    if (ec) return OutputError("render: cannot make " + frames + ": " + ec.message());
  }

  if (auto_scale) scale = LayoutForWindow(width, height, 0, std::nullopt).Scale;
  HeadlessSaver saver(width, height, date, static_cast<uint32_t>(seed), {"/s"}, ExecutableDirectory(), scale);
  saver.f.UseVerseFile = !verse_file.empty();
  saver.f.VerseFilePath = verse_file;
  const int64_t ticks = seconds * 1000 / saver.f.Timer1.Interval;
  std::string error;
  for (int64_t tick = 1; tick <= ticks && !saver.app.Terminated(); ++tick) {
    saver.Tick();
    if (!frames.empty() && tick % every == 0) {
      char name[32];
      std::snprintf(name, sizeof name, "/frame-%06lld.png", static_cast<long long>(tick));
      if (!WritePng(saver.host.Screen(), frames + name, &error)) return OutputError("render: " + error);
    }
  }
  if (!WritePng(saver.host.Screen(), out, &error)) return OutputError("render: " + error);
  return 0;
}

}  // namespace kvelo
