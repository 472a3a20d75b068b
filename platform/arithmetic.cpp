/*
 * Rounds a double to a long from its floor and the fraction above it.
 */
#include "platform/arithmetic.h"

#include <cmath>

namespace kvelo {

long RoundHalfEven(double value) {
  const double floor_value = std::floor(value);
  const double fraction = value - floor_value;
  long result = static_cast<long>(floor_value);
  // -0.5 has floor -1, which is odd, so the tie goes up to 0.
  if (fraction > 0.5 || (fraction == 0.5 && (result & 1))) ++result;
  return result;
}

}  // namespace kvelo
