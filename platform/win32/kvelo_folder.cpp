// The folder "Kvelo" under an environment variable's folder, in UTF-8.
#include "platform/win32/kvelo_folder.h"

#include <cstdlib>

#include "platform/win32/wide_text.h"

namespace kvelo {

std::string KveloFolderIn(const wchar_t* variable) {
  const wchar_t* folder = _wgetenv(variable);
  if (!folder || !*folder) return {};
  std::wstring path = folder;
  if (path.back() != L'\\' && path.back() != L'/') path += L'\\';
  return Utf8FromWide(path + L"Kvelo\\");
}

}  // namespace kvelo
