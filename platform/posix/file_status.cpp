#include "platform/file_status.h"

#include <sys/stat.h>

namespace kvelo {

std::optional<FileStatus> StatFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileStatus status;
  status.Regular = S_ISREG(st.st_mode);
  status.Identity = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                     static_cast<uint64_t>(st.st_size),
                     static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  return status;
}

}  // namespace kvelo
