#include "platform/screen_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kvelo {
namespace {

constexpr int kSmallWidth = 800;
constexpr int kSmallHeight = 600;
constexpr int kLargestScale = 8;

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

int RoundedScaleFactor(double system_factor) {
  if (!(system_factor > 0) || system_factor > kLargestScale) return 1;
  return std::max(1, static_cast<int>(std::floor(system_factor + 0.5)));
}

ScreenLayout LayoutForWindow(int device_width, int device_height, double system_factor,
                             std::optional<int> forced) {
  ScreenLayout layout;
  device_width = std::max(device_width, 1);
  device_height = std::max(device_height, 1);
  if (device_width < kSmallWidth || device_height < kSmallHeight) {
    layout.Shrink = std::max(CeilDiv(kSmallWidth, device_width), CeilDiv(kSmallHeight, device_height));
    layout.LogicalWidth = device_width * layout.Shrink;
    layout.LogicalHeight = device_height * layout.Shrink;
    return layout;
  }
  layout.Scale = forced ? *forced
                        : std::max({1, RoundedScaleFactor(system_factor), std::min(device_height / 1080, kLargestScale)});
  layout.LogicalWidth = device_width / layout.Scale;
  layout.LogicalHeight = device_height / layout.Scale;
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

std::optional<int> ForcedScale(const char* value, std::string* warning) {
  if (!value) return std::nullopt;
  if (std::strlen(value) == 1 && value[0] >= '1' && value[0] <= '0' + kLargestScale) return value[0] - '0';
  if (warning) *warning = std::string("kvelo: KVELO_SCALE=") + value + " is not a scale from 1 to 8; ignored\n";
  return std::nullopt;
}

}  // namespace kvelo
