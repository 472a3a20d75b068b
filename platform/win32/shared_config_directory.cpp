// The machine's application data for all users, as %ProgramData% names it,
// with a folder "Kvelo" in it.
#include "platform/shared_config_directory.h"

#include <cstdlib>

#include "platform/win32/wide_text.h"

namespace kvelo {

std::string SharedConfigDirectory() {
  const wchar_t* data = _wgetenv(L"ProgramData");
  if (!data || !*data) return {};
  std::wstring path = data;
  if (path.back() != L'\\' && path.back() != L'/') path += L'\\';
  return Utf8FromWide(path + L"Kvelo\\");
}

}  // namespace kvelo
