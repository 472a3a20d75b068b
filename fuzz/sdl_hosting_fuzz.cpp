// libFuzzer target for the desktop host's start: any bytes as the command
// line (arguments split at NUL bytes) and, after a first byte that says so,
// as XSCREENSAVER_WINDOW. It holds that a window id is taken exactly when it
// is one (decimal or 0x hex, 1 to 2^32 - 1), that a hack never starts
// without its window, and that every refusal is one short line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/require.h"
#include "hosts/sdl/hosting.h"

namespace {

using namespace kvelo;

void Require(bool condition, const char* what) { fuzzing::Require(condition, "sdl_hosting_fuzz", what); }

// The reference for a window id, written another way.
bool IsWindowId(const std::string& text, unsigned long& id) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::string digits = hex ? text.substr(2) : text;
  if (digits.empty()) return false;
  const char* allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
  if (digits.find_first_not_of(allowed) != std::string::npos) return false;
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return false;  // 0
  if (digits.size() - first > (hex ? 8u : 10u)) return false;
  const unsigned long long value = std::strtoull(digits.c_str() + first, nullptr, hex ? 16 : 10);
  if (value > 0xFFFFFFFFull) return false;
  id = static_cast<unsigned long>(value);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool with_env = data[0] & 1;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> parts(1);
  for (const char c : rest) {
    if (c == '\0')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  std::string env;
  if (with_env) {
    env = parts.front();
    parts.erase(parts.begin());
  }

  for (const std::string& part : parts) {
    unsigned long id = 12345, expected = 0;
    const bool taken = ParseWindowId(part, id);
    Require(taken == IsWindowId(part, expected), "a window id taken wrongly");
    Require(taken ? id == expected : id == 12345, "a window id's value is wrong or changed though not taken");
    if (!taken) continue;
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", id);
    unsigned long again = 0;
    Require(ParseWindowId(text, again) && again == id, "a window id that does not read back from hex");
  }

  const Hosting h = FindHosting(parts, with_env ? env.c_str() : nullptr);
  if (!h.Error.empty()) {
    Require(h.Error.find('\n') == std::string::npos && h.Error.size() < 200, "a refusal that is not one short line");
    Require(h.Error.rfind("kvelo: ", 0) == 0, "a refusal without the program's name");
    return 0;
  }
  Require(h.Window != 0 || !h.Embedded || h.Root || h.OwnWindow, "a hack with no window to draw into");
  Require(!h.OwnWindow || (h.Embedded && h.Window == 0 && !h.Root), "-window that also draws into another window");
  Require(!h.Root || h.Embedded, "-root that is not a hack");
  if (h.Embedded)
    Require(h.SaverArguments == std::vector<std::string>{"/s"}, "a hack that is not in saver mode");
  else
    Require(h.SaverArguments == parts, "the saver's own command line changed");
  return 0;
}
