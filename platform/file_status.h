// What a name leads to, looked at without opening it: one stat. Cheap
// enough to ask at every pass whether a file has changed since it was read.
#pragma once
#include <optional>
#include <string>

#include "platform/regular_file.h"

namespace kvelo {

struct FileStatus {
  FileIdentity Identity;  // the same OpenRegularFile gives for that file
  bool Regular = false;   // an ordinary file, not a directory, FIFO or device
};

// Follows links; empty when there is nothing there.
std::optional<FileStatus> StatFile(const std::string& path);

}  // namespace kvelo
