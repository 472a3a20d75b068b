// How the saver's logical screen sits on a window of the real screen. On a
// HiDPI screen every logical pixel is s x s device pixels; a window smaller
// than 800 x 600 (a preview) shows a logical screen k times its size, each
// window pixel the mean of the k x k logical pixels it covers. The saver's
// geometry, laid out for screens of 640 x 480 and up, stays the same.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kvelo {

struct ScreenLayout {
  int Scale = 1;   // device pixels per logical pixel
  int Shrink = 1;  // logical pixels per window pixel, across and down
  int LogicalWidth = 0;
  int LogicalHeight = 0;
};

// The scale a screen's own setting asks for, as a whole number: a factor
// of 1.5 or more above a whole number rounds up, less rounds down.
int RoundedScaleFactor(double system_factor);

// The layout for a window of device_width x device_height. Its scale is the
// largest of 1, the system's factor for the display, and height / 1080;
// `forced` (from KVELO_SCALE) replaces that choice.
ScreenLayout LayoutForWindow(int device_width, int device_height, double system_factor,
                             std::optional<int> forced);

// The scale factor an X resource database string gives with its Xft.dpi
// (192 is 2.0), or 0 when it has none.
double XftDpiFactor(std::string_view resources);
// GDK_SCALE's value as a factor, or 0 when it is unset or not a whole number.
double GdkScaleFactor(const char* value);

// KVELO_SCALE's value: a whole number from 1 to 8, or nothing (unset); any
// other value is ignored with a warning for stderr in `warning`.
std::optional<int> ForcedScale(const char* value, std::string* warning);

}  // namespace kvelo
