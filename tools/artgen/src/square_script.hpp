// The square Hebrew hand of a scroll's scribe: letters hung from the
// ruled line, written right to left with a reed cut square and held so
// the roofs and bases are heavy and the uprights lighter, seven letters
// crowned with three hairline tagin, every line justified to the column.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "colour.hpp"

namespace artgen {

class SquareScribe {
 public:
  // text: words of Hebrew letters in a one-letter-per-character Latin
  // transliteration (a alef, b bet, g gimel, d dalet, h he, w vav, z
  // zayin, x het, T tet, y yod, k kaf, l lamed, m mem, n nun, s samekh,
  // e ayin, p pe, c tsadi, q qof, r resh, S shin, t tav; K M N P C the
  // final forms), separated by spaces. height: a letter's, in picture units.
  SquareScribe(std::string text, double height);
  bool done() const;
  // Writes from x1 leftwards to x0, the letters' roofs on the rule at y,
  // justified unless the text ends on this line.
  void line(cairo_t* cr, double x0, double x1, double rule, Rgb ink);
  double width(const std::string& word) const;

 private:
  void break_lines(double room);

  std::vector<std::string> words_;
  size_t next_ = 0;       // the first word not yet written
  std::vector<size_t> breaks_;  // where each line from next_ ends, for lines room_ wide
  size_t line_ = 0;
  int written_ = 0;  // words written so far
  double room_ = -1;
  double h_;
};

}  // namespace artgen
