// kvelo-tool xscreensaver-add: Kvelo in the user's xscreensaver programs
// list, so that xscreensaver-settings offers it.
#pragma once
#include "tools/kvelo_tool/commands.h"

namespace kvelo {

// Arguments: [--app-defaults FILE]. 0 added or already listed, 1 a file
// that cannot be read or written (nothing changed), 2 bad usage.
int XscreensaverAddCommand(const Arguments& args);

}  // namespace kvelo
