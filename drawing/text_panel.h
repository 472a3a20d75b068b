// Panel, the one off-screen picture through which everything reaches the
// screen: blanked to a size, or holding one line of text with a black
// margin of 3 pixels on every side (the slides move 2 pixels a frame and
// the margin wipes their trail).
#pragma once
#include "platform/arithmetic.h"
#include "platform/font_engine.h"
#include "platform/short_string.h"

namespace kvelo {

class TForm1;

// Panel becomes width x height, every pixel black.
void ClearPanel(TForm1& f, Int width, Int height);
// Panel becomes the text in Panel's current font, at (3, 3), on black.
void DrawTextPanel(TForm1& f, const ShortString& text);
// Sets all four font attributes on Panel's canvas, as every caller must.
void SetPanelFont(TForm1& f, const char* face, int points, TFontStyles style, TColor color);

}  // namespace kvelo
