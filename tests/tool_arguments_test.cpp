// kvelo-tool's option values: only plain decimal numbers within their range
// are taken; blanks, signs, other bases and values that would need clamping
// are not.
#include "tools/kvelo_tool/arguments.h"

#include <gtest/gtest.h>

namespace kvelo {
namespace {

TEST(ToolArgumentsTest, Counts) {
  struct Case {
    const char* text;
    // Both limits are inclusive: with 0 to 10, "0" and "10" are taken and "11" is refused.
    int64_t min, max;
    bool taken;
    // Compared only when `taken` is true; the 0 in a refused row is a filler.
    int64_t value;
  } cases[] = {
      {"0", 0, 10, true, 0},
      {"10", 0, 10, true, 10},
      {"007", 0, 10, true, 7},
      {"4294967295", 0, 4294967295, true, 4294967295},
      {"999999999999999999", 0, INT64_MAX, true, 999999999999999999},
      {"11", 0, 10, false, 0},
      {"0", 1, 4, false, 0},
      {"", 0, 10, false, 0},
      {" 5", 0, 10, false, 0},
      {"5 ", 0, 10, false, 0},
      {"+5", 0, 10, false, 0},
      {"-3", -5, 10, false, 0},
      {"0x5", 0, 10, false, 0},
      {"5e1", 0, 100, false, 0},
      {"9999999999999999999", 0, INT64_MAX, false, 0},  // would overflow
      {"1000000", 1, 4, false, 0},
  };
  for (const Case& c : cases) {
    // No row accepts -1, so a refused text that still wrote to `value` would show up below.
    int64_t value = -1;
    // The quotes in the message make the blanks of " 5" and "5 " and the empty text visible.
    EXPECT_EQ(ParseCount(c.text, c.min, c.max, value), c.taken) << "'" << c.text << "'";
    EXPECT_EQ(value, c.taken ? c.value : -1) << "'" << c.text << "'";
  }
}

TEST(ToolArgumentsTest, ScreenSizes) {
  struct Case {
    const char* text;
    bool taken;
    // Unlike the filler above, the zeros of a refused row are compared.
    int width, height;
  } cases[] = {
      {"1920x1080", true, 1920, 1080}, {"1x1", true, 1, 1},          {"8192x8192", true, 8192, 8192},
      {"8193x100", false, 0, 0},       {"16384x16384", false, 0, 0}, {"0x100", false, 0, 0},
      {" 640x480", false, 0, 0},       {"640x 480", false, 0, 0},    {"640 x480", false, 0, 0},
      {"640X480", false, 0, 0},        {"640x480x2", false, 0, 0},   {"640x", false, 0, 0},
      {"x480", false, 0, 0},           {"640", false, 0, 0},
  };
  for (const Case& c : cases) {
    // A refusal must leave both at 0, even when the first number is good: "640x" may not leave 640
    // in `width`.
    int width = 0, height = 0;
    EXPECT_EQ(ParseScreenSize(c.text, width, height), c.taken) << c.text;
    EXPECT_EQ(width, c.width) << c.text;
    EXPECT_EQ(height, c.height) << c.text;
  }
}

}  // namespace
}  // namespace kvelo
