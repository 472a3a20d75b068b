// Opening a file that must be an ordinary file of bounded size, such as the
// verse file: a FIFO, a device or a directory under its name is refused at
// once (it is never waited on), and so is a file larger than the caller's
// bound. The file's identity comes back for callers that keep what they read.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace kvelo {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// What tells one version of a file from another: unchanged identity, unchanged
// content (as far as the system's clock of modifications can tell).
struct FileIdentity {
  uint64_t Device = 0;     // the volume's serial number on Windows
  uint64_t Inode = 0;      // the file index on Windows
  uint64_t Size = 0;       // in bytes
  int64_t ModifiedNs = 0;  // last modification, nanoseconds since 1970
  bool operator==(const FileIdentity&) const = default;
};

enum class FileRefusal {
  None,        // opened
  CannotOpen,  // missing, no permission, locked...: Reason holds the system's words
  NotRegular,  // a directory, FIFO, device or socket
  TooLarge,    // more bytes than the caller's bound
};

struct OpenedFile {
  FileHandle File;  // binary, for reading from its start; null when refused
  FileRefusal Refusal = FileRefusal::None;
  std::string Reason;     // why it was refused, in words (UTF-8)
  FileIdentity Identity;  // of the file opened
};

// Never blocks on what lies under `path`, whatever it is.
OpenedFile OpenRegularFile(const std::string& path, uint64_t max_bytes);
// A refusal as OpenRegularFile gives it: no file, the reason in words.
OpenedFile RefusedFile(FileRefusal refusal, std::string reason);

// The words of a TooLarge refusal: "70000000 bytes, larger than the 64 MB allowed".
std::string TooLargeReason(uint64_t size, uint64_t max_bytes);

}  // namespace kvelo
