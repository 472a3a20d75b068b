// The drawing surface of a bitmap or window: font, pen and brush state that
// persists from call to call, and the primitives the saver draws with.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_engine.h"
#include "platform/graphics_types.h"
#include "platform/row_pair_spans.h"

namespace kvelo {

class TBitmap;

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

struct TBrush {
  TColor Color = clWhite;
};

class TCanvas {
 public:
  explicit TCanvas(TBitmap& target) : target_(target) {}

  TFont Font;
  TPen Pen;
  TBrush Brush;

  // Fills the rectangle (right and bottom exclusive) with the brush.
  void FillRect(const TRect& rect);
  // Border in the pen, interior in the brush; like the old API, the border
  // runs along Left..Right-1 and Top..Bottom-1.
  void Rectangle(int left, int top, int right, int bottom);
  void MoveTo(int x, int y) { pen_position_ = {x, y}; }
  // Draws from the pen position up to, but not including, (x, y).
  void LineTo(int x, int y);
  // Whether a horizontal or vertical line from `from` to `to` in the pen
  // would leave every pixel as it is.
  bool StraightLineChangesNothing(TPoint from, TPoint to) const;
  // Unscaled copy with the source's top-left at (x, y).
  void Draw(int x, int y, const TBitmap& source);
  // Whether that copy would leave every pixel as it is.
  bool DrawChangesNothing(int x, int y, const TBitmap& source) const;
  double Scale() const;  // the target's
  // Whether every pixel of the rectangle, clipped to the bitmap, has `colour`.
  bool AreaHasColour(const TRect& rect, TColor colour) const;
  // Scaled copy into `rect`, repeating or dropping whole rows and columns.
  void StretchDraw(const TRect& rect, const TBitmap& source);
  // Opaque text: the cell TextExtent(text) at (x, y) is filled with the brush
  // and the glyphs drawn in the font colour. Text is Windows-1250.
  void TextOut(int x, int y, std::string_view text);
  TSize TextExtent(std::string_view text) const;
  int TextWidth(std::string_view text) const { return TextExtent(text).Width; }
  int TextHeight(std::string_view text) const { return TextExtent(text).Height; }
  // The same for a short string, whose characters outside Windows-1250
  // show as the font engine can show them.
  void TextOut(int x, int y, const ShortString& text);
  TSize TextExtent(const ShortString& text) const;
  int TextWidth(const ShortString& text) const { return TextExtent(text).Width; }

 private:
  void FillDevice(const TRect& device_rect, TColor color);  // clipped, recorded as damage
  void PlotPen(int x, int y);
  TRect StraightLineSpan(TPoint from, TPoint to) const;  // what LineTo fills for a horizontal or vertical line
  // Where a copy of `source` with its top-left at logical (x, y) lands:
  // the device pixels it writes, and either a plain shift of the source's
  // device pixels or, where its corner falls between device pixels at a
  // scale that is not whole, a map of the source's rows and columns by
  // logical pixels (columns_, rows_), which fills exactly the device pixels
  // that a rectangle filled there would.
  struct CopyPlacement {
    TRect Area;
    int Dx = 0, Dy = 0;  // the corner in device pixels
    bool Shift = true;
  };
  CopyPlacement PlaceCopy(int x, int y, const TBitmap& source) const;
  // The source's pixels for device row `ty` of the copy, from Area.Left on.
  const uint32_t* SourceRow(const CopyPlacement& placement, const TBitmap& source, int ty) const;
  const uint32_t* KeptRow(int source_row) const;  // a mapped row kept since it was asked for

  // The queries read the pixels through this: a reference member does not
  // pass the canvas's constness on, and asking a bitmap for writable rows
  // marks it written.
  const TBitmap& Target() const { return target_; }

  TBitmap& target_;
  TPoint pen_position_;
  // The last copy onto a window surface: while the surface has not been
  // written since, its area holds the source's pixels at (Dx, Dy), so the
  // next copy of the same source can find what it changes in the source
  // alone, without reading the screen.
  // The map of the last placement that was not a shift, and the source's
  // rows mapped across by it, each made when first asked for and kept from
  // the second placement with the same key on: a panel sliding sideways
  // changes its key every frame, and keeping its rows would only write
  // megabytes that are never read again.
  struct GatherKey {
    uint64_t Source = 0;  // the source's content id; 0: not to be kept
    int X = 0, Left = 0, Right = 0, SourceWidth = 0, SourceHeight = 0;
    bool operator==(const GatherKey&) const = default;
  };
  // A copy that was mapped by logical pixels leaves on each of its rows
  // one of the source's mapped rows: while the columns stay the same, the
  // next copy compares with that row instead of the screen.
  struct LastCopy {
    uint64_t Source = 0;  // the source's content id
    int Dx = 0, Dy = 0;
    TRect Area;
    uint64_t Writes = 0;  // the surface's, after the copy
    bool Mapped = false;  // by logical pixels, with this key and these rows, kept
    GatherKey Key;
    uint64_t Generation = 0;  // of the kept rows
    std::vector<int> Rows;
  } last_copy_;
  mutable GatherKey gather_key_;
  mutable std::vector<int> columns_, rows_;
  mutable bool keep_gathered_ = false;      // the key was placed twice in a row
  mutable uint64_t gather_generation_ = 0;  // moves on whenever the kept rows are dropped
  mutable std::vector<uint32_t> gathered_;  // source row i at i * columns_.size(), where kept
  mutable std::vector<uint8_t> gathered_kept_;
  mutable std::vector<uint32_t> gather_scratch_;  // the one row asked for, while nothing is kept
  std::vector<int> stretch_columns_;              // of the stretched copy being drawn
  RowPairSpans kept_spans_;                       // between kept rows, of this generation
  uint64_t kept_spans_generation_ = 0;
};

}  // namespace kvelo
