// An image component: holds a picture and, with AutoSize, takes its size.
// The saver's images are never drawn by themselves; they store pictures.
#pragma once
#include "platform/bitmap.h"

namespace kvelo {

class TImage {
 public:
  TBitmap Picture;
  bool AutoSize = true;
  bool Visible = false;

  int Width() const { return AutoSize ? Picture.Width() : width_; }
  int Height() const { return AutoSize ? Picture.Height() : height_; }
  void SetBounds(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // A copy of the other image's picture; this image's size follows it.
  void AssignPicture(const TImage& other) { Picture = other.Picture; }

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace kvelo
