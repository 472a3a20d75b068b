// Textura, the Gothic book hand: real Latin text written letter by letter
// with a broad pen held at a steady angle, so verticals are heavy, the
// diamond heads and feet of the minims sharp and the upstrokes hairlines.
#pragma once
#include <cairo.h>

#include <string>

#include "colour.hpp"

namespace artgen {

// How the scribe holds the pen and sets the letters, in x-heights.
struct Hand {
  double nib, nib_angle;  // the nib's breadth, its angle in degrees
  double narrow;          // glyphs are drawn on a square grid, then narrowed
  double gap, space;      // between letters, between words
  double widest_gap;      // justify no further than this much per space
  bool sharp;             // long diamond heads and feet on the minims
  bool divide;            // divide words between syllables at line ends
};
// A rounder, more open hand for small lines on a book or a scroll.
inline constexpr Hand kBookHand{0.30, 35, 1.0, 0.10, 0.42, 1.4, false, false};
// Textura quadrata: the letters narrow and set close, so the white inside
// and between them is as wide as a stem and the line is an even fence of
// broken strokes, words divided so the block stays solid.
inline constexpr Hand kTextura{0.32, 40, 0.86, 0.06, 0.40, 1.0, true, true};

class Scribe {
 public:
  // text: lower-case Latin words and punctuation, a capital where a verse
  // opens with a coloured initial; sizes in picture units.
  // When the text runs out the lines stop there.
  // versals_before: how many initials came before, so colours alternate.
  Scribe(std::string text, double x_height, Hand hand = kBookHand, int versals_before = 0);
  bool done() const;
  // Writes as many words as fit between x0 and x1 on the baseline,
  // justified by the spaces unless ragged; returns the line's end.
  double line(cairo_t* cr, double x0, double x1, double baseline, Rgb ink, bool ragged = false);
  // The width of a word in the hand.
  double width(const std::string& word) const;

 private:
  std::string next_word();  // empty at the end
  std::string text_;
  size_t pos_ = 0;
  std::string pending_;
  double h_;
  Hand hand_;
  int versals_ = 0;  // alternates the initials' colours
};

}  // namespace artgen
