#!/usr/bin/env bash
# A monitor that mirrors the screen's own (xrandr --setmonitor with the
# screen's geometry): the saver puts no black cover over itself, and its
# verse shows.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"

start_xvfb 1024x768
xrandr --setmonitor MIRROR 1024/270x768/203+0+0 none
[ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] || fail "the mirror monitor was not set: $(xrandr --listmonitors)"
saver_lights_screen "a mirrored monitor" "$E2E_TMP/mirrored.png" 30 0.2 "$kvelo" /s
[ "$lit" -gt 2000 ] || fail "the screen stays black under a mirrored monitor ($lit lit pixels)"
echo "ok: a mirrored monitor, the verse on the screen ($lit lit pixels)"
