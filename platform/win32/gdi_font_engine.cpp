// The font engine of Windows: GDI's own fonts, asked for with the Central
// European character set, measured with GDI and drawn antialiased into a
// scratch DIB whose grey levels are the glyphs' coverage. Fonts are made
// once per face, size and style and kept for the whole run.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/device_pixels.h"
#include "platform/font_engine.h"
#include "platform/win32/top_down_dib.h"
#include "platform/win32/wide_text.h"

namespace kvelo {
namespace {

constexpr std::string_view kCharsetSuffix = " CE";

// The "... CE" faces of Windows 3.1 are today's faces with the Central
// European character set; the family keeps a serif request serif where the
// face itself is missing (wine answers a bare serif request with a sans).
struct FaceRequest {
  std::wstring Face;
  BYTE Family = FF_DONTCARE;
};

FaceRequest RequestFor(std::string_view name) {
  std::string_view face = name;
  if (face.size() > kCharsetSuffix.size() && face.ends_with(kCharsetSuffix)) face.remove_suffix(kCharsetSuffix.size());
  FaceRequest request{WideFromUtf8(face), FF_DONTCARE};
  if (face == "Times New Roman") request.Family = FF_ROMAN;
  if (face == "Arial") request.Family = FF_SWISS;
  if (face == "Courier New") request.Family = FF_MODERN;
  return request;
}

class GdiFontEngine final : public FontEngine {
 public:
  GdiFontEngine() : dc_(CreateCompatibleDC(nullptr)) {
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, RGB(0, 0, 0));
    SetTextColor(dc_, RGB(255, 255, 255));
    SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  }
  ~GdiFontEngine() override {
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    if (scratch_) {
      SelectObject(dc_, old_bitmap_);
      DeleteObject(scratch_);
    }
    for (auto& f : fonts_) DeleteObject(f->Handle);
    DeleteDC(dc_);
  }

  TSize TextExtent(const TFont& font, std::string_view cp1250) override {
    CachedFont& cached = Select(font, 1);
    const std::wstring text = WideFromCp1250(cp1250);
    SIZE size{0, 0};
    if (!text.empty()) GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return {static_cast<int>(size.cx), cached.Height};
  }

  // The glyphs are drawn white on black with a margin on both sides, for
  // italic overhangs; each pixel they cover is blended over what the target
  // holds there, which inside the cell is `background`. On a bitmap of scale
  // s they are drawn from the font at s times its size, each glyph at s times
  // its 1x position, so the line keeps its 1x breaks and extent.
  void DrawGlyphs(const TFont& font, std::string_view cp1250, TBitmap& target, int x, int y,
                  TColor /*background*/) override {
    const double s = target.Scale();
    const std::wstring text = WideFromCp1250(cp1250);
    if (text.empty() || target.DeviceWidth() <= 0 || target.DeviceHeight() <= 0) return;
    const int n = static_cast<int>(text.size());
    CachedFont& metrics = Select(font, 1);
    const int cell_height = ToDevicePixel(static_cast<long>(y) + metrics.Height, s) - ToDevicePixel(y, s);
    std::vector<INT> advances;
    int line_width = 0;
    if (s > 1) {
      std::vector<INT> ends(text.size());
      SIZE size{0, 0};
      GetTextExtentExPointW(dc_, text.c_str(), n, 0, nullptr, ends.data(), &size);
      advances.resize(text.size());
      // Each glyph at its 1x pen position on the device, rounded as every
      // device coordinate is.
      for (int i = 0; i < n; ++i)
        advances[i] = ToDevicePixel(x + ends[i], s) - ToDevicePixel(x + (i > 0 ? ends[i - 1] : 0), s);
      line_width = ToDevicePixel(x + static_cast<long>(size.cx), s) - ToDevicePixel(x, s);
      Select(font, s);
    } else {
      SIZE size{0, 0};
      GetTextExtentPoint32W(dc_, text.c_str(), n, &size);
      line_width = static_cast<int>(size.cx);
    }
    const int margin = cell_height / 2 + 2;
    const int width = line_width + 2 * margin, height = cell_height;
    const int left = ToDevicePixel(x, s) - margin, top = ToDevicePixel(y, s);
    // Only the part that lands on the target is worth drawing.
    const int x0 = std::max(left, 0), x1 = std::min(left + width, target.DeviceWidth());
    const int y0 = std::max(top, 0), y1 = std::min(top + height, target.DeviceHeight());
    if (x0 >= x1 || y0 >= y1 || !EnsureScratch(width, height)) return;

    const RECT all{0, 0, width, height};
    ExtTextOutW(dc_, margin, 0, ETO_OPAQUE, &all, text.c_str(), static_cast<UINT>(n),
                advances.empty() ? nullptr : advances.data());
    GdiFlush();
    const TColor color = font.Color & 0xFFFFFF;
    for (int ty = y0; ty < y1; ++ty) {
      const uint32_t* source = scratch_bits_ + static_cast<size_t>(ty - top) * scratch_width_;
      uint32_t* row = target.Row(ty);
      for (int tx = x0; tx < x1; ++tx) {
        const uint32_t p = source[tx - left];
        // Grey antialiasing gives equal channels; take the strongest should
        // the system smooth with colour fringes after all.
        const unsigned coverage = std::max({(p >> 16) & 255u, (p >> 8) & 255u, p & 255u});
        if (coverage) row[tx] = coverage == 255 ? color : BlendCoverage(row[tx], color, coverage);
      }
    }
  }

 private:
  struct CachedFont {
    std::string Name;
    int Size = 0;
    double Scale = 1;  // made at this many times its pixel size
    TFontStyles Style = 0;
    HFONT Handle = nullptr;
    int Height = 0;  // tmHeight: ascent plus descent
  };

  CachedFont& Select(const TFont& font, double scale) {
    CachedFont& cached = FontFor(font, scale);
    if (current_ != cached.Handle) {
      SelectObject(dc_, cached.Handle);
      current_ = cached.Handle;
    }
    return cached;
  }

  CachedFont& FontFor(const TFont& font, double scale) {
    auto same = [&](const CachedFont& f) {
      return f.Size == font.Size && f.Scale == scale && f.Style == font.Style && f.Name == font.Name;
    };
    if (last_ && same(*last_)) return *last_;
    for (auto& cached : fonts_)
      if (same(*cached)) return *(last_ = cached.get());

    auto cached = std::make_unique<CachedFont>();
    cached->Name = font.Name;
    cached->Size = font.Size;
    cached->Scale = scale;
    cached->Style = font.Style;
    const FaceRequest request = RequestFor(font.Name);
    LOGFONTW lf{};
    // Negative: the character height, as a point size means it.
    lf.lfHeight = -std::max(1, ToDevicePixel(std::max(1, PointsToPixels(font.Size)), scale));
    lf.lfWeight = (font.Style & fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (font.Style & fsItalic) ? TRUE : FALSE;
    lf.lfUnderline = (font.Style & fsUnderline) ? TRUE : FALSE;
    lf.lfStrikeOut = (font.Style & fsStrikeOut) ? TRUE : FALSE;
    lf.lfCharSet = EASTEUROPE_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = ANTIALIASED_QUALITY;
    lf.lfPitchAndFamily = static_cast<BYTE>(VARIABLE_PITCH | request.Family);
    wcsncpy(lf.lfFaceName, request.Face.c_str(), LF_FACESIZE - 1);
    cached->Handle = CreateFontIndirectW(&lf);
    if (!cached->Handle) cached->Handle = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    SelectObject(dc_, cached->Handle);
    current_ = cached->Handle;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    cached->Height = static_cast<int>(metrics.tmHeight);
    fonts_.push_back(std::move(cached));
    return *(last_ = fonts_.back().get());
  }

  bool EnsureScratch(int width, int height) {
    if (scratch_ && width <= scratch_width_ && height <= scratch_height_) return true;
    const int w = std::max(width, scratch_width_), h = std::max(height, scratch_height_);
    uint32_t* bits = nullptr;
    HBITMAP bitmap = CreateTopDownDib(dc_, w, h, &bits);
    if (!bitmap) return false;
    HGDIOBJ previous = SelectObject(dc_, bitmap);
    if (scratch_) {
      DeleteObject(scratch_);
    } else {
      old_bitmap_ = previous;
    }
    scratch_ = bitmap;
    scratch_bits_ = bits;
    scratch_width_ = w;
    scratch_height_ = h;
    return true;
  }

  HDC dc_;
  HFONT current_ = nullptr;
  HBITMAP scratch_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
  uint32_t* scratch_bits_ = nullptr;
  int scratch_width_ = 0;
  int scratch_height_ = 0;
  std::vector<std::unique_ptr<CachedFont>> fonts_;  // stable addresses for last_
  CachedFont* last_ = nullptr;                      // the font of the previous call: the usual one
};

}  // namespace

FontEngine& PlatformFontEngine() {
  static GdiFontEngine engine;
  return engine;
}

}  // namespace kvelo
