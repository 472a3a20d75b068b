// The usage texts are written once, here: the commands' --help, the
// program's --help and its list of commands all come from this table.
#include "tools/kvelo_tool/usage.h"

namespace kvelo {
namespace {

// Keeps the command-line help as constant text and joins it into whole messages on request. Both
// public functions walk the same table: one strings all its rows together, the other looks a
// single row up by name and frames it as a usage message of its own. Each call builds a fresh
// string and changes nothing, so the calls need no order.
struct CommandHelp {
  const char* Name;
  // Holds no final newline, because both builders add one. A continuation line brings its own
  // indent, since the prefix goes before the first line only.
  const char* Synopsis;     // after "kvelo-tool "
  // Must end in a newline: the next row, the date note or the exit codes are appended straight
  // after it.
  const char* Description;  // lines indented by six blanks
  // Matters only to CommandUsage, as ToolUsage prints the date note once whatever the rows say.
  // Rows that leave it out get false.
  bool TakesDates = false;
};

// Row order is the order of the full help. The limits are typed by hand, so a change to
// kMaxSeconds (86400) in render or kMaxScale (4) in pictures has to be repeated here.
constexpr CommandHelp kCommands[] = {
    {"render",
     "render --size WxH --date YYYY-MM-DD --out FILE.png [--seed N] [--seconds S]\n"
     "       [--scale S|auto] [--frames DIR [--every N]] [--verse-file FILE | --no-verse-file]",
     "      run the saver headless from its start on a W x H screen (each side 1 to 8192)\n"
     "      for S seconds of saver time (0 to 86400, default 0; simulated, not waited for)\n"
     "      and write the screen as a PNG; --seed N (0 to 4294967295, default 0) seeds its\n"
     "      dice; --scale S (1 to 8, whole or not, e.g. 1.5) draws S device pixels per\n"
     "      pixel, as a HiDPI display, and auto the scale a full screen of W x H gets;\n"
     "      --frames DIR also writes DIR/frame-TTTTTT.png every N ticks (a tick is 30 ms\n"
     "      of saver time; N from 1, default 1); the verse comes from the saver's verse file\n"
     "      as verses finds it, from FILE, or with --no-verse-file from the lists alone\n",
     true},
    {"day", "day [YYYY-MM-DD] [--json]",
     "      the date block of the day (today by default): weekday, date, feast, season and\n"
     "      colour, then the verse of the day and the list or file it comes from;\n"
     "      --json: the same as one JSON object on one line\n",
     true},
    {"days", "days FROM TO", "      one line per day, tab-separated: YYYY-MM-DD, weekday, feast, season (UTF-8)\n",
     true},
    {"verses", "verses [YYYY-MM-DD] [--verse-file FILE]",
     "      the verses the saver shows that day, one per line, in the order of the passes;\n"
     "      control characters and backslashes escaped (\\x00, \\n, \\t, \\\\); without\n"
     "      --verse-file the saver's verse file is read when it is switched on: kveloscr.dat\n"
     "      in the first of these folders that holds kveloscr.dat or kveloscr.dt0 (switched\n"
     "      off): 1. the user's (~/.config/kvelo/), 2. the machine's (/etc/kvelo/ for the\n"
     "      programs in /usr, PREFIX/etc/kvelo/ in another prefix), 3. the program's own;\n"
     "      UTF-8 (with or without the byte-order mark) or Windows-1250, any line ends\n",
     true},
    {"verse-file", "verse-file check [FILE]",
     "      what the saver makes of a verse file (default: the saver's, as verses finds it):\n"
     "      every line it ignores or reads differently than it looks (the first 100), and the\n"
     "      dates found (the first 1000), the encoding and the line ends; a file over 64 MB or\n"
     "      not a regular file is not read; a switched-off one (kveloscr.dt0) is said so and checked\n"},
    {"pictures", "pictures --out FILE.png [--scale N]",
     "      a contact sheet of the 27 stored pictures with their names and sizes (N 1 to 4)\n"},
    {"xscreensaver-add", "xscreensaver-add [--app-defaults FILE]",
     "      add Kvelo to the programs list in ~/.xscreensaver (a new file starts from\n"
     "      xscreensaver's default list); the old file is kept as a backup\n"},
};

constexpr const char* kDates =
    "Dates run from 0001-01-01 to 9999-12-31; the church year (feasts and seasons) from 1583.\n";
constexpr const char* kExitCodes =
    "exit codes: 0 done (check: no problems found), 1 problems found, a file that cannot\n"
    "be read or output that cannot be written, 2 bad usage (a date that is not a real\n"
    "date included)\n";

// The first literal is made a std::string because two C strings cannot be joined with +.
std::string Entry(const CommandHelp& c) { return std::string("  ") + c.Synopsis + "\n" + c.Description; }

}  // namespace

std::string ToolUsage() {
  std::string text = "usage: kvelo-tool COMMAND [ARGS]   (kvelo-tool COMMAND --help: the command alone)\n";
  for (const CommandHelp& c : kCommands) text += Entry(c);
  // These two are options without a row, so CommandUsage finds nothing for them.
  text += "  --version, --help\n";
  return text + kDates + kExitCodes;
}

std::optional<std::string> CommandUsage(std::string_view command) {
  // The name must match whole and in case: "verse" finds neither "verses" nor "verse-file". The
  // conditional needs its parentheses, since + binds tighter than ?:.
  for (const CommandHelp& c : kCommands)
    if (command == c.Name)
      return "usage: kvelo-tool " + std::string(c.Synopsis) + "\n" + c.Description + (c.TakesDates ? kDates : "") +
             kExitCodes;
  return std::nullopt;
}

}  // namespace kvelo
