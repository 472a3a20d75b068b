// The run time's file operations on Windows: UTF-8 paths become wide ones,
// a rename replaces its target in one step (as POSIX rename does), and
// failures come back as the system's own message.
#include "platform/files.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace kvelo {
bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> RenameFile(const std::string& from, const std::string& to) {
  if (MoveFileExW(WideFromUtf8(from).c_str(), WideFromUtf8(to).c_str(), MOVEFILE_REPLACE_EXISTING))
    return std::nullopt;
  return LastErrorText();
}

std::optional<std::string> RemoveFile(const std::string& path) {
  if (DeleteFileW(WideFromUtf8(path).c_str())) return std::nullopt;
  return LastErrorText();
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
