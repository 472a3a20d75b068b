// A multi-line text: the saver's verse lists are hidden ones, read by line
// count and by "the line at a position, whole, cut to 255 characters"; the
// dialog's about text is a visible one, word-wrapped in a sunken box.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/short_string.h"

namespace kvelo {

class TMemo : public TControl {
 public:
  TMemo() { TabStop = true; }

  std::vector<std::string> Lines;  // Windows-1250, each whole
  bool WordWrap = true;

  int LineCount() const { return static_cast<int>(Lines.size()); }
  ShortString Line(int position) const { return ShortString(Lines[static_cast<size_t>(position)]); }
  // Splits a text at its line ends (CR LF, or LF) into Lines.
  void SetText(std::string_view text);

  // White box, sunken edge, black text (grey when disabled).
  void Paint(TCanvas& canvas) override;
  // The rows the lines take at `width` pixels, word-wrapped when WordWrap.
  std::vector<std::string_view> Rows(const TCanvas& canvas, int width) const;
};

// The rows one line takes when wrapped at `width` pixels: each breaks after
// the last run of blanks that lets the row fit (the blanks at a break are
// kept but take no room); a word wider than a row is broken where it must
// be, one character at least. An empty line is one empty row.
std::vector<std::string_view> WrapLine(std::string_view line, int width,
                                       const std::function<int(std::string_view)>& width_of);

}  // namespace kvelo
