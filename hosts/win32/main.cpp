// kvelo.scr: the saver as Windows starts it. "/s" (and its five other forms)
// runs the saver, "/p NNNN" draws the Control Panel's little preview into
// window NNNN, "/a" (a password change) ends at once, and everything else
// ("/c", nothing) opens the settings dialog, "/c:NNNN" owned by window NNNN.
#include <cstdint>
#include <string>
#include <vector>

#include "hosts/win32/saver_switches.h"
#include "platform/desktop_run_time.h"
#include "platform/single_instance.h"
#include "platform/win32/wide_text.h"
#include "saver/start_up.h"
// Last of ours: it brings <windows.h>, whose macros would rename the names
// declared by the headers above.
#include "hosts/win32/win32_host.h"

#include <shellapi.h>

namespace {

std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!words) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(kvelo::Utf8FromWide(words[i]));
  LocalFree(words);
  return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const std::vector<std::string> arguments = CommandLineArguments();

  const kvelo::SystemClock clock;
  kvelo::RunTime run_time = kvelo::DesktopRunTime(arguments, clock);

  const kvelo::WindowsRequest request = kvelo::WindowsRequestOf(arguments);
  // The saver keeps no password of its own: there is nothing to change.
  if (request.Switch == kvelo::WindowsSwitch::PasswordChange) return 0;
  const auto window_of = [](uint64_t handle) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(handle)); };

  // Windows starts the preview whenever the saver is picked in the list,
  // while the settings dialog or the saver itself may run: so no guard, and
  // the saver inside, not the dialog that any other switch would open.
  if (request.Switch == kvelo::WindowsSwitch::Preview) {
    HWND parent = window_of(*request.Window);
    if (!IsWindow(parent)) return 0;
    run_time.Arguments = {"/s"};
    kvelo::Win32Host host(instance, parent);
    return kvelo::RunKvelo(host, run_time, false, kvelo::SaverHosting::Embedded);
  }

  kvelo::SingleInstanceLock lock;
  const bool another = !lock.Acquire("Kvelo.ScreenSaver");
  kvelo::Win32Host host(instance, nullptr);
  // The Control Panel's page that asked for the settings owns the dialog,
  // which then stays above it and in its middle.
  if (request.Switch == kvelo::WindowsSwitch::Settings && request.Window && IsWindow(window_of(*request.Window)))
    host.SetDialogOwner(window_of(*request.Window));
  return kvelo::RunKvelo(host, run_time, another);
}
