// How kvelo was started on a Linux desktop: on its own (the saver's command
// line chooses saver or settings), as an xscreensaver hack that draws into
// a window it is given, or in a window of its own (-window, as the hacks
// have it). An option it does not know is refused. Plain text handling,
// apart from X, so it can be fuzzed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kvelo {

struct Hosting {
  bool Embedded = false;     // a hack of xscreensaver: no input ends it, no guard
  bool Root = false;         // -root: the root window, found once the display is open
  bool OwnWindow = false;    // -window: an ordinary window of its own, which only closing ends (Embedded too)
  unsigned long Window = 0;  // the window to draw into; 0 unless a hack, or with Root
  std::string WindowSource;  // "-window-id" or "XSCREENSAVER_WINDOW", for messages
  std::vector<std::string> SaverArguments;  // what the saver's own command line test sees
  std::string Error;  // a bad window id or an unknown option, as one line for stderr; the program then ends with 2
};

// `args`: the command line after the program's name; `env_window`: the
// value of XSCREENSAVER_WINDOW, or null when it is not set.
Hosting FindHosting(const std::vector<std::string>& args, const char* env_window);

// An X window id as xscreensaver writes it, "0x1a00007", or in decimal, with
// nothing around it; false when it is neither, does not fit 32 bits, or is 0.
bool ParseWindowId(std::string_view text, unsigned long& id);

}  // namespace kvelo
