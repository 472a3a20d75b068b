#!/usr/bin/env bash
# Runs the tests of a build as on the machine of someone who already uses
# Kvelo: a verse file of their own in ~/.config/kvelo, an ~/.xscreensaver
# that lists Kvelo, a machine-wide /etc/kvelo/kveloscr.dat (made for the run
# when there is none and the run may write /etc, removed after it) and
# dbus-x11 installed, whose autolaunch once hung a test. Every test runs in
# a home of its own, so none of this may change what a test sees.
#   tests/lived_in_home.sh BUILD_DIR [CTEST_ARGUMENTS...]
set -euo pipefail
build=$1
shift
home=$(mktemp -d /tmp/kvelo-lived-in.XXXXXX)
made_etc=0
cleanup() {
  rm -rf "$home"
  if [ "$made_etc" = 1 ]; then rm -rf /etc/kvelo; fi
}
trap cleanup EXIT

today=$(date +%d.%m.%Y)
mkdir -p "$home/.config/kvelo"
# A verse for today and one for every day of a week around it, as a user's
# own file may have.
for offset in -3 -2 -1 0 1 2 3; do
  date -d "$offset day" +%d.%m.%Y
  printf '/Verš z vlastního souboru uživatele. /Žalm 1:%d\r\n' $((offset + 4))
done | iconv -f UTF-8 -t WINDOWS-1250 >"$home/.config/kvelo/kveloscr.dat"
printf 'timeout: 0:01:00\nmode: one\nselected: 0\nprograms: \\\n  kvelo --root \\n\\\n' >"$home/.xscreensaver"
if [ ! -e /etc/kvelo ] && mkdir /etc/kvelo 2>/dev/null; then
  made_etc=1
  printf '%s\r\n/Verš ze sdíleného souboru stroje. /Žalm 23:1\r\n' "$today" | iconv -f UTF-8 -t WINDOWS-1250 \
    >/etc/kvelo/kveloscr.dat
fi
[ -e /etc/kvelo ] || echo "lived-in home: /etc/kvelo cannot be made here; the run goes on without it" >&2
command -v dbus-launch >/dev/null || echo "lived-in home: dbus-x11 is not installed; its autolaunch is not tried" >&2

HOME=$home XDG_CONFIG_HOME=$home/.config ctest --test-dir "$build" --output-on-failure "$@"
