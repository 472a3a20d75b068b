# Sourced: gives the shell a home of its own inside DIR, so that no test
# reads or writes the machine user's files (~/.config/kvelo, ~/.xscreensaver)
# or reaches their session bus.
#   use_private_home DIR
use_private_home() {
  local dir=$1
  export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share"
  export XDG_CACHE_HOME="$dir/home/.cache" XDG_STATE_HOME="$dir/home/.local/state" XDG_RUNTIME_DIR="$dir/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # No D-Bus library may connect to the user's bus or launch one of its own
  # (with dbus-x11 installed, one launched under strace -f never ends).
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  # The saver's own settings and the user's display come from the test.
  unset KVELO_SCALE KVELO_SEED WAYLAND_DISPLAY XSCREENSAVER_WINDOW WINEPREFIX
}
