// A face at one pixel size. Metrics follow Windows, not FreeType's defaults:
// the cell height is the OS/2 table's win ascent plus win descent, advances
// are hinted and rounded to whole pixels, and missing styles are synthesised.
#include "platform/freetype/sized_face.h"

#include <algorithm>

#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "platform/short_string.h"

namespace kvelo {
namespace {

// Windows' synthetic italic leans about 12 degrees.
constexpr FT_Fixed kSlant = 0x0366A;

int RoundedPixels(FT_Pos value_26_6) { return static_cast<int>((value_26_6 + 32) >> 6); }

}  // namespace

std::unique_ptr<SizedFace> SizedFace::Open(FT_Library library, const FaceChoice& choice, int pixels,
                                           TFontStyles style) {
  FT_Face face = nullptr;
  if (choice.File.empty() || FT_New_Face(library, choice.File.c_str(), choice.Index, &face) != 0) return nullptr;
  std::unique_ptr<SizedFace> sized(new SizedFace(face));
  // Both dimensions in pixels: the em square is `pixels` high, as for a
  // Windows font asked for by its character height.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) return nullptr;
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  sized->embolden_ = (style & fsBold) && !(face->style_flags & FT_STYLE_FLAG_BOLD);
  sized->slant_ = (style & fsItalic) && !(face->style_flags & FT_STYLE_FLAG_ITALIC);

  const FT_Fixed y_scale = face->size->metrics.y_scale;
  auto scaled = [y_scale](FT_Long units) { return RoundedPixels(FT_MulFix(units, y_scale)); };
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    // Each part is rounded on its own, as GDI reports tmAscent and tmDescent.
    sized->ascent_ = scaled(os2->usWinAscent);
    sized->descent_ = scaled(os2->usWinDescent);
    sized->strike_out_offset_ = -scaled(os2->yStrikeoutPosition);
  } else {
    sized->ascent_ = RoundedPixels(face->size->metrics.ascender);
    sized->descent_ = RoundedPixels(-face->size->metrics.descender);
    sized->strike_out_offset_ = -sized->ascent_ / 3;
  }
  if (sized->Height() < 1) {
    sized->ascent_ = pixels;
    sized->descent_ = 0;
  }
  sized->line_thickness_ = std::max(1, scaled(face->underline_thickness));
  // FreeType gives the middle of the underline stroke; the offset is its top row.
  sized->underline_offset_ = FT_IS_SCALABLE(face)
                                 ? std::max(1, scaled(-face->underline_position)) - sized->line_thickness_ / 2
                                 : std::max(1, sized->descent_ / 2);
  return sized;
}

SizedFace::~SizedFace() { FT_Done_Face(face_); }

const Glyph& SizedFace::GlyphOf(uint8_t cp1250) {
  Glyph& glyph = glyphs_[cp1250];
  if (!glyph.Loaded) {
    Render(Cp1250ToUnicode(cp1250), glyph);
    glyph.Loaded = true;
  }
  return glyph;
}

const Glyph& SizedFace::GlyphOfCodePoint(char32_t code_point) {
  if (const uint8_t byte = UnicodeToCp1250(code_point); byte != 0 || code_point == 0) return GlyphOf(byte);
  Glyph& glyph = foreign_glyphs_[code_point];
  if (!glyph.Loaded) {
    Render(code_point, glyph);
    glyph.Loaded = true;
  }
  return glyph;
}

void SizedFace::Render(char32_t code_point, Glyph& glyph) {
  // Index 0 is the font's missing-glyph box, drawn for a character it lacks
  // (and for the bytes Windows-1250 leaves undefined).
  const FT_UInt index = FT_Get_Char_Index(face_, code_point);
  const bool missing = index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0;
  if (missing && FT_Load_Glyph(face_, 0, FT_LOAD_DEFAULT) != 0) return DrawBox(glyph);
  FT_GlyphSlot slot = face_->glyph;
  glyph.Advance = RoundedPixels(slot->advance.x);
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slant_) {
    FT_Matrix shear{0x10000, kSlant, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;

  // Everything but 8-bit grey (1-bit strikes, 2- and 4-bit grey, colour)
  // becomes 8-bit grey first.
  FT_Bitmap converted;
  FT_Bitmap_Init(&converted);
  const FT_Bitmap* source = &slot->bitmap;
  int levels = source->num_grays;
  if (source->pixel_mode != FT_PIXEL_MODE_GRAY) {
    if (FT_Bitmap_Convert(slot->library, &slot->bitmap, &converted, 1) != 0) return;
    source = &converted;
    levels = converted.num_grays;
  }
  const int width = static_cast<int>(source->width), rows = static_cast<int>(source->rows);
  // Windows' synthetic bold prints the glyph twice, one pixel apart, and so
  // widens both the ink and the advance by one pixel.
  const int extra = embolden_ ? 1 : 0;
  glyph.Width = width > 0 ? width + extra : 0;
  glyph.Rows = width > 0 ? rows : 0;
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  glyph.Advance += extra;
  glyph.Coverage.assign(static_cast<size_t>(glyph.Width) * glyph.Rows, 0);
  const int top_max = std::max(levels - 1, 1);
  for (int y = 0; y < glyph.Rows; ++y) {
    // A negative pitch means the rows are stored bottom-up.
    const long first = source->pitch < 0 ? -static_cast<long>(source->pitch) * (rows - 1) : 0;
    const unsigned char* in = source->buffer + first + static_cast<long>(y) * source->pitch;
    uint8_t* out = glyph.Coverage.data() + static_cast<size_t>(y) * glyph.Width;
    for (int x = 0; x < width; ++x) {
      const uint8_t value = static_cast<uint8_t>(std::min(255, in[x] * 255 / top_max));
      out[x] = std::max(out[x], value);
      if (extra) out[x + 1] = value;
    }
  }
  FT_Bitmap_Done(slot->library, &converted);
  if (missing && glyph.Width == 0) DrawBox(glyph);
}

// Some fonts leave their missing glyph blank; a character that cannot be
// shown still shows as a box, as on Windows.
void SizedFace::DrawBox(Glyph& glyph) {
  if (glyph.Advance < 3) glyph.Advance = std::max(3, ascent_ / 2);
  const int side = std::max(1, (glyph.Advance + 4) / 8), stroke = line_thickness_;
  glyph.Left = side;
  glyph.Width = std::max(2, glyph.Advance - 2 * side);
  glyph.Rows = std::max(2, ascent_ * 3 / 4);
  glyph.Top = glyph.Rows;
  glyph.Coverage.assign(static_cast<size_t>(glyph.Width) * glyph.Rows, 0);
  for (int y = 0; y < glyph.Rows; ++y)
    for (int x = 0; x < glyph.Width; ++x)
      if (x < stroke || y < stroke || x >= glyph.Width - stroke || y >= glyph.Rows - stroke)
        glyph.Coverage[static_cast<size_t>(y) * glyph.Width + x] = 255;
}

}  // namespace kvelo
