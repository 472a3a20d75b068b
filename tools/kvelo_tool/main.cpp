// kvelo-tool: the saver's companion for people and scripts. It renders the
// saver headless, answers questions about the church year and the verses,
// checks a verse file and shows the pictures.
#include <clocale>
#include <cstdio>

#include "tools/kvelo_tool/commands.h"

namespace kvelo {

int UsageError(const std::string& message) {
  std::fprintf(stderr, "kvelo-tool: %s\n", message.c_str());
  return 2;
}

}  // namespace kvelo

namespace {

const char* kUsage =
    "usage: kvelo-tool COMMAND [ARGS]\n"
    "  render --size WxH --date YYYY-MM-DD --seed N --seconds S --out FILE.png [--frames DIR --every N]\n"
    "      run the saver headless and write the screen as a PNG\n";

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
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fputs(kUsage, stderr);
  return kvelo::UsageError("unknown command '" + command + "'");
}
