// A stand-in for the Control Panel's desk.cpl, which wine lacks, for the
// installer test: its rundll32 entry InstallScreenSaver (the one Windows
// runs to open the screen-saver page with a saver chosen) writes the path it
// was given, as UTF-8, to the file named by KVELO_DESK_CPL_LOG.
#include <windows.h>

#include <cstdio>
#include <string>

extern "C" __declspec(dllexport) void CALLBACK InstallScreenSaverW(HWND, HINSTANCE, LPWSTR commandLine, int) {
  wchar_t logPath[MAX_PATH];
  DWORD length = GetEnvironmentVariableW(L"KVELO_DESK_CPL_LOG", logPath, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  int bytes = WideCharToMultiByte(CP_UTF8, 0, commandLine, -1, nullptr, 0, nullptr, nullptr);
  std::string text(bytes > 0 ? bytes - 1 : 0, '\0');
  if (bytes > 1) WideCharToMultiByte(CP_UTF8, 0, commandLine, -1, text.data(), bytes, nullptr, nullptr);
  if (FILE* log = _wfopen(logPath, L"wb")) {
    fwrite(text.data(), 1, text.size(), log);
    fclose(log);
  }
}
