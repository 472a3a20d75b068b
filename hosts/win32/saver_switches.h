// The switches by which Windows starts a screen saver besides the saver's
// own "/s": "/p NNNN" (the Control Panel's little preview, drawn into window
// NNNN), "/c:NNNN" (the settings dialog, owned by window NNNN) and "/a" (a
// password change, which older Windows asks of every saver). Plain text
// handling, so it is tested on every system.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvelo {

enum class WindowsSwitch {
  Other,           // the saver's own rule decides: "/s" or the settings dialog
  Preview,         // "/p NNNN", "/p:NNNN"
  Settings,        // "/c", "/c:NNNN", "/c NNNN"
  PasswordChange,  // "/a", "/a NNNN", "/a:NNNN", "-a"
};

struct WindowsRequest {
  WindowsSwitch Switch = WindowsSwitch::Other;
  // The decimal handle of the window it names: the preview's to draw into,
  // the settings dialog's owner. Empty when none was given or it is no
  // handle; a preview without one is no preview (Other).
  std::optional<uint64_t> Window;
};

// What the first argument (with the second, for a handle written apart)
// asks for. The letter may be either case, after a slash or a dash.
WindowsRequest WindowsRequestOf(const std::vector<std::string>& arguments);

}  // namespace kvelo
