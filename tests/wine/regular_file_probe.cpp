// The Windows opener of regular files, for the wine test: opens each path
// with the given bound and prints one line for it, what was refused and
// why, or the identity and the first bytes of what was opened.
//   regular_file_probe MAX_BYTES PATH...
#include <cstdio>
#include <cstdlib>

#include "platform/regular_file.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const uint64_t max_bytes = std::strtoull(argv[1], nullptr, 10);
  for (int i = 2; i < argc; ++i) {
    const kvelo::OpenedFile opened = kvelo::OpenRegularFile(argv[i], max_bytes);
    if (!opened.File) {
      std::printf("refused %d: %s\n", static_cast<int>(opened.Refusal), opened.Reason.c_str());
      continue;
    }
    char text[17] = {};
    std::fread(text, 1, sizeof text - 1, opened.File.get());
    const kvelo::FileIdentity& id = opened.Identity;
    std::printf("opened %llu:%llu:%llu:%lld %s\n", static_cast<unsigned long long>(id.Device),
                static_cast<unsigned long long>(id.Inode), static_cast<unsigned long long>(id.Size),
                static_cast<long long>(id.ModifiedNs), text);
  }
  return 0;
}
