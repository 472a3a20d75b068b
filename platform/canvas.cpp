// Every primitive takes logical coordinates and draws device pixels: at a
// bitmap's scale s logical pixel v covers device pixels round(v * s) up to
// round((v + 1) * s), so lines are about s device pixels thick and copies
// keep the source's own resolution where it has one.
#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/bitmap.h"
#include "platform/device_pixels.h"
#include "platform/row_difference.h"

namespace kvelo {
namespace {

// For each device pixel from `first` to `last` (exclusive) of a copy at
// logical `at`, the device pixel of the source, by logical pixels: logical
// pixel k of the source fills the device pixels of logical pixel at + k,
// its own device pixels one for one, the last repeated or dropped where the
// two differ in width. Worked out once per logical pixel: the map is made
// anew for every frame of a slide.
void MapByLogicalPixels(int at, double s, int first, int last, int source_size, std::vector<int>& map) {
  map.resize(static_cast<size_t>(std::max(last - first, 0)));
  int k = LogicalPixelsIn(first, s) - at;
  for (int d = first; d < last;) {
    while (ToDevicePixel(at + k + 1, s) <= d) ++k;
    while (ToDevicePixel(at + k, s) > d) --k;
    const int target_start = ToDevicePixel(at + k, s), target_end = std::min(ToDevicePixel(at + k + 1, s), last);
    const int start = ToDevicePixel(k, s), end = ToDevicePixel(k + 1, s);
    for (; d < target_end; ++d) {
      const int from = std::min(start + (d - target_start), end - 1);
      map[static_cast<size_t>(d - first)] = std::clamp(from, 0, source_size - 1);
    }
  }
}

}  // namespace

void TCanvas::FillDevice(const TRect& device, TColor color) {
  if (target_.DrawingSkipped()) return;
  const TRect r = device.Intersect({0, 0, target_.DeviceWidth(), target_.DeviceHeight()});
  if (r.IsEmpty()) return;
  for (int y = r.Top; y < r.Bottom; ++y) std::fill(target_.Row(y) + r.Left, target_.Row(y) + r.Right, color);
  target_.DamageDevice(r);
}

void TCanvas::FillRect(const TRect& rect) {
  const TRect r = rect.Intersect({0, 0, target_.Width(), target_.Height()});
  if (r.IsEmpty()) return;
  FillDevice(ToDevice(r, target_.Scale()), Brush.Color);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const int w = std::max(Pen.Width, 1);
  FillRect({left + w, top + w, right - w, bottom - w});
  const TBrush saved = Brush;
  Brush.Color = Pen.Color;
  FillRect({left, top, right, std::min(top + w, bottom)});
  FillRect({left, std::max(bottom - w, top), right, bottom});
  FillRect({left, top, std::min(left + w, right), bottom});
  FillRect({std::max(right - w, left), top, right, bottom});
  Brush = saved;
}

void TCanvas::PlotPen(int x, int y) {
  const int w = std::max(Pen.Width, 1);
  const int x0 = x - (w - 1) / 2, y0 = y - (w - 1) / 2;
  const TRect r = TRect{x0, y0, x0 + w, y0 + w}.Intersect({0, 0, target_.Width(), target_.Height()});
  if (!r.IsEmpty()) FillDevice(ToDevice(r, target_.Scale()), Pen.Color);
}

TRect TCanvas::StraightLineSpan(TPoint from, TPoint to) const {
  // From the start point up to the pixel before the end point, as thick as
  // the pen.
  const int x = to.X, y = to.Y;
  TRect r = from.Y == y ? (x > from.X ? TRect{from.X, y, x, y + 1} : TRect{x + 1, y, from.X + 1, y + 1})
                        : (y > from.Y ? TRect{x, from.Y, x + 1, y} : TRect{x, y + 1, x + 1, from.Y + 1});
  const int w = std::max(Pen.Width, 1);
  const int grow = (w - 1) / 2;
  return {r.Left - grow, r.Top - grow, r.Right + (w - 1 - grow), r.Bottom + (w - 1 - grow)};
}

bool TCanvas::StraightLineChangesNothing(TPoint from, TPoint to) const {
  return from == to || AreaHasColour(StraightLineSpan(from, to), Pen.Color);
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = pen_position_;
  pen_position_ = {x, y};
  if (from == TPoint{x, y}) return;
  if (from.Y == y || from.X == x) {
    // The saver's lines are all horizontal or vertical: fill them as spans.
    const TBrush saved = Brush;
    Brush.Color = Pen.Color;
    FillRect(StraightLineSpan(from, {x, y}));
    Brush = saved;
    return;
  }
  // Bresenham for the rest, stopping before the end point.
  int x0 = from.X, y0 = from.Y;
  const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (x0 != x || y0 != y) {
    PlotPen(x0, y0);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

TCanvas::CopyPlacement TCanvas::PlaceCopy(int x, int y, const TBitmap& source) const {
  const double s = target_.Scale();
  CopyPlacement p;
  p.Dx = ToDevicePixel(x, s);
  p.Dy = ToDevicePixel(y, s);
  p.Area = ToDevice({x, y, x + source.Width(), y + source.Height()}, s)
               .Intersect({0, 0, target_.DeviceWidth(), target_.DeviceHeight()});
  // Where the copy's corner falls on a whole device pixel (always, at a
  // whole scale), its logical pixels line up with the source's own.
  p.Shift = IsWholeScale(s) || (IsWholeScale(x * s) && IsWholeScale(y * s));
  if (p.Shift) {
    p.Area = p.Area.Intersect({p.Dx, p.Dy, p.Dx + source.DeviceWidth(), p.Dy + source.DeviceHeight()});
  } else if (!p.Area.IsEmpty()) {
    // A panel sliding up or down keeps its columns from frame to frame: its
    // rows, once mapped, are kept while the panel's pixels stay the same.
    const GatherKey key{source.ContentId(), x, p.Area.Left, p.Area.Right, source.DeviceWidth(), source.DeviceHeight()};
    if (key.Source == 0 || !(key == gather_key_)) {
      MapByLogicalPixels(x, s, p.Area.Left, p.Area.Right, source.DeviceWidth(), columns_);
      gather_key_ = key;
      keep_gathered_ = false;
      ++gather_generation_;
    } else if (!keep_gathered_) {
      keep_gathered_ = true;
      gathered_.resize(columns_.size() * static_cast<size_t>(source.DeviceHeight()));
      gathered_kept_.assign(static_cast<size_t>(source.DeviceHeight()), 0);
    }
    MapByLogicalPixels(y, s, p.Area.Top, p.Area.Bottom, source.DeviceHeight(), rows_);
  }
  return p;
}

const uint32_t* TCanvas::SourceRow(const CopyPlacement& p, const TBitmap& source, int ty) const {
  if (p.Shift) return source.Row(ty - p.Dy) + (p.Area.Left - p.Dx);
  const auto source_row = static_cast<size_t>(rows_[static_cast<size_t>(ty - p.Area.Top)]);
  const auto gather = [&](uint32_t* into) {
    const uint32_t* row = source.Row(static_cast<int>(source_row));
    for (size_t i = 0; i < columns_.size(); ++i) into[i] = row[columns_[i]];
  };
  if (!keep_gathered_) {
    gather_scratch_.resize(columns_.size());
    gather(gather_scratch_.data());
    return gather_scratch_.data();
  }
  uint32_t* kept = gathered_.data() + source_row * columns_.size();
  if (!gathered_kept_[source_row]) {
    gather(kept);
    gathered_kept_[source_row] = 1;
  }
  return kept;
}

const uint32_t* TCanvas::KeptRow(int source_row) const {
  return gathered_.data() + static_cast<size_t>(source_row) * columns_.size();
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
  if (target_.DrawingSkipped()) return;
  if (source.Scale() != target_.Scale()) {
    // A picture of another resolution is resampled in whole pixels.
    StretchDraw({x, y, x + source.Width(), y + source.Height()}, source);
    return;
  }
  const CopyPlacement p = PlaceCopy(x, y, source);
  const TRect& r = p.Area;
  if (r.IsEmpty()) return;
  if (!target_.TracksDamage()) {
    for (int ty = r.Top; ty < r.Bottom; ++ty)
      std::memcpy(target_.Row(ty) + r.Left, SourceRow(p, source, ty), sizeof(uint32_t) * r.Width());
    return;
  }
  // On a window's surface most of a sliding panel is already in place (black
  // rows, a sky on black): only the pixels that differ are written and shown,
  // each run of changed rows as one rectangle. Where the last copy was of the
  // same source and nothing has written the surface since, the screen there
  // is that copy, and the source at its old place is compared instead.
  const uint64_t content = source.ContentId();
  const LastCopy& was = last_copy_;  // replaced only once the copy is done
  const bool unchanged_since = was.Source != 0 && was.Source == content && was.Writes == target_.Writes();
  const bool known = p.Shift && unchanged_since && !was.Mapped;
  const bool known_mapped = !p.Shift && unchanged_since && was.Mapped && keep_gathered_ && was.Key == gather_key_ &&
                            was.Generation == gather_generation_;
  constexpr int kRowsAhead = 2;
  const auto prefetch = [&](int ty) {
    if (ty >= r.Bottom) return;
    PrefetchRow(target_.Row(ty) + r.Left, r.Width());
    if (p.Shift) PrefetchRow(source.Row(ty - p.Dy) + (r.Left - p.Dx), r.Width());
  };
  for (int ty = r.Top; ty < r.Top + kRowsAhead; ++ty) prefetch(ty);
  if (known_mapped && kept_spans_generation_ != gather_generation_) {
    kept_spans_.Reset(source.DeviceHeight());
    kept_spans_generation_ = gather_generation_;
  }
  TRect run;
  for (int ty = r.Top; ty < r.Bottom; ++ty) {
    prefetch(ty + kRowsAhead);
    uint32_t* to = target_.Row(ty) + r.Left;
    const uint32_t* from = SourceRow(p, source, ty);
    RowSpan changed;
    const int inside_left = std::max(r.Left, was.Area.Left), inside_right = std::min(r.Right, was.Area.Right);
    if (known_mapped && ty >= was.Area.Top && ty < was.Area.Bottom) {
      // The same columns: the row holds the mapped source row the last copy
      // put there.
      const int before = was.Rows[static_cast<size_t>(ty - was.Area.Top)];
      const int after = rows_[static_cast<size_t>(ty - r.Top)];
      changed = kept_spans_.Between(before, after, [&] { return DifferingSpan(KeptRow(before), from, r.Width()); });
    } else if (known && ty >= was.Area.Top && ty < was.Area.Bottom && inside_left < inside_right) {
      // Columns [inside_left, inside_right) hold the last copy; those left
      // and right of them are compared with the screen.
      const auto add = [&changed](RowSpan part, int offset) {
        if (part.IsEmpty()) return;
        part = {part.Left + offset, part.Right + offset};
        changed =
            changed.IsEmpty() ? part : RowSpan{std::min(changed.Left, part.Left), std::max(changed.Right, part.Right)};
      };
      const int a = inside_left - r.Left, b = inside_right - r.Left;
      add(DifferingSpan(to, from, a), 0);
      add(DifferingSpan(source.Row(ty - was.Dy) + (inside_left - was.Dx), from + a, b - a), a);
      add(DifferingSpan(to + b, from + b, r.Width() - b), b);
    } else {
      changed = DifferingSpan(to, from, r.Width());
    }
    if (changed.IsEmpty()) {
      target_.DamageDevice(run);
      run = {};
      continue;
    }
    std::memcpy(to + changed.Left, from + changed.Left, sizeof(uint32_t) * (changed.Right - changed.Left));
    const TRect row{r.Left + changed.Left, ty, r.Left + changed.Right, ty + 1};
    run = run.Union(row);
  }
  target_.DamageDevice(run);
  // The copy stands for its source next time if it lines up with it, or if
  // it was mapped by logical pixels whose rows are kept. Assigned field by
  // field: the rows keep their memory from frame to frame.
  LastCopy& last = last_copy_;
  last.Source = p.Shift || keep_gathered_ ? content : 0;
  last.Dx = p.Dx;
  last.Dy = p.Dy;
  last.Area = r;
  last.Writes = target_.Writes();
  last.Mapped = !p.Shift && keep_gathered_;
  last.Key = gather_key_;
  last.Generation = gather_generation_;
  if (last.Mapped) last.Rows.assign(rows_.begin(), rows_.end());
}

bool TCanvas::DrawChangesNothing(int x, int y, const TBitmap& source) const {
  if (source.Scale() != target_.Scale()) return false;  // resampled: not worth finding out
  const CopyPlacement p = PlaceCopy(x, y, source);
  const TRect& r = p.Area;
  for (int ty = r.Top; ty < r.Bottom; ++ty)
    if (std::memcmp(Target().Row(ty) + r.Left, SourceRow(p, source, ty), sizeof(uint32_t) * r.Width()) != 0)
      return false;
  return true;
}

double TCanvas::Scale() const { return target_.Scale(); }

bool TCanvas::AreaHasColour(const TRect& rect, TColor colour) const {
  const TRect r = ToDevice(rect.Intersect({0, 0, target_.Width(), target_.Height()}), target_.Scale());
  for (int y = r.Top; y < r.Bottom; ++y)
    if (std::any_of(Target().Row(y) + r.Left, Target().Row(y) + r.Right, [colour](TColor c) { return c != colour; }))
      return false;
  return true;
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& source) {
  if (target_.DrawingSkipped()) return;
  const TRect device = ToDevice(rect, target_.Scale());
  const long dw = device.Width(), dh = device.Height();
  const long sw = source.DeviceWidth(), sh = source.DeviceHeight();
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const TRect r = device.Intersect({0, 0, target_.DeviceWidth(), target_.DeviceHeight()});
  if (r.IsEmpty()) return;
  // Every row takes the same columns of its source row.
  stretch_columns_.resize(static_cast<size_t>(r.Width()));
  for (int tx = r.Left; tx < r.Right; ++tx)
    stretch_columns_[static_cast<size_t>(tx - r.Left)] = static_cast<int>((tx - device.Left) * sw / dw);
  for (int ty = r.Top; ty < r.Bottom; ++ty) {
    const uint32_t* src = source.Row(static_cast<int>((ty - device.Top) * sh / dh));
    uint32_t* dst = target_.Row(ty) + r.Left;
    for (size_t i = 0; i < stretch_columns_.size(); ++i) dst[i] = src[stretch_columns_[i]];
  }
  target_.DamageDevice(r);
}

TSize TCanvas::TextExtent(std::string_view text) const { return CurrentFontEngine().TextExtent(Font, text); }

void TCanvas::TextOut(int x, int y, std::string_view text) {
  const TSize extent = TextExtent(text);
  pen_position_ = {x + extent.Width, y};
  if (target_.DrawingSkipped()) return;
  FillRect({x, y, x + extent.Width, y + extent.Height});
  CurrentFontEngine().DrawGlyphs(Font, text, target_, x, y, Brush.Color);
  target_.DamageDevice(ToDevice({x, y, x + extent.Width, y + extent.Height}, target_.Scale()));
}

TSize TCanvas::TextExtent(const ShortString& text) const {
  if (!text.HasForeignCharacters()) return TextExtent(text.View());
  return CurrentFontEngine().ForeignTextExtent(Font, text);
}

void TCanvas::TextOut(int x, int y, const ShortString& text) {
  if (!text.HasForeignCharacters()) return TextOut(x, y, text.View());
  const TSize extent = TextExtent(text);
  pen_position_ = {x + extent.Width, y};
  if (target_.DrawingSkipped()) return;
  FillRect({x, y, x + extent.Width, y + extent.Height});
  CurrentFontEngine().DrawForeignGlyphs(Font, text, target_, x, y, Brush.Color);
  target_.DamageDevice(ToDevice({x, y, x + extent.Width, y + extent.Height}, target_.Scale()));
}

}  // namespace kvelo
