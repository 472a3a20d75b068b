// The usage text and the version line of the Linux saver program.
#include "hosts/sdl/help_and_version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kvelo {
namespace {

const char* kUsage =
    "usage: kvelo [/s | --root | --window-id ID | --window | --help | --version]\n"
    "  /s              the saver, full screen on every display (also /S, -s, -S, s, S);\n"
    "                  any key, mouse button or mouse movement ends it\n"
    "  (anything else) the settings dialog: read verses from the verse file or not\n"
    "  --root          as an xscreensaver hack, drawing into the root window (also -root)\n"
    "  --window-id ID  as an xscreensaver hack, drawing into window ID (also -window-id)\n"
    "  --window        the saver in a window of its own, until it is closed (also -window)\n"
    "  --help, -h      this text; --version: the version\n"
    "Started with XSCREENSAVER_WINDOW in its environment, kvelo draws into that window and\n"
    "leaves input and ending to xscreensaver. kvelo-tool(1) shows what it would show on a day.\n";

}  // namespace

std::optional<int> AnswerHelpOrVersion(const char* first_argument) {
  const char* text = nullptr;
  const bool help = std::strcmp(first_argument, "--help") == 0 || std::strcmp(first_argument, "-h") == 0;
  if (help) text = kUsage;
  if (std::strcmp(first_argument, "--version") == 0) text = "kvelo " KVELO_VERSION "\n";
  if (!text) return std::nullopt;
  errno = 0;
  const bool written = std::fputs(text, stdout) >= 0;
  if (std::fflush(stdout) == 0 && written) return 0;
  const int error = errno;
  std::fprintf(stderr, "kvelo: cannot write the %s: %s\n", help ? "usage" : "version",
               error ? std::strerror(error) : "standard output failed");
  return 1;
}

}  // namespace kvelo
