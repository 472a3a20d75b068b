// Conversions between the system's own strings (UTF-8 paths and messages,
// Windows-1250 short strings) and the wide characters of the Win32 API.
#pragma once
#include <string>
#include <string_view>

namespace kvelo {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
std::wstring WideFromCp1250(std::string_view cp1250);
// Characters outside the code page become "?".
std::string Cp1250FromWide(std::wstring_view wide);
// The calling thread's last Win32 error as the system's message, without its
// full stop and line break.
std::string LastErrorText();

}  // namespace kvelo
