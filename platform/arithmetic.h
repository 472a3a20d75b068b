// The saver's numbers: screen and step values are 16-bit signed integers
// with 16-bit arithmetic, and the only reals are rounded to the nearest
// integer with exact halves going to the even neighbour.
#pragma once
#include <cstdint>

namespace kvelo {

using Int = int16_t;  // the 16-bit "int" of the saver's fields

// Wraps any integer result to 16 bits, as the original arithmetic did.
constexpr Int Wrap16(long value) { return static_cast<Int>(static_cast<uint16_t>(value)); }

// Nearest integer, halves to even (2.5 gives 2, 3.5 gives 4, -0.5 gives 0).
long RoundHalfEven(double value);

// nearest(numerator / denominator) on integers, halves to even; the
// denominator must be positive. Exact where a double could misjudge a tie.
constexpr long NearestQuotient(long numerator, long denominator) {
  long q = numerator / denominator;
  long r = numerator % denominator;
  if (r < 0) {
    r += denominator;
    --q;
  }  // floor division
  const long twice = 2 * r;
  if (twice > denominator || (twice == denominator && (q & 1))) ++q;
  return q;
}

}  // namespace kvelo
