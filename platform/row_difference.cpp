#include "platform/row_difference.h"

namespace kvelo {
namespace {

// Blocks of a fixed size, compared without an early exit, become a few
// vector instructions.
constexpr int kBlock = 16;

bool SameBlock(const uint32_t* a, const uint32_t* b) {
  uint32_t differing = 0;
  for (int i = 0; i < kBlock; ++i) differing |= a[i] ^ b[i];
  return differing == 0;
}

}  // namespace

RowSpan DifferingSpan(const uint32_t* a, const uint32_t* b, int count) {
  int left = 0;
  while (left + kBlock <= count && SameBlock(a + left, b + left)) left += kBlock;
  while (left < count && a[left] == b[left]) ++left;
  if (left == count) return {};
  int right = count;
  while (right - kBlock > left && SameBlock(a + right - kBlock, b + right - kBlock)) right -= kBlock;
  while (a[right - 1] == b[right - 1]) --right;
  return {left, right};
}

void PrefetchRow(const uint32_t* row, int count) {
  constexpr int kPixelsPerLine = 64 / sizeof(uint32_t);
  for (int i = 0; i < count; i += kPixelsPerLine) __builtin_prefetch(row + i);
  __builtin_prefetch(row + count - 1);
}

}  // namespace kvelo
