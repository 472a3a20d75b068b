// PCG32 generator. Each picture seeds its own instance, so the artwork is
// identical on every run and does not depend on drawing order elsewhere.
#pragma once
#include <cmath>
#include <cstdint>

namespace artgen {

class Rng {
 public:
  explicit Rng(uint64_t seed) : inc_((seed << 1u) | 1u) {
    next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    next();
  }
  uint32_t next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xs = uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = uint32_t(old >> 59u);
    return (xs >> rot) | (xs << ((32 - rot) & 31));
  }
  double uniform() { return next() * (1.0 / 4294967296.0); }
  double range(double a, double b) { return a + (b - a) * uniform(); }
  int below(int n) { return int(uniform() * n); }
  bool chance(double p) { return uniform() < p; }
  double normal() {
    double u = 1.0 - uniform();
    double v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
  }

 private:
  uint64_t state_ = 0;
  uint64_t inc_;
};

}  // namespace artgen
