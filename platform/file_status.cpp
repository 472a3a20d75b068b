// The questions asked of a name by the one stat of each platform
// (StatFile, StatName), so that "is there a file" has one answer everywhere.
#include "platform/file_status.h"

namespace kvelo {

bool FileExists(const std::string& path) {
  const std::optional<FileStatus> status = StatFile(path);
  return status && status->Regular;
}

bool NameExists(const std::string& path) { return StatName(path).has_value(); }

}  // namespace kvelo
