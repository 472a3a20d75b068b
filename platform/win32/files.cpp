// The run time's file operations on Windows: UTF-8 paths become wide ones,
// a rename replaces its target in one step (as POSIX rename does), and
// failures come back as the system's own message.
#include "platform/files.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace kvelo {
namespace {

bool IsDirectory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::optional<std::string> RenameFile(const std::string& from, const std::string& to) {
  if (MoveFileExW(WideFromUtf8(from).c_str(), WideFromUtf8(to).c_str(), MOVEFILE_REPLACE_EXISTING)) return std::nullopt;
  return LastErrorText();
}

std::optional<std::string> RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (MoveFileExW(WideFromUtf8(from).c_str(), WideFromUtf8(to).c_str(), 0)) return std::nullopt;
  return LastErrorText();
}

std::optional<std::string> RemoveFile(const std::string& path) {
  if (DeleteFileW(WideFromUtf8(path).c_str())) return std::nullopt;
  return LastErrorText();
}

std::optional<std::string> CreateDirectories(const std::string& path) {
  const std::wstring wide = WideFromUtf8(path);
  // Each level in turn, from the top; a drive or a share that exists is passed.
  for (size_t end = wide.find_first_of(L"\\/", 1);; end = wide.find_first_of(L"\\/", end + 1)) {
    const std::wstring level = wide.substr(0, end);
    if (!level.empty() && !IsDirectory(level) && !CreateDirectoryW(level.c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS)
      return LastErrorText();
    if (end == std::wstring::npos || end + 1 >= wide.size()) break;
  }
  if (!IsDirectory(wide)) return std::string("not a directory");
  return std::nullopt;
}

std::optional<std::string> CreateNewFile(const std::string& path, const std::string& content) {
  const std::wstring wide = WideFromUtf8(path);
  HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastErrorText();
  DWORD written = 0;
  const bool ok =
      (content.empty() || (WriteFile(handle, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                           written == content.size())) &&
      FlushFileBuffers(handle);
  const std::optional<std::string> reason = ok ? std::nullopt : std::optional<std::string>(LastErrorText());
  CloseHandle(handle);
  if (reason) DeleteFileW(wide.c_str());
  return reason;
}

std::string ExecutableDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return ".\\";
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);  // long paths (\\?\...) exceed MAX_PATH
  }
  const size_t cut = path.find_last_of(L"\\/");
  return Utf8FromWide(cut == std::wstring::npos ? L".\\" : path.substr(0, cut + 1));
}

}  // namespace kvelo
