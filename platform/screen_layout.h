// How the saver's logical screen sits on a window of the real screen. The
// saver was drawn for screens of 640 x 480 to 1024 x 768: on a larger one
// every logical pixel is s x s device pixels, s not always whole, so that
// the logical screen stays about 1024 x 768 and the saver as large as it was
// meant to be. A window smaller than 800 x 600 given by a settings program
// (a preview) shows a logical screen k times its size, each window pixel the
// mean of the k x k logical pixels it covers. The saver's geometry stays the
// same.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kvelo {

struct ScreenLayout {
  double Scale = 1;  // device pixels per logical pixel, across and down
  int Shrink = 1;    // logical pixels per window pixel, across and down
  int LogicalWidth = 0;
  int LogicalHeight = 0;
};

// The scale a screen's own setting asks for, as a whole number: a factor
// of 1.5 or more above a whole number rounds up, less rounds down.
int RoundedScaleFactor(double system_factor);

// What the saver's window is: a whole screen (the saver, or xscreensaver's
// root window), or a window a settings program gave it (a preview).
enum class ScreenUse { FullScreen, GivenWindow };

// The layout for a window of device_width x device_height. Its scale is the
// largest of 1, the system's factor for the display, and the designed one,
// min(width / 1024, height / 768), up to 8; `forced` (from KVELO_SCALE)
// replaces that choice. A given window smaller than 800 x 600, and any
// window smaller than 640 x 480, is shrunk instead.
ScreenLayout LayoutForWindow(int device_width, int device_height, double system_factor, std::optional<double> forced,
                             ScreenUse use = ScreenUse::FullScreen);

// The scale factor an X resource database string gives with its Xft.dpi
// (192 is 2.0), or 0 when it has none.
double XftDpiFactor(std::string_view resources);
// GDK_SCALE's value as a factor, or 0 when it is unset or not a whole number.
double GdkScaleFactor(const char* value);

// KVELO_SCALE's value: a number from 1 to 8, whole or not ("2", "1.5"), or
// nothing (unset); any other value is ignored with a warning for stderr in
// `warning`.
std::optional<double> ForcedScale(const char* value, std::string* warning);
// The same rule for a scale given on a command line: false for a bad value.
bool ParseScale(std::string_view text, double& scale);

}  // namespace kvelo
