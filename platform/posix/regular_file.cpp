// Opening a regular file on POSIX without ever waiting: the name is looked at
// first, so a device is not even opened; the open itself does not wait
// (O_NONBLOCK), and what was opened is looked at again, since the name may
// have been replaced in between.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_status.h"
#include "platform/regular_file.h"

namespace kvelo {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

// The one identity of a file, whether taken from its name or from what was opened.
FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<uint64_t>(st.st_size),
          static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Refused unless regular and within the bound.
OpenedFile Judge(const struct stat& st, uint64_t max_bytes) {
  if (!S_ISREG(st.st_mode))
    return RefusedFile(FileRefusal::NotRegular, std::string(KindOf(st.st_mode)) + ", not a regular file");
  const auto size = static_cast<uint64_t>(st.st_size);
  if (size > max_bytes) return RefusedFile(FileRefusal::TooLarge, TooLargeReason(size, max_bytes));
  return {};
}

}  // namespace

OpenedFile OpenRegularFile(const std::string& path, uint64_t max_bytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return RefusedFile(FileRefusal::CannotOpen, std::strerror(errno));
  if (OpenedFile refused = Judge(st, max_bytes); refused.Refusal != FileRefusal::None) return refused;

  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return RefusedFile(FileRefusal::CannotOpen, std::strerror(errno));
  OpenedFile opened;
  if (::fstat(fd, &st) != 0) {
    opened = RefusedFile(FileRefusal::CannotOpen, std::strerror(errno));
  } else {
    opened = Judge(st, max_bytes);
  }
  if (opened.Refusal != FileRefusal::None) {
    ::close(fd);
    return opened;
  }
  // Reads of a regular file never wait anyway; blocking mode is the usual one.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  opened.File.reset(::fdopen(fd, "rb"));
  if (!opened.File) {
    const int error = errno;
    ::close(fd);
    return RefusedFile(FileRefusal::CannotOpen, std::strerror(error));
  }
  opened.Identity = IdentityOf(st);
  return opened;
}

namespace {

FileStatus StatusOf(const struct stat& st) {
  FileStatus status;
  status.Regular = S_ISREG(st.st_mode);
  status.Directory = S_ISDIR(st.st_mode);
  status.Link = S_ISLNK(st.st_mode);
  status.Identity = IdentityOf(st);
  return status;
}

}  // namespace

std::optional<FileStatus> StatFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return StatusOf(st);
}

std::optional<FileStatus> StatName(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return StatusOf(st);
}

}  // namespace kvelo
