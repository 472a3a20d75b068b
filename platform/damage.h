// The parts of a window surface that changed since the host last showed it.
// A fixed number of rectangles, so recording never allocates; when they run
// out, the two that grow least when merged are merged.
#pragma once
#include <array>

#include "platform/graphics_types.h"

namespace kvelo {

class DamageList {
 public:
  static constexpr int Capacity = 16;

  void Add(const TRect& rect);
  void Clear() { count_ = 0; }
  int Count() const { return count_; }
  const TRect& operator[](int i) const { return rects_[i]; }

 private:
  std::array<TRect, Capacity> rects_{};
  int count_ = 0;
};

}  // namespace kvelo
