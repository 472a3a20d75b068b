// What every transition draws with: the screen, the one off-screen picture
// that brings each item onto it, and the block's displacement, which every
// transition adds to the positions it is given.
#pragma once
#include "platform/arithmetic.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace kvelo {

struct Stage {
  TCanvas& Screen;   // the saver window's surface
  TBitmap& Panel;    // the item being brought on
  Int ScreenHeight;  // client height: the bottom slide starts below it
  Int OffsetX;       // the block's displacement this cycle
  Int OffsetY;
};

}  // namespace kvelo
