#include "platform/screen_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/device_pixels.h"

namespace kvelo {
namespace {

constexpr int kSmallWidth = 800;  // a preview below this is shrunk
constexpr int kSmallHeight = 600;
constexpr int kSmallestWidth = 640;  // the smallest screen the saver was laid out for
constexpr int kSmallestHeight = 480;
constexpr int kDesignedWidth = 1024;  // the screen it was drawn for
constexpr int kDesignedHeight = 768;
constexpr int kLargestScale = 8;

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

int RoundedScaleFactor(double system_factor) {
  if (!(system_factor > 0) || system_factor > kLargestScale) return 1;
  return std::max(1, static_cast<int>(std::floor(system_factor + 0.5)));
}

ScreenLayout LayoutForWindow(int device_width, int device_height, double system_factor, std::optional<double> forced,
                             ScreenUse use) {
  ScreenLayout layout;
  device_width = std::max(device_width, 1);
  device_height = std::max(device_height, 1);
  const bool small = device_width < kSmallWidth || device_height < kSmallHeight;
  const bool tiny = device_width < kSmallestWidth || device_height < kSmallestHeight;
  if ((small && use == ScreenUse::GivenWindow) || tiny) {
    layout.Shrink = std::max(CeilDiv(kSmallWidth, device_width), CeilDiv(kSmallHeight, device_height));
    layout.LogicalWidth = device_width * layout.Shrink;
    layout.LogicalHeight = device_height * layout.Shrink;
    return layout;
  }
  const double designed = std::min(static_cast<double>(device_width) / kDesignedWidth,
                                   static_cast<double>(device_height) / kDesignedHeight);
  layout.Scale = forced ? *forced
                        : std::clamp(std::max<double>(RoundedScaleFactor(system_factor), designed), 1.0,
                                     static_cast<double>(kLargestScale));
  layout.LogicalWidth = LogicalPixelsIn(device_width, layout.Scale);
  layout.LogicalHeight = LogicalPixelsIn(device_height, layout.Scale);
  return layout;
}

double XftDpiFactor(std::string_view resources) {
  // Lines of "name:\tvalue"; the last Xft.dpi wins, as in the server's database.
  double factor = 0;
  size_t at = 0;
  while (at < resources.size()) {
    size_t end = resources.find('\n', at);
    if (end == std::string_view::npos) end = resources.size();
    std::string_view line = resources.substr(at, end - at);
    at = end + 1;
    if (line.substr(0, 8) != "Xft.dpi:") continue;
    line.remove_prefix(8);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    double dpi = 0;
    int digits = 0;
    for (char c : line) {
      if (c < '0' || c > '9') break;
      dpi = dpi * 10 + (c - '0');
      if (++digits > 5) break;
    }
    if (digits > 0 && digits <= 5 && dpi > 0) factor = dpi / 96.0;
  }
  return factor;
}

double GdkScaleFactor(const char* value) {
  if (!value || std::strlen(value) != 1 || value[0] < '1' || value[0] > '9') return 0;
  return value[0] - '0';
}

bool ParseScale(std::string_view text, double& scale) {
  // Digits, at most one point, digits: no signs, exponents or spaces.
  if (text.empty() || text.size() > 12) return false;
  double value = 0, unit = 0;
  for (char c : text) {
    if (c == '.' && unit == 0) {
      unit = 1;
    } else if (c >= '0' && c <= '9') {
      if (unit == 0) {
        value = value * 10 + (c - '0');
      } else {
        unit /= 10;
        value += unit * (c - '0');
      }
    } else {
      return false;
    }
  }
  if (text.front() == '.' || text.back() == '.') return false;
  if (!(value >= 1 && value <= kLargestScale)) return false;
  scale = value;
  return true;
}

std::optional<double> ForcedScale(const char* value, std::string* warning) {
  if (!value) return std::nullopt;
  if (double scale = 0; ParseScale(value, scale)) return scale;
  if (warning) *warning = std::string("kvelo: KVELO_SCALE=") + value + " is not a scale from 1 to 8; ignored\n";
  return std::nullopt;
}

}  // namespace kvelo
