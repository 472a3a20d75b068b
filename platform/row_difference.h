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

// Asks for the `count` pixels of a row to be brought into the cache ahead
// of their use. Between two frames of an animation 30 ms go by, enough for
// the screen and the panel to leave the caches; one row after another they
// would each be waited for, and the rows of a wide screen lie on pages of
// their own, where the processor's own prefetching stops.
void PrefetchRow(const uint32_t* row, int count);

}  // namespace kvelo
