// On Windows a handle opened for its attributes only stands in for stat:
// it reads nothing and waits for nothing.
#include "platform/file_status.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace kvelo {
namespace {

uint64_t Join(DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; }

}  // namespace

std::optional<FileStatus> StatFile(const std::string& path) {
  // Opened for its attributes only: that reads nothing and waits for nothing.
  HANDLE handle = CreateFileW(WideFromUtf8(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(handle, &info);
  const DWORD type = GetFileType(handle);
  CloseHandle(handle);
  if (!known) return std::nullopt;
  FileStatus status;
  status.Regular = type == FILE_TYPE_DISK && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  // As OpenRegularFile takes it: FILETIME counts 100-nanosecond steps.
  status.Identity = {info.dwVolumeSerialNumber, Join(info.nFileIndexHigh, info.nFileIndexLow),
                     Join(info.nFileSizeHigh, info.nFileSizeLow),
                     static_cast<int64_t>(Join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)) * 100};
  return status;
}

}  // namespace kvelo
