// Opening a regular file on Windows without ever waiting: a directory does
// not open without backup semantics, and what does open is asked what it is
// (a disk file, not a pipe or a console or other character device) before
// its size and identity are taken and it becomes a run-time FILE.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/file_status.h"
#include "platform/regular_file.h"
#include "platform/win32/wide_text.h"

namespace kvelo {
namespace {

const char* KindOf(DWORD type) {
  switch (type) {
    case FILE_TYPE_PIPE: return "a pipe";
    case FILE_TYPE_CHAR: return "a character device";
    default: return "a special file";
  }
}

uint64_t Join(DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; }

// The one identity of a file, whether taken from its name or from what was
// opened. FILETIME counts 100-nanosecond steps from 1601, which in
// nanoseconds would not fit 64 bits: they are counted from 1970 as on POSIX.
FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  constexpr int64_t k1601To1970 = 116444736000000000;
  const auto written =
      static_cast<int64_t>(Join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
  return {info.dwVolumeSerialNumber, Join(info.nFileIndexHigh, info.nFileIndexLow),
          Join(info.nFileSizeHigh, info.nFileSizeLow), (written - k1601To1970) * 100};
}

}  // namespace

OpenedFile OpenRegularFile(const std::string& path, uint64_t max_bytes) {
  // Shared for writing and deleting too: the saver's reading must not stop
  // the settings dialog from renaming the file.
  const std::wstring wide = WideFromUtf8(path);
  HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const std::string reason = LastErrorText();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      return RefusedFile(FileRefusal::NotRegular, "a directory, not a regular file");
    return RefusedFile(FileRefusal::CannotOpen, reason);
  }
  OpenedFile opened;
  BY_HANDLE_FILE_INFORMATION info{};
  const DWORD type = GetFileType(handle);
  if (type != FILE_TYPE_DISK) {
    opened = RefusedFile(FileRefusal::NotRegular, std::string(KindOf(type)) + ", not a regular file");
  } else if (!GetFileInformationByHandle(handle, &info)) {
    opened = RefusedFile(FileRefusal::CannotOpen, LastErrorText());
  } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    opened = RefusedFile(FileRefusal::NotRegular, "a directory, not a regular file");
  } else if (const uint64_t size = Join(info.nFileSizeHigh, info.nFileSizeLow); size > max_bytes) {
    opened = RefusedFile(FileRefusal::TooLarge, TooLargeReason(size, max_bytes));
  }
  if (opened.Refusal != FileRefusal::None) {
    CloseHandle(handle);
    return opened;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    return RefusedFile(FileRefusal::CannotOpen, "no file descriptor left");
  }
  opened.File.reset(_fdopen(fd, "rb"));  // from here the FILE owns the handle
  if (!opened.File) {
    _close(fd);
    return RefusedFile(FileRefusal::CannotOpen, "no FILE left");
  }
  opened.Identity = IdentityOf(info);
  return opened;
}

namespace {

// Opened for its attributes only: that reads nothing and waits for nothing.
// With `link_itself` a reparse point (a symbolic link, a junction) is opened
// as itself.
std::optional<FileStatus> Status(const std::string& path, bool link_itself) {
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (link_itself ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  HANDLE handle =
      CreateFileW(WideFromUtf8(path).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(handle, &info);
  const DWORD type = GetFileType(handle);
  CloseHandle(handle);
  if (!known) return std::nullopt;
  FileStatus status;
  status.Link = link_itself && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
  status.Directory = !status.Link && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  status.Regular = !status.Link && type == FILE_TYPE_DISK && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  status.Identity = IdentityOf(info);
  return status;
}

}  // namespace

std::optional<FileStatus> StatFile(const std::string& path) { return Status(path, false); }

std::optional<FileStatus> StatName(const std::string& path) { return Status(path, true); }

}  // namespace kvelo
