// kvelo-tool: the saver's companion for people and scripts. It renders the
// saver headless, answers questions about the church year and the verses,
// checks a verse file and shows the pictures.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>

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
    "  render --size WxH --date YYYY-MM-DD --seed N --seconds S --out FILE.png [--scale S|auto] [--frames DIR --every N]\n"
    "      run the saver headless and write the screen as a PNG (W, H up to 8192; S up to 86400)\n"
    "  day [YYYY-MM-DD] [--json]\n"
    "      the date block of the day (today by default): weekday, date, feast, season and\n"
    "      colour, then the verse of the day and the list or file it comes from;\n"
    "      --json: the same as one JSON object on one line\n"
    "  days FROM TO\n"
    "      one line per day, tab-separated: YYYY-MM-DD, weekday, feast, season (UTF-8)\n"
    "  verses [YYYY-MM-DD] [--verse-file FILE]\n"
    "      the verses the saver shows that day, one per line, in the order of the passes;\n"
    "      control characters and backslashes escaped (\\x00, \\n, \\t, \\\\); without\n"
    "      --verse-file the saver's verse file is read when it is switched on: kveloscr.dat\n"
    "      in the user's folder (~/.config/kvelo/), or else beside the program\n"
    "  verse-file check [FILE]\n"
    "      what the saver makes of a verse file (default: the saver's, as verses finds it):\n"
    "      every line it ignores or reads differently than it looks (the first 100), and the\n"
    "      dates found (the first 1000); a file over 64 MB or not a regular file is not read\n"
    "  pictures --out FILE.png [--scale N]\n"
    "      a contact sheet of the 27 stored pictures with their names and sizes\n"
    "  xscreensaver-add [--app-defaults FILE]\n"
    "      add Kvelo to the programs list in ~/.xscreensaver (a new file starts from\n"
    "      xscreensaver's default list); the old file is kept as a backup\n"
    "  --version, --help\n"
    "exit codes: 0 done (check: no problems found), 1 problems found, a file that cannot\n"
    "be read or output that cannot be written, 2 bad usage (a date that is not a real\n"
    "date included)\n";

int RunCommand(const std::string& command, const kvelo::Arguments& args) {
  if (command == "render") return kvelo::RenderCommand(args);
  if (command == "day") return kvelo::DayCommand(args);
  if (command == "days") return kvelo::DaysCommand(args);
  if (command == "verses") return kvelo::VersesCommand(args);
  if (command == "verse-file") return kvelo::VerseFileCommand(args);
  if (command == "pictures") return kvelo::PicturesCommand(args);
  if (command == "xscreensaver-add") return kvelo::XscreensaverAddCommand(args);
  if (command == "--version") {
    std::fputs("kvelo-tool " KVELO_VERSION "\n", stdout);
    return 0;
  }
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fputs(kUsage, stderr);
  return kvelo::UsageError("unknown command '" + command + "'");
}

// A closed standard stream would be taken by the next file opened (the PNG
// being written, say), and what is printed would go into that file. Closed
// ones get a stand-in: /dev/full for stdout, so that printing still fails.
bool StandInForClosedStreams() {
  bool stdout_closed = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 1) stdout_closed = true;
    // open() takes the lowest free descriptor: fd, as those below are open by now.
    ::open(fd == 1 ? "/dev/full" : "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
  }
  return stdout_closed;
}

}  // namespace

int main(int argc, char** argv) {
  const bool stdout_closed = StandInForClosedStreams();
  std::setlocale(LC_ALL, "");
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string command = argv[1];
  errno = 0;
  const int code = RunCommand(command, kvelo::Arguments(argv + 2, argv + argc));
  // What a command prints is its result: output that could not be written
  // is a failure even where the command itself went well. The reason is the
  // last write's: this flush, or the write where a long output stopped.
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (!flushed || std::ferror(stdout)) {
    const std::string why = stdout_closed ? ": standard output is closed"
                            : error       ? std::string(": ") + std::strerror(error)
                                          : "";
    std::fprintf(stderr, "kvelo-tool: %s: cannot write the output%s\n", command.c_str(), why.c_str());
    return code == 0 ? 1 : code;
  }
  return code;
}
