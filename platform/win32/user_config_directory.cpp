// The user's roaming application data, as %APPDATA% names it, with a
// folder "Kvelo" in it.
#include "platform/user_config_directory.h"

#include <cstdlib>

#include "platform/win32/wide_text.h"

namespace kvelo {

std::string UserConfigDirectory() {
  const wchar_t* appdata = _wgetenv(L"APPDATA");
  if (!appdata || !*appdata) return {};
  std::wstring path = appdata;
  if (path.back() != L'\\' && path.back() != L'/') path += L'\\';
  return Utf8FromWide(path + L"Kvelo\\");
}

}  // namespace kvelo
