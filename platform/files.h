// The run time's file operations, on paths in the system's own encoding
// (UTF-8 on POSIX; the Windows build converts to wide characters). Failures
// come back as the system's reason in words, never as exceptions.
#pragma once
#include <optional>
#include <string>

namespace kvelo {

// Whether a file is there: FileExists and NameExists in file_status.h.
// Renames, replacing `to` in one atomic step when it exists. Empty on success,
// otherwise the system's reason.
std::optional<std::string> RenameFile(const std::string& from, const std::string& to);
// Renames only where `to` is free: a name that exists, of whatever kind, is
// never replaced, and the rename then fails.
std::optional<std::string> RenameWithoutReplacing(const std::string& from, const std::string& to);
std::optional<std::string> RemoveFile(const std::string& path);
// Makes the directory and any missing one above it; fine when it exists.
std::optional<std::string> CreateDirectories(const std::string& path);
// Writes a new file with `content`; fails when the name is taken.
std::optional<std::string> CreateNewFile(const std::string& path, const std::string& content);
// The directory of the running executable, ending with its separator.
std::string ExecutableDirectory();

}  // namespace kvelo
