// The desktop's session bus, as SDL's video start-up looks for it. With no
// address in the environment, the D-Bus library would start a bus of its
// own (dbus-launch) that outlives the saver; the saver uses a bus that is
// already there or none.
#pragma once

namespace kvelo {

// Sets DBUS_SESSION_BUS_ADDRESS before SDL starts: left alone when set, the
// user's bus at $XDG_RUNTIME_DIR/bus when that socket exists, otherwise
// "disabled:", which no D-Bus library connects to or launches.
void KeepSessionBusFromAutolaunching();

}  // namespace kvelo
