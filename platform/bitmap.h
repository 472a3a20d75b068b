// A colour bitmap: 32-bit pixels (0x00RRGGBB) that it owns, or that a host
// owns when the bitmap is a window surface. Pictures loaded from 256-colour
// files keep their palette beside the converted pixels. Every bitmap has a
// canvas with its own font, pen and brush.
//
// A bitmap has a scale s >= 1, whole or not: its size is in logical pixels,
// logical pixel v starting at device pixel round(v * s) of its storage
// (platform/device_pixels.h), so that everything drawn on a HiDPI screen
// keeps the geometry of a 1x one and only gets sharper. Width and Height are
// logical; Row, Pixel and SetPixel address device pixels. At s = 1 the two
// are the same.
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
  double Scale() const { return scale_; }
  int DeviceWidth() const { return device_width_; }
  int DeviceHeight() const { return device_height_; }
  // Resizing keeps the pixels of the common top-left area; new ones are black.
  // Storage is reused once it is large enough, so repeated resizing of a
  // panel does not allocate.
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  void SetSize(int width, int height);
  // A new scale: the same logical size, every pixel black.
  void SetScale(double scale);
  // The same device pixels taken at another whole scale, as a picture drawn
  // at s times its size is: false, and nothing changed, unless s divides
  // both device dimensions.
  bool TakeAsScale(int scale);

  // A bitmap over memory the host owns (a window surface), `pitch` pixels a
  // row, of device_width x device_height pixels; its logical size is that
  // divided by the scale, and the device pixels past the last whole logical
  // pixel stay as the host left them.
  void Attach(uint32_t* pixels, int device_width, int device_height, int pitch, double scale = 1);
  bool IsAttached() const { return external_ != nullptr; }

  uint32_t* Row(int y) {
    assert(y >= 0 && y < device_height_);
    return Pixels() + static_cast<size_t>(y) * pitch_;
  }
  const uint32_t* Row(int y) const {
    assert(y >= 0 && y < device_height_);
    return Pixels() + static_cast<size_t>(y) * pitch_;
  }
  TColor Pixel(int x, int y) const { return Row(y)[x]; }
  // Whether every pixel has one colour, and which; false for an empty bitmap.
  bool IsOneColour(TColor* colour) const;
  void SetPixel(int x, int y, TColor color) { Row(y)[x] = color; }
  int Pitch() const { return pitch_; }

  const std::vector<TColor>& Palette() const { return palette_; }
  void SetPalette(std::vector<TColor> palette) { palette_ = std::move(palette); }
  // Reads a Windows bitmap file (8-bit palettized or 24-bit); false with a reason.
  bool LoadFromBmp(std::span<const unsigned char> bytes, std::string* error);

  TCanvas& Canvas() { return *canvas_; }

  // Window surfaces record what changed, in device pixels, for the host to show.
  void TrackDamage(DamageList* damage) { damage_ = damage; }
  bool TracksDamage() const { return damage_ != nullptr; }
  // A number for the pixels as they are now, the same for a copy of them
  // while neither side is written.
  uint64_t ContentId() const;
  // Moves on whenever the pixels may have been written or the size changed.
  uint64_t Writes() const { return writes_; }
  // While set, the canvas leaves the pixels alone (its pen still moves): for
  // drawing that is known to change nothing, whose result is the same.
  void SkipDrawing(bool skip) { skip_drawing_ = skip; }
  bool DrawingSkipped() const { return skip_drawing_; }
  void DamageDevice(const TRect& rect) {
    if (damage_) damage_->Add(rect.Intersect({0, 0, device_width_, device_height_}));
  }

 private:
  // The pixels may change: they no longer equal any copy's.
  void MarkWritten() {
    content_ = 0;
    ++writes_;
  }
  uint32_t* Pixels() {
    MarkWritten();  // whoever asks for writable pixels may change them
    return external_ ? external_ : owned_.data();
  }
  const uint32_t* Pixels() const { return external_ ? external_ : owned_.data(); }

  int width_ = 0;  // logical
  int height_ = 0;
  double scale_ = 1;
  int device_width_ = 0;
  int device_height_ = 0;
  int pitch_ = 0;
  std::vector<uint32_t> owned_;
  uint32_t* external_ = nullptr;
  std::vector<TColor> palette_;
  std::unique_ptr<TCanvas> canvas_;
  DamageList* damage_ = nullptr;
  bool skip_drawing_ = false;
  // Bitmaps with the same nonzero number hold the same pixels: one is a copy
  // of the other and neither has been written since. The date block copies
  // its picture into the panel on every tick of its slide; this makes all
  // but the first copy free. 0: not known to equal any other.
  mutable uint64_t content_ = 0;
  uint64_t writes_ = 0;
};

}  // namespace kvelo
