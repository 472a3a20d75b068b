#include "hosts/sdl/x11_pixel_format.h"

#include <X11/Xutil.h>

#include <bit>

namespace kvelo {
namespace {

// The screen's value of each 8-bit level of the channel `mask` holds.
std::array<unsigned long, 256> ChannelTable(unsigned long mask) {
  std::array<unsigned long, 256> table{};
  if (mask == 0) return table;
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;  // 2^bits - 1
  for (unsigned long level = 0; level < 256; ++level) table[level] = ((level * top + 127) / 255) << shift;
  return table;
}

}  // namespace

std::unique_ptr<X11PixelFormat> X11PixelFormat::For(Display* display, Window window,
                                                    const XWindowAttributes& attributes) {
  Visual* visual = attributes.visual;
  if (visual->c_class == TrueColor || visual->c_class == DirectColor) {
    auto format = std::unique_ptr<X11PixelFormat>(new X11PixelFormat(display, attributes.colormap));
    format->red_ = ChannelTable(visual->red_mask);
    format->green_ = ChannelTable(visual->green_mask);
    format->blue_ = ChannelTable(visual->blue_mask);
    return format;
  }
  // Colour indices. SDL gives its window a colormap of its own, which
  // nothing installs where there is no window manager: the window takes
  // the screen's default one, in which the colours are then allocated,
  // shared with every other program.
  Colormap colormap = attributes.colormap;
  if (visual == DefaultVisualOfScreen(attributes.screen)) {
    colormap = DefaultColormapOfScreen(attributes.screen);
    XSetWindowColormap(display, window, colormap);
  }
  auto format = std::unique_ptr<X11PixelFormat>(new X11PixelFormat(display, colormap));
  // As fine a cube as the colormap has room for.
  for (const int levels : {6, 5, 4, 3, 2})
    if (format->AllocateCube(levels)) return format;
  return nullptr;
}

bool X11PixelFormat::AllocateCube(int levels) {
  cube_.clear();
  for (int r = 0; r < levels; ++r)
    for (int g = 0; g < levels; ++g)
      for (int b = 0; b < levels; ++b) {
        XColor colour{};
        colour.red = static_cast<unsigned short>(r * 65535 / (levels - 1));
        colour.green = static_cast<unsigned short>(g * 65535 / (levels - 1));
        colour.blue = static_cast<unsigned short>(b * 65535 / (levels - 1));
        colour.flags = DoRed | DoGreen | DoBlue;
        if (!XAllocColor(display_, colormap_, &colour)) {
          if (!cube_.empty()) XFreeColors(display_, colormap_, cube_.data(), static_cast<int>(cube_.size()), 0);
          cube_.clear();
          return false;
        }
        cube_.push_back(colour.pixel);
      }
  levels_ = levels;
  for (int level = 0; level < 256; ++level) step_[level] = static_cast<uint8_t>((level * (levels - 1) + 127) / 255);
  return true;
}

X11PixelFormat::~X11PixelFormat() {
  if (!cube_.empty()) XFreeColors(display_, colormap_, cube_.data(), static_cast<int>(cube_.size()), 0);
}

unsigned long X11PixelFormat::PixelOf(uint32_t rgb) const {
  const uint32_t r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
  if (levels_ == 0) return red_[r] | green_[g] | blue_[b];
  return cube_[(static_cast<size_t>(step_[r]) * levels_ + step_[g]) * levels_ + step_[b]];
}

void X11PixelFormat::Convert(const uint32_t* pixels, int pixels_per_row, XImage* image, int left, int top, int right,
                             int bottom) const {
  const int native = std::endian::native == std::endian::big ? MSBFirst : LSBFirst;
  const bool words_as_in_memory = image->byte_order == native;
  for (int y = top; y < bottom; ++y) {
    const uint32_t* from = pixels + static_cast<size_t>(y) * pixels_per_row;
    char* row = image->data + static_cast<size_t>(y) * image->bytes_per_line;
    if (image->bits_per_pixel == 32 && words_as_in_memory) {
      auto* to = reinterpret_cast<uint32_t*>(row);
      for (int x = left; x < right; ++x) to[x] = static_cast<uint32_t>(PixelOf(from[x]));
    } else if (image->bits_per_pixel == 16 && words_as_in_memory) {
      auto* to = reinterpret_cast<uint16_t*>(row);
      for (int x = left; x < right; ++x) to[x] = static_cast<uint16_t>(PixelOf(from[x]));
    } else if (image->bits_per_pixel == 8) {
      auto* to = reinterpret_cast<uint8_t*>(row);
      for (int x = left; x < right; ++x) to[x] = static_cast<uint8_t>(PixelOf(from[x]));
    } else {
      for (int x = left; x < right; ++x) XPutPixel(image, x, y, PixelOf(from[x]));
    }
  }
}

}  // namespace kvelo
