// The fuzz input as a file: a memory file, reopened by its /proc path on
// every read just as the saver opens its verse file anew at every pass.
#pragma once
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kvelo::fuzzing {

inline const std::string& InputPath() {
  static const std::string path = [] {
    const int fd = memfd_create("kveloscr.dat", 0);
    if (fd < 0) std::abort();
    return "/proc/self/fd/" + std::to_string(fd);
  }();
  return path;
}

inline void WriteInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(InputPath().c_str(), "wb");  // truncates
  if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();
}

}  // namespace kvelo::fuzzing
