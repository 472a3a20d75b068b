// A property a fuzz target holds, broken: said on stderr, then a crash that
// libFuzzer keeps as a finding.
#pragma once
#include <cstdio>
#include <cstdlib>

namespace kvelo::fuzzing {

inline void Require(bool condition, const char* target, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s: %s\n", target, what);
  std::abort();
}

}  // namespace kvelo::fuzzing
