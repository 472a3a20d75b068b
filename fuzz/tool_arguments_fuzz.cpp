// libFuzzer target for kvelo-tool's option values: any bytes as a date, a
// count and a screen size. Taken must mean written in the one plain way: a
// date is taken exactly when it reads back as the same text, a number
// exactly when it is decimal digits within range, a size when both of its
// sides are.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/require.h"
#include "platform/calendar_date.h"
#include "tools/kvelo_tool/arguments.h"

namespace {

using namespace kvelo;

void Require(bool condition, const char* what) { fuzzing::Require(condition, "tool_arguments_fuzz", what); }

// The reference for a count, written another way: digits only, at most 18
// of them (so that any fits), read by the standard library, in range.
bool IsCount(std::string_view text, int64_t min, int64_t max, int64_t& value) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && value >= min && value <= max;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  CivilDate date{7, 7, 7777};
  const bool is_date = ParseIsoDate(text, date);
  Require(is_date == (IsoDateText(date) == text), "a date taken that does not read back, or the other way");
  Require(is_date ? IsValidDate(date) : date == (CivilDate{7, 7, 7777}), "a date changed though not taken");

  // The range comes from the input's last byte, so both edges are met.
  const int64_t max = size > 0 ? (data[size - 1] % 2 ? 86400 : 4294967295) : 4;
  int64_t value = -1, expected = -1;
  const bool is_count = ParseCount(text, 0, max, value);
  Require(is_count == IsCount(text, 0, max, expected), "a count taken wrongly");
  Require(is_count ? value == expected : value == -1, "a count's value is wrong or changed though not taken");

  int width = 0, height = 0;
  const bool is_size = ParseScreenSize(text, width, height);
  const size_t x = text.find('x');
  int64_t w = 0, h = 0;
  const bool both_sides = x != std::string::npos && IsCount(text.substr(0, x), 1, kMaxRenderSide, w) &&
                          IsCount(text.substr(x + 1), 1, kMaxRenderSide, h);
  Require(is_size == both_sides, "a size taken wrongly");
  Require(is_size ? (width == w && height == h) : (width == 0 && height == 0), "a size's sides are wrong");
  return 0;
}
