#include "platform/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kvelo {
namespace {

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

std::optional<std::string> RenameFile(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return std::nullopt;
  return Reason(errno);
}

std::optional<std::string> RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return std::nullopt;
  if (errno != EINVAL && errno != ENOSYS) return Reason(errno);
  // A file system that cannot rename so: a second name, then the first one
  // goes (a link is linked as itself). Where even that is not possible,
  // the name is looked at just before the plain rename.
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) == 0) return std::nullopt;
    const int error = errno;
    ::unlink(to.c_str());
    return Reason(error);
  }
  if (errno == EEXIST) return Reason(EEXIST);
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return Reason(EEXIST);
  return RenameFile(from, to);
}

std::optional<std::string> RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) return std::nullopt;
  return Reason(errno);
}

std::optional<std::string> CreateDirectories(const std::string& path) {
  // Each level in turn, from the top; one that exists already is passed.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string level = path.substr(0, end);
    if (!level.empty() && ::mkdir(level.c_str(), 0777) != 0 && errno != EEXIST) return Reason(errno);
    if (end == std::string::npos || end + 1 >= path.size()) break;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Reason(errno);
  if (!S_ISDIR(st.st_mode)) return Reason(ENOTDIR);
  return std::nullopt;
}

std::optional<std::string> CreateNewFile(const std::string& path, const std::string& content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return Reason(errno);
  size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(path.c_str());
      return Reason(error);
    }
    written += static_cast<size_t>(n);
  }
  // A full disk may only show when the data is written out.
  int error = ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(path.c_str());
    return Reason(error);
  }
  return std::nullopt;
}

std::string ExecutableDirectory() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return "./";
  path.resize(static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace kvelo
