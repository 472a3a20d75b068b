// Where two rows of pixels first and last differ: what a copy onto the
// screen must write, and what the window system must be shown.
#pragma once
#include <cstdint>

namespace kvelo {

struct RowSpan {
  int Left = 0, Right = 0;  // Right exclusive; empty when the rows are equal
  bool IsEmpty() const { return Right <= Left; }
};

// The smallest span of the `count` pixels outside which `a` and `b` agree.
RowSpan DifferingSpan(const uint32_t* a, const uint32_t* b, int count);

}  // namespace kvelo
