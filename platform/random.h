// The one random generator of a saver: a 32-bit linear congruential
// generator, so that the same seed gives the same sequence on every platform
// (tests and previews fix the seed; a real run seeds it from the clock).
#pragma once
#include <cstdint>

namespace kvelo {

class RandomGenerator {
 public:
  void SetSeed(uint32_t seed) { seed_ = seed; }
  uint32_t Seed() const { return seed_; }
  // Uniform integer 0 .. n - 1; 0 when n <= 0.
  int Random(int n);

 private:
  uint32_t seed_ = 0;
};

}  // namespace kvelo
