// The hack's window id is read strictly: strtoul's way took blanks, signs
// and octal, and gave 0 (a full-screen saver that no input ends) for
// anything else.
#include "hosts/sdl/hosting.h"

#include <cstdint>
#include <cstdio>

namespace kvelo {
namespace {

constexpr uint64_t kMaxWindowId = 0xFFFFFFFF;  // X ids are 32-bit

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value as a message shows it: on one line, and not all of a huge one.
std::string Shown(std::string_view text) {
  constexpr size_t kMax = 40;  // bytes of the message, escapes counted
  std::string out;
  size_t i = 0;
  for (; i < text.size() && out.size() < kMax; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (i < text.size()) out += "...";
  return out;
}

std::string BadWindowId(const std::string& source, std::string_view text) {
  return "kvelo: " + source + " '" + Shown(text) + "' is not a window id (a number such as 0x1a00007, not 0)";
}

}  // namespace

bool ParseWindowId(std::string_view text, unsigned long& id) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return false;
  uint64_t value = 0;
  for (const char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0 || digit >= base) return false;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (value > kMaxWindowId) return false;
  }
  if (value == 0) return false;
  id = static_cast<unsigned long>(value);
  return true;
}

Hosting FindHosting(const std::vector<std::string>& args, const char* env_window) {
  Hosting h;
  for (size_t i = 0; i < args.size() && h.Error.empty(); ++i) {
    const std::string& a = args[i];
    // Of -root and -window the last one given counts; a window id wins over both.
    if (a == "-root" || a == "--root") {
      h.Embedded = h.Root = true;
      h.OwnWindow = false;
    } else if (a == "-window" || a == "--window") {
      h.Embedded = h.OwnWindow = true;
      h.Root = false;
    } else if (a == "-window-id" || a == "--window-id") {
      h.Embedded = true;
      h.WindowSource = a;
      if (i + 1 >= args.size())
        h.Error = "kvelo: " + a + " needs a window id (a number such as 0x1a00007)";
      else if (!ParseWindowId(args[++i], h.Window))
        h.Error = BadWindowId(a, args[i]);
    } else if (a.starts_with('-') && a != "-s" && a != "-S") {
      // A mistyped option must not open the dialog as if nothing were
      // given; the saver's other words (/s, /c, /p) keep their meaning.
      h.Error = "kvelo: unknown option '" + Shown(a) + "' (kvelo --help lists the options)";
    }
  }
  // xscreensaver's own way of giving the window wins over the command line.
  if (env_window && h.Error.empty()) {
    h.Embedded = true;
    h.WindowSource = "XSCREENSAVER_WINDOW";
    if (!ParseWindowId(env_window, h.Window)) h.Error = BadWindowId(h.WindowSource, env_window);
  }
  if (h.Window != 0) h.Root = h.OwnWindow = false;
  if (h.Embedded)
    h.SaverArguments = {"/s"};
  else
    h.SaverArguments = args;
  return h;
}

}  // namespace kvelo
