// The break rule: the longest prefix that fits in 450 pixels, then back to
// the last space at position 5 or later that follows a word of three or more
// characters (characters i-2 and i-3 are not spaces; i-1 is not examined),
// or, when there is none, the first four characters.
#pragma once

namespace kvelo {

template <class WidthOf>
int NextLineLength(const ShortString& rest, WidthOf width_of_prefix) {
  int i = 0;
  int width = 0;
  do {
    ++i;
    width = width_of_prefix(i);
  } while (!(width > kLineWidthLimit || i >= rest.Length()));
  if (width > kLineWidthLimit) {
    do {
      --i;
    } while (!(i < 5 || (rest.At(i) == ' ' && rest.At(i - 2) != ' ' && rest.At(i - 3) != ' ')));
  }
  return i;
}

}  // namespace kvelo
