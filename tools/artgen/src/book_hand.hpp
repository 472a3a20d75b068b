// Textura, the Gothic book hand: real Latin text written letter by letter
// with a broad pen held at a steady angle, so verticals are heavy, the
// diamond heads and feet of the minims sharp and the upstrokes hairlines.
#pragma once
#include <cairo.h>

#include <string>

#include "colour.hpp"

namespace artgen {

class Scribe {
 public:
  // text: lower-case Latin words and punctuation; sizes in picture units.
  // When the text runs out the lines stop there.
  Scribe(std::string text, double x_height);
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
};

}  // namespace artgen
