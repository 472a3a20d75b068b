#include "platform/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kvelo {
namespace {

// In fixed point: the weights of a target pixel sum to 1 << 16.
constexpr int kWeightBits = 16;
constexpr uint32_t kWeightOne = 1u << kWeightBits;

// The source pixels under each target pixel of one axis, with their weights.
struct Tap {
  int Source;
  uint32_t Weight;
};

std::vector<std::vector<Tap>> AreaTaps(int source_size, int target_size) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(target_size));
  const double ratio = static_cast<double>(source_size) / target_size;
  for (int t = 0; t < target_size; ++t) {
    const double from = t * ratio, to = (t + 1) * ratio;
    std::vector<Tap>& row = taps[static_cast<size_t>(t)];
    uint32_t total = 0;
    for (int s = static_cast<int>(std::floor(from)); s < std::min(source_size, static_cast<int>(std::ceil(to))); ++s) {
      const double covered = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
      if (covered <= 0) continue;
      const auto weight = static_cast<uint32_t>(std::floor(covered / ratio * kWeightOne));
      row.push_back({s, weight});
      total += weight;
    }
    // What the rounding left goes to the largest share, so that a plain
    // colour stays exactly that colour.
    if (!row.empty()) {
      auto largest =
          std::max_element(row.begin(), row.end(), [](const Tap& a, const Tap& b) { return a.Weight < b.Weight; });
      largest->Weight += kWeightOne - total;
    }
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
    // Rows resampled across first, each channel kept with 8 bits of
    // fraction, then down; the sums stay within 32 bits.
    std::vector<uint32_t> rows(static_cast<size_t>(sh) * static_cast<size_t>(tw) * 3);
    for (int y = 0; y < sh; ++y) {
      const uint32_t* row = source.Row(y);
      uint32_t* out = &rows[static_cast<size_t>(y) * static_cast<size_t>(tw) * 3];
      for (int x = 0; x < tw; ++x) {
        uint32_t r = 0, g = 0, b = 0;
        for (const Tap& tap : across[static_cast<size_t>(x)]) {
          const TColor c = row[tap.Source];
          r += tap.Weight * static_cast<uint32_t>(RedOf(c));
          g += tap.Weight * static_cast<uint32_t>(GreenOf(c));
          b += tap.Weight * static_cast<uint32_t>(BlueOf(c));
        }
        out[3 * x] = r >> 8, out[3 * x + 1] = g >> 8, out[3 * x + 2] = b >> 8;
      }
    }
    constexpr uint32_t kHalf = 1u << (kWeightBits + 8 - 1);
    for (int y = 0; y < th; ++y) {
      uint32_t* row = result.Row(y);
      for (int x = 0; x < tw; ++x) {
        uint32_t c[3] = {kHalf, kHalf, kHalf};
        for (const Tap& tap : down[static_cast<size_t>(y)]) {
          const uint32_t* in =
              &rows[(static_cast<size_t>(tap.Source) * static_cast<size_t>(tw) + static_cast<size_t>(x)) * 3];
          for (int k = 0; k < 3; ++k) c[k] += tap.Weight * in[k];
        }
        const auto channel = [](uint32_t v) {
          return static_cast<int>(std::min<uint32_t>(v >> (kWeightBits + 8), 255));
        };
        row[x] = MakeColor(channel(c[0]), channel(c[1]), channel(c[2]));
      }
    }
  }
  result.SetPalette(source.Palette());
  target = result;
}

}  // namespace kvelo
