// One font file opened at one pixel size, with Windows' metrics and the
// glyph of every Windows-1250 byte (and of any other character asked for)
// rendered once and kept, so that measuring and drawing a line on every
// animation tick touches only the cache.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/font_engine.h"
#include "platform/freetype/font_faces.h"

namespace kvelo {

struct Glyph {
  bool Loaded = false;
  int Advance = 0;  // whole pixels, as Windows adds them up
  int Left = 0;     // coverage origin relative to the pen on the baseline
  int Top = 0;      // rows above the baseline
  int Width = 0;
  int Rows = 0;
  std::vector<uint8_t> Coverage;  // Width × Rows, 0 … 255
};

class SizedFace {
 public:
  // nullptr when the file cannot be opened at that size. `style` asks for
  // bold and italic: a face lacking them is made bold or slanted as Windows does.
  static std::unique_ptr<SizedFace> Open(FT_Library library, const FaceChoice& choice, int pixels, TFontStyles style);
  SizedFace(const SizedFace&) = delete;
  SizedFace& operator=(const SizedFace&) = delete;
  ~SizedFace();

  int Ascent() const { return ascent_; }
  int Height() const { return ascent_ + descent_; }
  // Rows below the baseline and thickness of the underline and strike-out.
  int UnderlineOffset() const { return underline_offset_; }
  int StrikeOutOffset() const { return strike_out_offset_; }
  int LineThickness() const { return line_thickness_; }

  const Glyph& GlyphOf(uint8_t cp1250);
  // Any character: a Windows-1250 one from the table above, any other
  // rendered on first use and kept too (a verse file in UTF-8 may hold some).
  const Glyph& GlyphOfCodePoint(char32_t code_point);

 private:
  explicit SizedFace(FT_Face face) : face_(face) {}
  void Render(char32_t code_point, Glyph& glyph);
  void DrawBox(Glyph& glyph);

  FT_Face face_;
  bool embolden_ = false;
  bool slant_ = false;
  int ascent_ = 0;
  int descent_ = 0;
  int underline_offset_ = 0;
  int strike_out_offset_ = 0;
  int line_thickness_ = 1;
  std::array<Glyph, 256> glyphs_;
  std::unordered_map<char32_t, Glyph> foreign_glyphs_;
};

}  // namespace kvelo
