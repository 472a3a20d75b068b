// kvelo-tool: the saver's companion for people and scripts. It renders the
// saver headless, answers questions about the church year and the verses,
// checks a verse file and shows the pictures.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>

#include "tools/kvelo_tool/commands.h"
#include "tools/kvelo_tool/usage.h"
#include "tools/kvelo_tool/xscreensaver_add.h"

namespace kvelo {

int UsageError(const std::string& message) {
  std::fprintf(stderr, "kvelo-tool: %s\n", message.c_str());
  return 2;
}

int OutputError(const std::string& message) {
  std::fprintf(stderr, "kvelo-tool: %s\n", message.c_str());
  return 1;
}

bool ParseDateArgument(const std::string& command, const std::string& text, CivilDate& date, int& exit_code) {
  if (ParseIsoDate(text, date)) return true;
  exit_code = UsageError(command + ": '" + text + "' is not a date (YYYY-MM-DD, from 0001-01-01 to 9999-12-31)");
  return false;
}

}  // namespace kvelo

namespace {

bool AsksForHelp(const kvelo::Arguments& args) {
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

int RunCommand(const std::string& command, const kvelo::Arguments& args) {
  // Every command's own usage, before its arguments are read as values.
  if (const std::optional<std::string> usage = kvelo::CommandUsage(command); usage && AsksForHelp(args)) {
    std::fputs(usage->c_str(), stdout);
    return 0;
  }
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
    std::fputs(kvelo::ToolUsage().c_str(), stdout);
    return 0;
  }
  return kvelo::UsageError("unknown command '" + command + "' (kvelo-tool --help lists the commands)");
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
    std::fputs(kvelo::ToolUsage().c_str(), stderr);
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
