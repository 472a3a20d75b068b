// The pixel format of a screen that SDL cannot draw on (depth 8 and 30
// among them): colour channels of any width at any place in the word, or
// colour indices, for which a cube of colours is allocated in the window's
// colormap. Converts the bitmaps' 0x00RRGGBB pixels into an XImage.
//   Depends on: Xlib.
#pragma once
#include <X11/Xlib.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvelo {

class X11PixelFormat {
 public:
  // Null when the colormap of a screen of colour indices has no room for
  // even eight colours.
  static std::unique_ptr<X11PixelFormat> For(Display* display, Window window, const XWindowAttributes& attributes);
  ~X11PixelFormat();
  X11PixelFormat(const X11PixelFormat&) = delete;
  X11PixelFormat& operator=(const X11PixelFormat&) = delete;

  unsigned long PixelOf(uint32_t rgb) const;
  // The rectangle [left, right) x [top, bottom) of `pixels` into the same
  // place of `image`.
  void Convert(const uint32_t* pixels, int pixels_per_row, XImage* image, int left, int top, int right,
               int bottom) const;

 private:
  X11PixelFormat(Display* display, Colormap colormap) : display_(display), colormap_(colormap) {}
  bool AllocateCube(int levels);

  Display* display_;
  Colormap colormap_;
  // Channels: the screen's value of each 8-bit level of red, green, blue.
  std::array<unsigned long, 256> red_{}, green_{}, blue_{};
  // Colour indices: each 8-bit level's step of the cube, and the cube.
  int levels_ = 0;  // 0: channels
  std::array<uint8_t, 256> step_{};
  std::vector<unsigned long> cube_;  // allocated in the colormap, freed with it
};

}  // namespace kvelo
