// Panel, the one off-screen picture through which everything reaches the
// screen: blanked to a size, or holding one line of text with a black
// margin of 3 pixels on every side (the slides move 2 pixels a frame and
// the margin wipes their trail).
#pragma once
#include "platform/arithmetic.h"
#include "platform/bitmap.h"
#include "platform/font_engine.h"
#include "platform/short_string.h"

namespace kvelo {

// Panel becomes width x height, every pixel black.
void ClearPanel(TBitmap& Panel, Int width, Int height);
// Panel becomes the text in Panel's current font, at (3, 3), on black.
void DrawTextPanel(TBitmap& Panel, const ShortString& text);
// Sets all four font attributes on Panel's canvas, as every caller must.
void SetPanelFont(TBitmap& Panel, const char* face, int points, TFontStyles style, TColor color);

}  // namespace kvelo
