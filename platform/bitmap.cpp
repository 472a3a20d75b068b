/*
 * Keeps a bitmap's pixels in storage of its own or in memory a host attached, and copies, resizes
 * and rescales them. Writable access through the non-const Row zeroes the content number;
 * ContentId gives a new one on demand and assignment passes it on, so repeating a copy of
 * unwritten pixels can stop early. SetSize and SetScale need an unattached bitmap, while
 * assignment turns an attached one back into an owner of its pixels.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/device_pixels.h"

namespace kvelo {

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}

TBitmap::TBitmap(const TBitmap& other) : TBitmap() { *this = other; }

namespace {

std::atomic<uint64_t> last_content{0};

}  // namespace

uint64_t TBitmap::ContentId() const {
  // An attached surface keeps 0, since its memory can be written without passing through this
  // class.
  if (content_ == 0 && !external_) content_ = ++last_content;
  return content_;
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this == &other) return *this;
  // Copied ahead of the shortcut below, because SetPalette changes the palette without touching
  // the content number.
  palette_ = other.palette_;
  if (content_ != 0 && content_ == other.content_ && !external_ && scale_ == other.scale_ && width_ == other.width_ &&
      height_ == other.height_)
    return *this;
  external_ = nullptr;
  width_ = other.width_;
  height_ = other.height_;
  scale_ = other.scale_;
  device_width_ = other.device_width_;
  device_height_ = other.device_height_;
  pitch_ = device_width_;
  owned_.resize(static_cast<size_t>(device_width_) * device_height_);
  for (int y = 0; y < device_height_; ++y) std::memcpy(Row(y), other.Row(y), sizeof(uint32_t) * device_width_);
  // Must follow the row copies: the writable Row has just zeroed content_.
  content_ = other.ContentId();
  return *this;
}

TBitmap::~TBitmap() = default;

bool TBitmap::IsOneColour(TColor* colour) const {
  if (device_width_ <= 0 || device_height_ <= 0) return false;
  const TColor first = Row(0)[0];
  for (int y = 0; y < device_height_; ++y)
    if (std::any_of(Row(y), Row(y) + device_width_, [first](TColor c) { return c != first; })) return false;
  *colour = first;
  return true;
}

void TBitmap::SetSize(int logical_width, int logical_height) {
  assert(!external_ && "a window surface is sized by its host");
  logical_width = std::max(logical_width, 0);
  logical_height = std::max(logical_height, 0);
  if (logical_width == width_ && logical_height == height_) return;
  MarkWritten();
  // The rest works on device pixels.
  const int width = ToDevicePixel(logical_width, scale_), height = ToDevicePixel(logical_height, scale_);
  const int old_width = device_width_, old_height = device_height_;
  const size_t needed = static_cast<size_t>(width) * height;
  if (owned_.size() < needed) owned_.resize(needed);
  const int common_width = std::min(width, old_width);
  const int common_height = std::min(height, old_height);
  uint32_t* p = owned_.data();
  // Move the rows of the common area to their new places without a second
  // buffer: forwards when rows get shorter, backwards when they get longer.
  if (width < old_width) {
    // From 4 to 3 wide, row 1 goes from offset 4 to 3, overwriting only a dropped pixel of row 0.
    for (int y = 0; y < common_height; ++y)
      std::memmove(p + static_cast<size_t>(y) * width, p + static_cast<size_t>(y) * old_width,
                   sizeof(uint32_t) * common_width);
  } else if (width > old_width) {
    // From 3 to 4 wide, row 1 goes from offsets 3-5 to 4-6 and covers 6, where row 2 began, so row
    // 2 must already have moved.
    for (int y = common_height - 1; y >= 0; --y) {
      std::memmove(p + static_cast<size_t>(y) * width, p + static_cast<size_t>(y) * old_width,
                   sizeof(uint32_t) * common_width);
      std::fill(p + static_cast<size_t>(y) * width + common_width, p + static_cast<size_t>(y + 1) * width, clBlack);
    }
  }
  // Storage kept from a larger size still holds old pixels, so new rows are blackened even without
  // a reallocation.
  if (height > common_height) std::fill(p + static_cast<size_t>(common_height) * width, p + needed, clBlack);
  width_ = logical_width;
  height_ = logical_height;
  device_width_ = width;
  device_height_ = height;
  pitch_ = width;
}

void TBitmap::SetScale(double scale) {
  assert(!external_ && "a window surface is scaled by its host");
  scale = std::max(scale, 1.0);
  if (scale == scale_) return;
  const int width = width_, height = height_;
  // Zero sizes leave SetSize no common area to keep, so the pixels come out black.
  width_ = height_ = device_width_ = device_height_ = 0;
  scale_ = scale;
  SetSize(width, height);
}

bool TBitmap::TakeAsScale(int scale) {
  assert(!external_ && "a window surface is scaled by its host");
  // 300 by 200 device pixels taken at 2 become 150 by 100 logical; 3 is refused, as 200 leaves a
  // remainder.
  if (scale < 1 || device_width_ % scale != 0 || device_height_ % scale != 0) return false;
  MarkWritten();
  scale_ = scale;
  width_ = device_width_ / scale;
  height_ = device_height_ / scale;
  return true;
}

void TBitmap::Attach(uint32_t* pixels, int device_width, int device_height, int pitch, double scale) {
  MarkWritten();
  external_ = pixels;
  scale_ = std::max(scale, 1.0);
  device_width_ = std::max(device_width, 0);
  device_height_ = std::max(device_height, 0);
  width_ = LogicalPixelsIn(device_width_, scale_);
  height_ = LogicalPixelsIn(device_height_, scale_);
  pitch_ = pitch;
  owned_.clear();
  owned_.shrink_to_fit();
}

}  // namespace kvelo
