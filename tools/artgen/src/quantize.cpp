// Median cut on the colour histogram (split the box with the largest
// weighted spread at its weighted median), then k-means refinement.
#include "quantize.hpp"

#include <algorithm>
#include <map>

namespace artgen {
namespace {

// One distinct colour and the number of pixels that carry it. The count weighs the colour in every
// split, box mean and refinement step, so a large flat area pulls the palette harder than a stray
// pixel.
struct Entry {
  int c[3];
  int count;
};

// Green weighs most, blue least: errors in green show soonest.
constexpr double kWeight[3] = {3.0, 4.0, 2.0};

// Squared and left without a root, since callers only compare distances. A difference of 2 costs
// 12 in red, 16 in green and 8 in blue.
double dist(const double* a, const int* b) {
  double s = 0;
  for (int k = 0; k < 3; ++k) s += kWeight[k] * (a[k] - b[k]) * (a[k] - b[k]);
  return s;
}

// A half-open range. The boxes together partition the entries, so a box may be reordered inside
// its own range without disturbing the others.
struct Box {
  size_t begin, end;  // into the entries vector
};

// Weighted variance along the widest axis; returns the axis.
double spread(const std::vector<Entry>& e, Box b, int& axis) {
  double best = -1;
  axis = 0;
  for (int k = 0; k < 3; ++k) {
    double n = 0, s = 0, s2 = 0;
    for (size_t i = b.begin; i < b.end; ++i) {
      n += e[i].count;
      s += double(e[i].count) * e[i].c[k];
      s2 += double(e[i].count) * e[i].c[k] * e[i].c[k];
    }
    // The sum of squared deviations, not divided by n, so populous boxes score higher. Values 10
    // and 20 with counts 1 and 3 give 1300 - 70 * 70 / 4 = 75 before the axis weight. An empty box
    // would divide by zero.
    double var = (s2 - s * s / n) * kWeight[k];
    if (var > best) {
      best = var;
      axis = k;
    }
  }
  return best;
}

}  // namespace

// Index 0 is kept for exact black and at most 255 further colours follow, so every index fits a
// byte. Dithering addresses pixels by row and column and needs width * height of them.
Indexed quantize(const std::vector<Rgb8>& pixels, int width, int height, bool dither) {
  Indexed out;
  out.width = width;
  out.height = height;
  // Starting at zero lets both mapping passes simply skip black pixels.
  out.index.assign(pixels.size(), 0);

  std::map<Rgb8, int> histogram;
  for (const Rgb8& p : pixels)
    if (p != Rgb8{}) ++histogram[p];
  std::vector<Entry> entries;
  for (auto& [c, n] : histogram) entries.push_back({{c.r, c.g, c.b}, n});

  // Palette slots 1..255 for everything that is not exact black.
  std::vector<std::array<double, 3>> centre;
  // Few enough colours are kept exactly. Each then finds itself at distance zero, so dithering has
  // no error to spread.
  if (entries.size() <= 255) {
    for (auto& e : entries) centre.push_back({double(e.c[0]), double(e.c[1]), double(e.c[2])});
  } else {
    std::vector<Box> boxes{{0, entries.size()}};
    while (boxes.size() < 255) {
      int best = -1, best_axis = 0;
      double best_spread = 0;
      for (size_t i = 0; i < boxes.size(); ++i) {
        // A single colour cannot be divided.
        if (boxes[i].end - boxes[i].begin < 2) continue;
        int axis;
        double s = spread(entries, boxes[i], axis);
        if (s > best_spread) {
          best_spread = s;
          best = int(i);
          best_axis = axis;
        }
      }
      if (best < 0) break;
      Box b = boxes[size_t(best)];
      std::stable_sort(entries.begin() + long(b.begin), entries.begin() + long(b.end),
                       [&](const Entry& x, const Entry& y) { return x.c[best_axis] < y.c[best_axis]; });
      long total = 0;
      for (size_t i = b.begin; i < b.end; ++i) total += entries[i].count;
      long acc = 0;
      size_t cut = b.begin + 1;
      // Stopping one short of the end leaves both halves non-empty. Counts 1, 1, 6 never reach
      // half of 8 in time, so the cut falls before the last entry.
      for (size_t i = b.begin; i < b.end - 1; ++i) {
        acc += entries[i].count;
        cut = i + 1;
        if (acc * 2 >= total) break;
      }
      boxes[size_t(best)] = {b.begin, cut};
      boxes.push_back({cut, b.end});
    }
    for (Box b : boxes) {
      double s[3] = {0, 0, 0}, n = 0;
      for (size_t i = b.begin; i < b.end; ++i) {
        for (int k = 0; k < 3; ++k) s[k] += double(entries[i].count) * entries[i].c[k];
        n += entries[i].count;
      }
      centre.push_back({s[0] / n, s[1] / n, s[2] / n});
    }
    // Lloyd iterations pull the box means onto the real clusters.
    for (int iter = 0; iter < 6; ++iter) {
      // Three weighted channel sums, then the total weight. A centre that wins no entries keeps
      // its place instead of being divided by zero.
      std::vector<std::array<double, 4>> sum(centre.size(), {0, 0, 0, 0});
      for (auto& e : entries) {
        size_t bi = 0;
        double bd = 1e30;
        for (size_t j = 0; j < centre.size(); ++j) {
          double d = dist(centre[j].data(), e.c);
          if (d < bd) {
            bd = d;
            bi = j;
          }
        }
        for (int k = 0; k < 3; ++k) sum[bi][size_t(k)] += double(e.count) * e.c[k];
        sum[bi][3] += e.count;
      }
      for (size_t j = 0; j < centre.size(); ++j)
        if (sum[j][3] > 0)
          for (int k = 0; k < 3; ++k) centre[j][size_t(k)] = sum[j][size_t(k)] / sum[j][3];
    }
  }

  out.palette[0] = {0, 0, 0};
  for (size_t j = 0; j < centre.size(); ++j) {
    auto ch = [&](int k) { return uint8_t(std::clamp(int(centre[j][size_t(k)] + 0.5), 0, 255)); };
    out.palette[j + 1] = {ch(0), ch(1), ch(2)};
  }
  size_t used = centre.size() + 1;

  // The search includes entry 0, so a very dark colour may also land on black.
  auto nearest = [&](const int* c) {
    size_t bi = 0;
    double bd = 1e30;
    for (size_t j = 0; j < used; ++j) {
      double q[3] = {double(out.palette[j].r), double(out.palette[j].g), double(out.palette[j].b)};
      double d = dist(q, c);
      if (d < bd) {
        bd = d;
        bi = j;
      }
    }
    return uint8_t(bi);
  };
  if (dither) {
    const size_t w = size_t(width);
    std::vector<std::array<double, 3>> err(pixels.size(), {0, 0, 0});
    for (int y = 0; y < height; ++y) {
      // Odd rows run right to left, so the error does not always drift the same way.
      const bool rtl = y & 1;
      for (int k = 0; k < width; ++k) {
        const int x = rtl ? width - 1 - k : k;
        const size_t i = size_t(y) * w + size_t(x);
        const Rgb8 p = pixels[i];
        // Error pushed onto a black pixel is dropped here, which keeps black areas free of
        // speckle.
        if (p == Rgb8{}) continue;
        int c[3] = {p.r, p.g, p.b};
        for (int ch = 0; ch < 3; ++ch) c[ch] = std::clamp(int(std::lround(c[ch] + err[i][size_t(ch)])), 0, 255);
        const uint8_t idx = nearest(c);
        out.index[i] = idx;
        const Rgb8 q = out.palette[idx];
        const double e[3] = {double(c[0] - q.r), double(c[1] - q.g), double(c[2] - q.b)};
        // Offsets are mirrored on reversed rows, so error only reaches pixels still to come. An
        // error of 8 splits into 3.5, 1.5, 2.5 and 0.5; shares past the border are lost.
        auto spread_to = [&](int dx, int dy, double wgt) {
          int nx = x + (rtl ? -dx : dx), ny = y + dy;
          if (nx < 0 || nx >= width || ny >= height) return;
          size_t n = size_t(ny) * w + size_t(nx);
          for (int ch = 0; ch < 3; ++ch) err[n][size_t(ch)] += e[ch] * wgt;
        };
        spread_to(1, 0, 7.0 / 16);
        spread_to(-1, 1, 3.0 / 16);
        spread_to(0, 1, 5.0 / 16);
        spread_to(1, 1, 1.0 / 16);
      }
    }
    return out;
  }

  // Remembers each colour's answer, so the palette is scanned once per distinct colour.
  std::map<Rgb8, uint8_t> lookup;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Rgb8 p = pixels[i];
    if (p == Rgb8{}) continue;  // exact black is always entry 0
    auto it = lookup.find(p);
    if (it == lookup.end()) {
      int c[3] = {p.r, p.g, p.b};
      it = lookup.emplace(p, nearest(c)).first;
    }
    out.index[i] = it->second;
  }
  return out;
}

}  // namespace artgen
