// Fonts behind an interface: the canvas asks an engine for the extent of a
// text and for its glyphs. The engine of the platform (FreeType on POSIX, GDI
// on Windows) is the default; tests may put a fixed-width engine in its place.
#pragma once
#include <string>
#include <string_view>

#include "platform/graphics_types.h"
#include "platform/short_string.h"

namespace kvelo {

class TBitmap;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

struct TFont {
  std::string Name = "System";  // face name as the system knows it, e.g. "Arial CE"
  int Size = 10;                // points
  TFontStyles Style = 0;
  TColor Color = clBlack;
  bool operator==(const TFont&) const = default;
};

class FontEngine {
 public:
  virtual ~FontEngine() = default;
  // Width: the sum of the glyphs' advances, trailing spaces included; height:
  // the font's ascent plus descent, the same for every text in that font.
  virtual TSize TextExtent(const TFont& font, std::string_view cp1250) = 0;
  // Draws the glyphs with the text cell's top-left at (x, y), blending the
  // font colour over `background` (the cell is already filled), clipped to
  // the bitmap.
  virtual void DrawGlyphs(const TFont& font, std::string_view cp1250, TBitmap& target, int x, int y,
                          TColor background) = 0;
  // The same for a text with characters Windows-1250 lacks (see
  // ShortString). An engine that can draw any character takes their code
  // points; by default they are the bytes, and show as '?', as a
  // Windows-1250 text path shows them.
  virtual TSize ForeignTextExtent(const TFont& font, const ShortString& text) { return TextExtent(font, text.View()); }
  virtual void DrawForeignGlyphs(const TFont& font, const ShortString& text, TBitmap& target, int x, int y,
                                 TColor background) {
    DrawGlyphs(font, text.View(), target, x, y, background);
  }
};

// The engine the canvases use; the platform's own one unless replaced.
FontEngine& CurrentFontEngine();
// Replaces it (nullptr restores the platform's); the caller keeps ownership.
void SetFontEngine(FontEngine* engine);
// The platform's engine, made on first use.
FontEngine& PlatformFontEngine();

// Pixels of a font size at 96 pixels per inch, rounded as Windows rounds them.
int PointsToPixels(int points);
// The colour `over` laid on `under` with a glyph's coverage (0 to 255) of
// the pixel, each channel rounded: how every engine draws its glyphs.
TColor BlendCoverage(TColor under, TColor over, unsigned coverage);

}  // namespace kvelo
