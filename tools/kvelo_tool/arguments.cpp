// Strict reading of kvelo-tool's numbers: the old strtol way took " 12",
// "+12" and "12abc" (with an end check) and silently clamped.
#include "tools/kvelo_tool/arguments.h"

namespace kvelo {

bool ParseCount(std::string_view text, int64_t min, int64_t max, int64_t& value) {
  if (text.empty() || text.size() > 18) return false;  // 18 digits always fit in 63 bits
  int64_t v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < min || v > max) return false;
  value = v;
  return true;
}

bool ParseScreenSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  int64_t w = 0, h = 0;
  if (x == std::string_view::npos || !ParseCount(text.substr(0, x), 1, kMaxRenderSide, w) ||
      !ParseCount(text.substr(x + 1), 1, kMaxRenderSide, h))
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace kvelo
