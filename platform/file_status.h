// What a name leads to, or what the name itself is, looked at without
// opening it: one stat. Cheap enough to ask at every pass whether a file has
// changed since it was read.
#pragma once
#include <optional>
#include <string>

#include "platform/regular_file.h"

namespace kvelo {

struct FileStatus {
  FileIdentity Identity;  // the same OpenRegularFile gives for that file
  bool Regular = false;   // an ordinary file, not a directory, FIFO or device
  bool Directory = false;
  bool Link = false;  // a symbolic link (StatName only)
};

// Follows links; empty when there is nothing there.
std::optional<FileStatus> StatFile(const std::string& path);
// The name itself: a link is looked at as a link, never as what it leads
// to; empty when there is no such name.
std::optional<FileStatus> StatName(const std::string& path);

// True for an existing regular file, a link to one included (a directory or
// a FIFO of that name is not one): StatFile's Regular.
bool FileExists(const std::string& path);
// True when anything at all has that name: a file, a directory, a FIFO, a
// device, a link (one that leads nowhere included): StatName finds it.
bool NameExists(const std::string& path);

}  // namespace kvelo
