// Colours, points, sizes and rectangles of the drawing layer. Colours are
// 24-bit RGB held as 0x00RRGGBB, which is also the layout of a pixel in every
// bitmap and window surface, so the screen needs no conversion.
#pragma once
#include <algorithm>
#include <cstdint>

namespace kvelo {

using TColor = uint32_t;

constexpr TColor MakeColor(int red, int green, int blue) {
  return (static_cast<TColor>(red & 255) << 16) | (static_cast<TColor>(green & 255) << 8) |
         static_cast<TColor>(blue & 255);
}
constexpr int RedOf(TColor c) { return (c >> 16) & 255; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 255; }
constexpr int BlueOf(TColor c) { return c & 255; }

constexpr TColor clBlack = MakeColor(0, 0, 0);
constexpr TColor clWhite = MakeColor(255, 255, 255);

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TSize&) const = default;
};

// Right and Bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  TRect Intersect(const TRect& o) const {
    return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
  }
  TRect Union(const TRect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right), std::max(Bottom, o.Bottom)};
  }
  bool operator==(const TRect&) const = default;
};

}  // namespace kvelo
