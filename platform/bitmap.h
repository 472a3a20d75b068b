// A colour bitmap: 32-bit pixels (0x00RRGGBB) that it owns, or that a host
// owns when the bitmap is a window surface. Pictures loaded from 256-colour
// files keep their palette beside the converted pixels. Every bitmap has a
// canvas with its own font, pen and brush.
#pragma once
#include <cassert>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/damage.h"
#include "platform/graphics_types.h"

namespace kvelo {

class TBitmap {
 public:
  TBitmap();
  TBitmap(const TBitmap& other);             // copies pixels and palette, not canvas state
  TBitmap& operator=(const TBitmap& other);  // likewise
  ~TBitmap();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizing keeps the pixels of the common top-left area; new ones are black.
  // Storage is reused once it is large enough, so repeated resizing of a
  // panel does not allocate.
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  void SetSize(int width, int height);

  // A bitmap over memory the host owns (a window surface), `pitch` pixels a row.
  void Attach(uint32_t* pixels, int width, int height, int pitch);
  bool IsAttached() const { return external_ != nullptr; }

  uint32_t* Row(int y) {
    assert(y >= 0 && y < height_);
    return Pixels() + static_cast<size_t>(y) * pitch_;
  }
  const uint32_t* Row(int y) const {
    assert(y >= 0 && y < height_);
    return Pixels() + static_cast<size_t>(y) * pitch_;
  }
  TColor Pixel(int x, int y) const { return Row(y)[x]; }
  void SetPixel(int x, int y, TColor color) { Row(y)[x] = color; }
  int Pitch() const { return pitch_; }

  const std::vector<TColor>& Palette() const { return palette_; }
  // Reads a Windows bitmap file (8-bit palettized or 24-bit); false with a reason.
  bool LoadFromBmp(std::span<const unsigned char> bytes, std::string* error);

  TCanvas& Canvas() { return *canvas_; }

  // Window surfaces record what changed, for the host to show.
  void TrackDamage(DamageList* damage) { damage_ = damage; }
  void Damage(const TRect& rect) {
    if (damage_) damage_->Add(rect.Intersect({0, 0, width_, height_}));
  }

 private:
  uint32_t* Pixels() { return external_ ? external_ : owned_.data(); }
  const uint32_t* Pixels() const { return external_ ? external_ : owned_.data(); }

  int width_ = 0;
  int height_ = 0;
  int pitch_ = 0;
  std::vector<uint32_t> owned_;
  uint32_t* external_ = nullptr;
  std::vector<TColor> palette_;
  std::unique_ptr<TCanvas> canvas_;
  DamageList* damage_ = nullptr;
};

}  // namespace kvelo
