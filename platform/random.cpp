#include "platform/random.h"

namespace kvelo {

int RandomGenerator::Random(int n) {
  seed_ = seed_ * 134775813u + 1u;
  if (n <= 0) return 0;
  // The high bits of the product scale the 32-bit state onto 0 .. n - 1.
  return static_cast<int>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(n)) >> 32);
}

}  // namespace kvelo
