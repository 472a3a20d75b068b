/*
 * Splits text into stored lines, wraps those to a pixel width and paints the resulting rows in a
 * sunken box. Painting wraps afresh each time with the canvas's own text widths, so no row list
 * has to be kept in step with the text, font or size. The rows are views into the stored lines and
 * become invalid once those change.
 */
#include "platform/memo.h"

#include "platform/dialog_look.h"

namespace kvelo {
namespace {

// Room between the sunken edge and the text.
constexpr int kEdge = 2;
constexpr int kTextMargin = 2;

std::string_view WithoutTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

void TMemo::SetText(std::string_view text) {
  Lines.clear();
  size_t start = 0;
  // A final line end adds no empty line, but one in the middle does: "a\n\nb\n" gives "a", "" and
  // "b", and an empty text gives no lines.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    Lines.emplace_back(text.substr(start, stop - start));
    start = end + 1;
  }
}

std::vector<std::string_view> WrapLine(std::string_view line, int width,
                                       const std::function<int(std::string_view)>& width_of) {
  std::vector<std::string_view> rows;
  size_t start = 0;
  while (true) {
    const std::string_view rest = line.substr(start);
    if (width_of(WithoutTrailingBlanks(rest)) <= width) {
      rows.push_back(rest);
      return rows;
    }
    // cut moves to the start of each further word while the text before it fits. At one pixel per
    // character and width 5, "ab cd ef" puts cut at 3, then 6, giving "ab cd " and "ef".
    size_t cut = start;
    for (size_t i = start + 1; i < line.size(); ++i) {
      if (line[i - 1] != ' ' || line[i] == ' ') continue;  // not the end of a run of blanks
      const std::string_view row = WithoutTrailingBlanks(line.substr(start, i - start));
      if (row.empty()) continue;  // leading blanks stay with the word after them
      if (width_of(row) > width) break;
      cut = i;
    }
    // Not even the first word fits, so it is split by characters; taking one unmeasured keeps
    // start moving forward.
    if (cut == start) {
      cut = start + 1;
      while (cut < line.size() && width_of(line.substr(start, cut + 1 - start)) <= width) ++cut;
    }
    rows.push_back(line.substr(start, cut - start));
    start = cut;
  }
}

std::vector<std::string_view> TMemo::Rows(const TCanvas& canvas, int width) const {
  std::vector<std::string_view> rows;
  const auto width_of = [&](std::string_view s) { return canvas.TextWidth(s); };
  for (const std::string& line : Lines) {
    if (!WordWrap) {
      rows.emplace_back(line);
      continue;
    }
    for (std::string_view row : WrapLine(line, width, width_of)) rows.push_back(row);
  }
  return rows;
}

void TMemo::Paint(TCanvas& canvas) {
  TRect r = PaintEdge(canvas, ClientRect(), clBtnShadow, clBtnHighlight);
  r = PaintEdge(canvas, r, clWindowFrame, clBtnFace);
  FillArea(canvas, r, clWindow);
  const TColor text = Enabled ? clWindowText : clGrayText;
  const int left = kEdge + kTextMargin;
  const int line_height = canvas.TextHeight("Ag");
  int y = kEdge + 1;
  // The margin comes off both sides: 4 pixels each, so a width of 200 wraps at 192.
  for (std::string_view row : Rows(canvas, Width - 2 * left)) {
    if (y >= Height - kEdge) break;
    PaintText(canvas, left, y, row, text, clWindow);
    y += line_height;
  }
  // The text may have run over the edge at the bottom and right.
  PaintEdge(canvas, PaintEdge(canvas, ClientRect(), clBtnShadow, clBtnHighlight), clWindowFrame, clBtnFace);
}

}  // namespace kvelo
