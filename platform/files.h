// The run time's file operations, on paths in the system's own encoding
// (UTF-8 on POSIX; the Windows build converts to wide characters). Failures
// come back as the system's reason in words, never as exceptions.
#pragma once
#include <optional>
#include <string>

namespace kvelo {

// True for an existing regular file (a directory of that name is not one).
bool FileExists(const std::string& path);
// Renames, replacing `to` in one atomic step when it exists. Empty on success,
// otherwise the system's reason.
std::optional<std::string> RenameFile(const std::string& from, const std::string& to);
std::optional<std::string> RemoveFile(const std::string& path);
// The directory of the running executable, ending with its separator.
std::string ExecutableDirectory();

}  // namespace kvelo
