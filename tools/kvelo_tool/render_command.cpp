// kvelo-tool render: the saver from its start on a W x H screen, with today
// fixed and the random generator seeded, for S seconds of saver time
// (simulated ticks, not waited for), written as a PNG. With --scale N the
// screen is drawn at N device pixels per logical pixel, as on a HiDPI display.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "hosts/headless/headless_saver.h"
#include "platform/files.h"
#include "saver/form1.h"
#include "saver/start_up.h"
#include "tools/kvelo_tool/commands.h"
#include "tools/kvelo_tool/png_writer.h"

namespace kvelo {
namespace {

bool ParseNumber(const std::string& text, long min, long max, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || v < min || v > max) return false;
  value = v;
  return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  long w = 0, h = 0;
  if (x == std::string::npos || !ParseNumber(text.substr(0, x), 1, 16384, w) ||
      !ParseNumber(text.substr(x + 1), 1, 16384, h))
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

int RenderCommand(const Arguments& args) {
  int width = 0, height = 0;
  CivilDate date;
  bool have_size = false, have_date = false;
  long seed = 0, seconds = 0, every = 1, scale = 1;
  std::string out, frames;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) return UsageError("render: " + a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--size") {
      if (!ParseSize(v, width, height)) return UsageError("render: bad size '" + v + "' (WxH, e.g. 1920x1080)");
      have_size = true;
    } else if (a == "--date") {
      if (!ParseIsoDate(v, date)) return UsageError("render: '" + v + "' is not a date (YYYY-MM-DD)");
      have_date = true;
    } else if (a == "--seed") {
      if (!ParseNumber(v, 0, 4294967295L, seed)) return UsageError("render: bad seed '" + v + "'");
    } else if (a == "--seconds") {
      if (!ParseNumber(v, 0, 86400L * 366, seconds)) return UsageError("render: bad number of seconds '" + v + "'");
    } else if (a == "--scale") {
      if (!ParseNumber(v, 1, 8, scale)) return UsageError("render: bad scale '" + v + "' (1 to 8)");
    } else if (a == "--out") {
      out = v;
    } else if (a == "--frames") {
      frames = v;
    } else if (a == "--every") {
      if (!ParseNumber(v, 1, 1000000000L, every)) return UsageError("render: bad --every '" + v + "'");
    } else {
      return UsageError("render: unknown option '" + a + "'");
    }
  }
  if (!have_size || !have_date || out.empty())
    return UsageError("render: --size, --date and --out are required");
  if (!frames.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(frames, ec);
    if (ec) return UsageError("render: cannot make " + frames + ": " + ec.message());
  }

  HeadlessSaver saver(width, height, date, static_cast<uint32_t>(seed), {"/s"}, ExecutableDirectory(),
                      static_cast<int>(scale));
  const long ticks = seconds * 1000 / saver.f.Timer1.Interval;
  std::string error;
  for (long tick = 1; tick <= ticks && !saver.app.Terminated(); ++tick) {
    saver.Tick();
    if (!frames.empty() && tick % every == 0) {
      char name[32];
      std::snprintf(name, sizeof name, "/frame-%06ld.png", tick);
      if (!WritePng(saver.host.Screen(), frames + name, &error)) return UsageError("render: " + error);
    }
  }
  if (!WritePng(saver.host.Screen(), out, &error)) return UsageError("render: " + error);
  return 0;
}

}  // namespace kvelo
