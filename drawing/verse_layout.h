// The verse on screen: the text before the first "/" word-wrapped into lines
// at most 450 pixels wide that zoom in one after another, then the rest, the
// reference, in parentheses, right-aligned under them in a smaller font.
#pragma once
#include "drawing/stage.h"
#include "drawing/transitions.h"
#include "platform/arithmetic.h"
#include "platform/short_string.h"

namespace kvelo {

constexpr int kLineWidthLimit = 450;

// Where the verse stands in the block and how far it has got, kept between
// the ticks that lay it out. The date block shares the text block's corner
// and extent, and LineNo as its sub-step counter.
struct VerseLayoutState {
  Int LineNo = 0;        // verse lines laid out; the date block's sub-step
  Int LineHeight = 0;    // pitch of the verse lines
  ShortString LineText;  // the verse line being shown
  ShortString RestText;  // the verse text not yet laid out
  Int TextTop = 0;       // the text block's corner inside the block
  Int TextLeft = 0;
  Int TextRight = 0;  // extent of the last block drawn, for the wipes
  Int TextBottom = 0;
  bool RefPending = false;  // the verse's lines are done, its reference comes next
};

// One tick of the verse; true while it holds the timeline's step, until the
// reference's zoom has ended.
bool ShowVerse(const Stage& stage, TransitionState& t, VerseLayoutState& v, const ShortString& verse);

// One tick of the line stage. Bottom is the y below the last line once the
// text is used up, and the screen height + 1 while lines remain.
struct LineStep {
  Int Bottom;
  bool Holds;  // the step is held: a zoom runs, or the next line follows
};
LineStep LayoutVerseLine(const Stage& stage, TransitionState& t, VerseLayoutState& v, Int x, Int y,
                         const ShortString& text);

// The break rule on its own, for the tools and tests: the number of
// characters of `rest` that form the next line, given the width of a prefix.
template <class WidthOf>
int NextLineLength(const ShortString& rest, WidthOf width_of_prefix);

}  // namespace kvelo

#include "drawing/line_break.inl"
