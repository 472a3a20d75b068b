// kvelo-tool day and days: the church year as the saver sees it. "day" is
// for people (the date block's lines, its colour, the verse of the day);
// "days" is a stable tab-separated table for scripts.
#include <cstdio>

#include "calendar/day_listing.h"
#include "calendar/liturgical_year.h"
#include "calendar/season_colour.h"
#include "calendar/weekday_names.h"
#include "tools/kvelo_tool/commands.h"
#include "tools/kvelo_tool/day_json.h"
#include "verses/verse_file.h"
#include "verses/verse_file_check.h"
#include "verses/verses_for_day.h"

namespace kvelo {
namespace {

const char* ColourName(TColor colour) {
  if (colour == clWhite) return "white";
  if (colour == MakeColor(0, 255, 0)) return "green";
  if (colour == MakeColor(255, 0, 255)) return "magenta";
  return "other";
}

}  // namespace

int DayCommand(const Arguments& given) {
  Arguments args = given;
  const bool json = std::erase(args, std::string("--json")) > 0;
  if (args.size() > 1) return UsageError("day: usage: kvelo-tool day [YYYY-MM-DD] [--json]");
  CivilDate date = SystemClock().Today();
  int exit_code = 0;
  if (args.size() == 1 && !ParseDateArgument("day", args[0], date, exit_code)) return exit_code;

  const VerseFileLocation location = SaversVerseFile();
  const std::string verse_file = location.ReadPath();
  const bool use_verse_file = location.IsOn();
  const VersesForDayResult verses = VersesForDay(date, use_verse_file ? verse_file : std::string());

  // The feast and season lines as the date block shows them (Holy Saturday
  // without its Lent).
  const LiturgicalDate& day = verses.Day;
  const TColor colour = SeasonColour(day);
  if (json)
    return PrintDayJson({date, WeekdayName(DayOfWeek(date)), day.FeastName, SeasonShown(day), colour}, verses,
                        verse_file);
  std::printf("weekday: %s\n", WeekdayName(DayOfWeek(date)).ToUtf8().c_str());
  std::printf("date: %s\n", ShortDateText(date).ToUtf8().c_str());
  std::printf("feast: %s\n", day.FeastName.ToUtf8().c_str());
  std::printf("season: %s\n", SeasonShown(day).ToUtf8().c_str());
  std::printf("colour: %s (%d, %d, %d)\n", ColourName(colour), RedOf(colour), GreenOf(colour), BlueOf(colour));
  if (!verses.Ok) {
    std::fflush(stdout);
    std::fprintf(stderr, "kvelo-tool: day: cannot read the verse file %s: %s\n", verse_file.c_str(),
                 verses.Error.c_str());
    return 1;
  }
  if (use_verse_file || location.SwitchedOff()) std::printf("verse file: %s\n", DescribeVerseFile(location).c_str());
  for (const ShortString& verse : verses.Verses) std::printf("verse: %s\n", EscapeVerseFileText(verse).c_str());
  if (verses.FromVerseFile)
    std::printf("verse source: verse file %s\n", verse_file.c_str());
  else
    std::printf("verse source: list %s, line %d\n", VerseListTitle(verses.List), verses.ListLine + 1);
  return 0;
}

int DaysCommand(const Arguments& args) {
  if (args.size() != 2) return UsageError("days: usage: kvelo-tool days FROM TO (YYYY-MM-DD each)");
  CivilDate from, to;
  int exit_code = 0;
  if (!ParseDateArgument("days", args[0], from, exit_code) || !ParseDateArgument("days", args[1], to, exit_code))
    return exit_code;
  if (DateSerial(to) < DateSerial(from)) return UsageError("days: FROM " + args[0] + " is after TO " + args[1]);
  // Writing stops at the first failure, which main reports.
  ListDays(from, to, [](std::string_view chunk) {
    if (!std::ferror(stdout)) std::fwrite(chunk.data(), 1, chunk.size(), stdout);
  });
  return 0;
}

}  // namespace kvelo
