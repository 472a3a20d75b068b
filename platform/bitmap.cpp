#include "platform/bitmap.h"

#include <algorithm>
#include <cstring>

namespace kvelo {

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}

TBitmap::TBitmap(const TBitmap& other) : TBitmap() { *this = other; }

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this == &other) return *this;
  external_ = nullptr;
  width_ = other.width_;
  height_ = other.height_;
  pitch_ = width_;
  owned_.resize(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) std::memcpy(Row(y), other.Row(y), sizeof(uint32_t) * width_);
  palette_ = other.palette_;
  return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
  assert(!external_ && "a window surface is sized by its host");
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  const size_t needed = static_cast<size_t>(width) * height;
  if (owned_.size() < needed) owned_.resize(needed);
  const int common_width = std::min(width, width_);
  const int common_height = std::min(height, height_);
  uint32_t* p = owned_.data();
  // Move the rows of the common area to their new places without a second
  // buffer: forwards when rows get shorter, backwards when they get longer.
  if (width < width_) {
    for (int y = 0; y < common_height; ++y)
      std::memmove(p + static_cast<size_t>(y) * width, p + static_cast<size_t>(y) * width_,
                   sizeof(uint32_t) * common_width);
  } else if (width > width_) {
    for (int y = common_height - 1; y >= 0; --y) {
      std::memmove(p + static_cast<size_t>(y) * width, p + static_cast<size_t>(y) * width_,
                   sizeof(uint32_t) * common_width);
      std::fill(p + static_cast<size_t>(y) * width + common_width, p + static_cast<size_t>(y + 1) * width, clBlack);
    }
  }
  if (height > common_height)
    std::fill(p + static_cast<size_t>(common_height) * width, p + needed, clBlack);
  width_ = width;
  height_ = height;
  pitch_ = width;
}

void TBitmap::Attach(uint32_t* pixels, int width, int height, int pitch) {
  external_ = pixels;
  width_ = width;
  height_ = height;
  pitch_ = pitch;
  owned_.clear();
  owned_.shrink_to_fit();
}

}  // namespace kvelo
