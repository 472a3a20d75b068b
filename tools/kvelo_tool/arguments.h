// The values of kvelo-tool's options, read strictly: decimal digits only (no
// sign, no blanks, no leading "+"), within a range the command can handle,
// so that a typing error is reported instead of being read as something else.
#pragma once
#include <cstdint>
#include <string_view>

namespace kvelo {

// The largest screen that render draws: 8192 x 8192 is 256 MB of pixels.
constexpr int kMaxRenderSide = 8192;

// A whole number from `min` to `max`, at most 18 digits long.
bool ParseCount(std::string_view text, int64_t min, int64_t max, int64_t& value);
// "WxH", each side from 1 to kMaxRenderSide.
bool ParseScreenSize(std::string_view text, int& width, int& height);

}  // namespace kvelo
