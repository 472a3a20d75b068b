// The verse on screen: the text before the first "/" word-wrapped into lines
// at most 450 pixels wide that zoom in one after another, then the rest, the
// reference, in parentheses, right-aligned under them in a smaller font.
#pragma once
#include "platform/arithmetic.h"
#include "platform/short_string.h"

namespace kvelo {

class TForm1;

constexpr int kLineWidthLimit = 450;

// One tick of the verse; it holds the timeline's step until the reference's
// zoom has ended.
void ShowVerse(TForm1& f, const ShortString& verse);
// One tick of the line stage. Returns the y below the last line once the
// text is used up, and ClientHeight + 1 while lines remain.
Int LayoutVerseLine(TForm1& f, Int x, Int y, const ShortString& text);

// The break rule on its own, for the tools and tests: the number of
// characters of `rest` that form the next line, given the width of a prefix.
template <class WidthOf>
int NextLineLength(const ShortString& rest, WidthOf width_of_prefix);

}  // namespace kvelo

#include "drawing/line_break.inl"
