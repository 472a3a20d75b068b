// A multi-line text: the saver's verse lists are hidden ones, read by line
// count and by "the line at a position, whole, cut to 255 characters".
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/short_string.h"

namespace kvelo {

class TMemo {
 public:
  std::vector<std::string> Lines;  // Windows-1250, each whole
  bool Visible = true;
  bool Enabled = true;
  bool WordWrap = true;

  int LineCount() const { return static_cast<int>(Lines.size()); }
  ShortString Line(int position) const { return ShortString(Lines[static_cast<size_t>(position)]); }
  // Splits a text at its line ends (CR LF, or LF) into Lines.
  void SetText(std::string_view text);
};

}  // namespace kvelo
