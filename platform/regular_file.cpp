// A refusal and the words of a size refusal, the same on every platform;
// the openers themselves are in posix/ and win32/.
#include "platform/regular_file.h"

#include <cstdio>
#include <string>
#include <utility>

namespace kvelo {

namespace {

std::string SizeText(uint64_t bytes) {
  constexpr uint64_t kMegabyte = 1024 * 1024;
  char text[48];
  if (bytes >= kMegabyte && bytes % kMegabyte == 0)
    std::snprintf(text, sizeof text, "%llu MB", static_cast<unsigned long long>(bytes / kMegabyte));
  else
    std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
  return text;
}

}  // namespace

OpenedFile RefusedFile(FileRefusal refusal, std::string reason) {
  OpenedFile opened;
  opened.Refusal = refusal;
  opened.Reason = std::move(reason);
  return opened;
}

std::string TooLargeReason(uint64_t size, uint64_t max_bytes) {
  // The size in bytes: one byte over the bound must not read as the bound.
  return std::to_string(size) + " bytes, larger than the " + SizeText(max_bytes) + " allowed";
}

}  // namespace kvelo
