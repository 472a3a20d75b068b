#include "platform/resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvelo {
namespace {

// The source pixels under each target pixel of one axis, with their weights.
struct Tap {
  int Source;
  float Weight;
};

std::vector<std::vector<Tap>> AreaTaps(int source_size, int target_size) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(target_size));
  const double ratio = static_cast<double>(source_size) / target_size;
  for (int t = 0; t < target_size; ++t) {
    const double from = t * ratio, to = (t + 1) * ratio;
    double total = 0;
    for (int s = static_cast<int>(std::floor(from)); s < std::min(source_size, static_cast<int>(std::ceil(to))); ++s) {
      const double w = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
      if (w <= 0) continue;
      taps[t].push_back({s, static_cast<float>(w)});
      total += w;
    }
    for (Tap& tap : taps[t]) tap.Weight = static_cast<float>(tap.Weight / total);
  }
  return taps;
}

}  // namespace

void ResampleToScale(const TBitmap& source, double scale, TBitmap& target) {
  TBitmap result;
  result.SetScale(scale);
  result.SetSize(source.Width(), source.Height());
  const int sw = source.DeviceWidth(), sh = source.DeviceHeight();
  const int tw = result.DeviceWidth(), th = result.DeviceHeight();
  if (sw > 0 && sh > 0 && tw > 0 && th > 0) {
    const auto across = AreaTaps(sw, tw), down = AreaTaps(sh, th);
    // Rows resampled across first, three channels each, then down.
    std::vector<float> rows(static_cast<size_t>(sh) * tw * 3);
    for (int y = 0; y < sh; ++y) {
      const uint32_t* row = source.Row(y);
      float* out = &rows[static_cast<size_t>(y) * tw * 3];
      for (int x = 0; x < tw; ++x) {
        float r = 0, g = 0, b = 0;
        for (const Tap& tap : across[x]) {
          const TColor c = row[tap.Source];
          r += tap.Weight * static_cast<float>(RedOf(c));
          g += tap.Weight * static_cast<float>(GreenOf(c));
          b += tap.Weight * static_cast<float>(BlueOf(c));
        }
        out[3 * x] = r, out[3 * x + 1] = g, out[3 * x + 2] = b;
      }
    }
    for (int y = 0; y < th; ++y) {
      uint32_t* row = result.Row(y);
      for (int x = 0; x < tw; ++x) {
        float c[3] = {0, 0, 0};
        for (const Tap& tap : down[y])
          for (int k = 0; k < 3; ++k) c[k] += tap.Weight * rows[(static_cast<size_t>(tap.Source) * tw + x) * 3 + k];
        const auto channel = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
        row[x] = MakeColor(channel(c[0]), channel(c[1]), channel(c[2]));
      }
    }
  }
  result.SetPalette(source.Palette());
  target = result;
}

}  // namespace kvelo
