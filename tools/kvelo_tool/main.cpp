// kvelo-tool: the saver's companion for people and scripts. It renders the
// saver headless, answers questions about the church year and the verses,
// checks a verse file and shows the pictures.
#include <clocale>
#include <cstdio>

#include "tools/kvelo_tool/commands.h"
#include "tools/kvelo_tool/xscreensaver_add.h"

namespace kvelo {

int UsageError(const std::string& message) {
  std::fprintf(stderr, "kvelo-tool: %s\n", message.c_str());
  return 2;
}

bool ParseDateArgument(const std::string& command, const std::string& text, CivilDate& date, int& exit_code) {
  if (ParseIsoDate(text, date)) return true;
  exit_code = UsageError(command + ": '" + text + "' is not a date (YYYY-MM-DD, from 0001-01-01 to 9999-12-31)");
  return false;
}

}  // namespace kvelo

namespace {

const char* kUsage =
    "usage: kvelo-tool COMMAND [ARGS]\n"
    "  render --size WxH --date YYYY-MM-DD --seed N --seconds S --out FILE.png [--scale N] [--frames DIR --every N]\n"
    "      run the saver headless and write the screen as a PNG\n"
    "  day [YYYY-MM-DD] [--json]\n"
    "      the date block of the day (today by default): weekday, date, feast, season and\n"
    "      colour, then the verse of the day and the list or file it comes from;\n"
    "      --json: the same as one JSON object on one line\n"
    "  days FROM TO\n"
    "      one line per day, tab-separated: YYYY-MM-DD, weekday, feast, season (UTF-8)\n"
    "  verses [YYYY-MM-DD] [--verse-file FILE]\n"
    "      the verses the saver shows that day, one per line, in the order of the passes;\n"
    "      without --verse-file the verse file beside the program is read when it exists\n"
    "  verse-file check [FILE]\n"
    "      what the saver makes of a verse file (default: kveloscr.dat beside the program):\n"
    "      every line it ignores or reads differently than it looks, and the dates found\n"
    "  pictures --out FILE.png [--scale N]\n"
    "      a contact sheet of the 27 stored pictures with their names and sizes\n"
    "  xscreensaver-add [--app-defaults FILE]\n"
    "      add Kvelo to the programs list in ~/.xscreensaver (a new file starts from\n"
    "      xscreensaver's default list); the old file is kept as a backup\n"
    "  --version, --help\n"
    "exit codes: 0 done (check: no problems found), 1 problems found or a file that\n"
    "cannot be read, 2 bad usage (a date that is not a real date included)\n";

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string command = argv[1];
  const kvelo::Arguments args(argv + 2, argv + argc);
  if (command == "render") return kvelo::RenderCommand(args);
  if (command == "day") return kvelo::DayCommand(args);
  if (command == "days") return kvelo::DaysCommand(args);
  if (command == "verses") return kvelo::VersesCommand(args);
  if (command == "verse-file") return kvelo::VerseFileCommand(args);
  if (command == "pictures") return kvelo::PicturesCommand(args);
  if (command == "xscreensaver-add") return kvelo::XscreensaverAddCommand(args);
  if (command == "--version") {
    std::fputs("kvelo-tool " KVELO_VERSION "\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fputs(kUsage, stderr);
  return kvelo::UsageError("unknown command '" + command + "'");
}
