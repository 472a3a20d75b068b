#!/usr/bin/env bash
# MATE's screen saver, the real one, with Kvelo installed as the package
# installs it: as an ordinary user with a session bus of the test's own, the
# theme chosen with gsettings, mate-screensaver-command --activate runs the
# hack from its screensavers entry in the saver's window (the screen shows
# the saver), --deactivate ends it, and mate-screensaver-preferences lists it
# and runs its live preview. mate-screensaver runs only hacks from the system's
# hack folder: the test gives it one, with Kvelo in it, in a mount namespace
# of its own, so the system's own folder is never touched.
#   bash mate_screensaver.sh PATH_TO_kvelo BUILD_DIR
set -euo pipefail
build=$2
for program in mate-screensaver mate-screensaver-command mate-screensaver-preferences dbus-launch gsettings unshare; do
  command -v "$program" >/dev/null ||
    { echo "SKIP: $program is not installed (packages mate-screensaver, dbus-x11, libglib2.0-bin, util-linux)"; exit 0; }
done
source "$(dirname "$0")/lib/xvfb.sh"

# The ordinary user: nobody when the tests run as root, else the one running
# them; the hack folder is put in place in a mount namespace, by root there
# or by the user in a user namespace of their own.
chmod 755 "$E2E_TMP"
home="$E2E_TMP/user"
mkdir -p "$home/run"
chmod 700 "$home/run"
if [ "$(id -u)" = 0 ]; then
  id nobody >/dev/null 2>&1 || fail "no user nobody to run MATE's screen saver as"
  chown -R nobody "$home"
  become_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
  namespace=(unshare --mount --propagation private)
  user_in_namespace=("${become_user[@]}")
else
  # Root of a user namespace may mount; a namespace within it is the user again.
  become_user=()
  namespace=(unshare --user --map-root-user --mount --propagation private)
  user_in_namespace=(unshare --user "--map-user=$(id -u)" "--map-group=$(id -g)")
fi
# Kvelo installed under /usr as the package installs it, in a folder of the test's.
root="$E2E_TMP/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
entry="$root/usr/share/applications/screensavers/kvelo.desktop"
grep -qx 'Exec=/usr/libexec/xscreensaver/kvelo --root' "$entry" || fail "the entry runs $(grep ^Exec= "$entry")"
hacks="$E2E_TMP/hacks"
mkdir -p "$hacks"
ln -s "$root/usr/bin/kvelo" "$hacks/kvelo"
"${namespace[@]}" true 2>/dev/null || fail "no mount namespace can be made here (unshare: $("${namespace[@]}" true 2>&1 | head -1))"

start_xvfb 1024x768
session=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run"
  DISPLAY="$DISPLAY" XDG_DATA_DIRS="$root/usr/share:/usr/share" XDG_CURRENT_DESKTOP=MATE GIO_USE_VFS=local NO_AT_BRIDGE=1)
as_user() { "${become_user[@]}" "${session[@]}" "$@"; }
# As the user, with the test's hack folder where the system's is; exec, so
# that the caller's $! is the program itself.
with_hacks() {
  exec "${namespace[@]}" sh -c 'mount --bind "$0" /usr/libexec/xscreensaver && exec "$@"' "$hacks" \
    "${user_in_namespace[@]}" "${session[@]}" "$@"
}
# The kvelo that PARENT runs as a hack, waited for up to TENTHS tenths of a second.
wait_for_hack() {
  local parent=$1 tenths=$2 pid
  for _ in $(seq "$tenths"); do
    pid=$(pgrep -P "$parent" -f '^/usr/libexec/xscreensaver/kvelo --root$' | head -1 || true)
    [ -n "$pid" ] && { echo "$pid"; return 0; }
    sleep 0.1
  done
}
gone_within() {
  local pid=$1 tenths=$2
  for _ in $(seq "$tenths"); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

eval "$(as_user dbus-launch --sh-syntax)"
E2E_PIDS+=("$DBUS_SESSION_BUS_PID")
session+=("DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS")
as_user gsettings set org.mate.screensaver mode single
as_user gsettings set org.mate.screensaver themes "['screensavers-kvelo']"
as_user gsettings set org.mate.screensaver lock-enabled false

with_hacks mate-screensaver --no-daemon --debug >"$E2E_TMP/mate-screensaver.log" 2>&1 &
saver=$!
E2E_PIDS+=("$saver")
for _ in $(seq 100); do as_user mate-screensaver-command --query >/dev/null 2>&1 && break; sleep 0.1; done
as_user mate-screensaver-command --query >/dev/null 2>&1 || fail "mate-screensaver did not come up: $(tail -3 "$E2E_TMP/mate-screensaver.log")"

# Activated, it runs Kvelo in its own window.
as_user mate-screensaver-command --activate
hack=$(wait_for_hack "$saver" 100)
[ -n "$hack" ] || fail "mate-screensaver --activate runs no kvelo: $(grep -m3 -iE 'theme|command' "$E2E_TMP/mate-screensaver.log")"
tr '\0' '\n' <"/proc/$hack/environ" | grep -q '^XSCREENSAVER_WINDOW=0x' || fail "the hack is given no XSCREENSAVER_WINDOW"
sleep 4
screenshot "$E2E_TMP/mate-screensaver.png"
shown=$(non_black_pixels "$E2E_TMP/mate-screensaver.png")
[ "$shown" -gt 2000 ] || fail "mate-screensaver's screen shows no saver ($shown pixels lit)"
echo "ok: mate-screensaver --activate runs kvelo --root in its window ($shown pixels lit)"

as_user mate-screensaver-command --deactivate
gone_within "$hack" 50 || fail "kvelo still runs 5 s after mate-screensaver --deactivate"
grep -q 'Could not find information for theme' "$E2E_TMP/mate-screensaver.log" && fail "mate-screensaver cannot find the theme"
grep -q 'X Error' "$E2E_TMP/mate-screensaver.log" && fail "X errors: $(grep -m2 'X Error' "$E2E_TMP/mate-screensaver.log")"
echo "ok: --deactivate ends it"

# The preferences list it, chosen, and run its live preview.
with_hacks mate-screensaver-preferences >"$E2E_TMP/preferences.log" 2>&1 &
preferences=$!
E2E_PIDS+=("$preferences")
preview=$(wait_for_hack "$preferences" 150)
[ -n "$preview" ] || fail "mate-screensaver-preferences runs no preview of kvelo: $(tail -3 "$E2E_TMP/preferences.log")"
sleep 4
screenshot "$E2E_TMP/mate-screensaver-preferences.png"
shown=$(non_black_pixels "$E2E_TMP/mate-screensaver-preferences.png")
[ "$shown" -gt 20000 ] || fail "the preferences show nothing ($shown pixels lit)"
kill "$preferences"
gone_within "$preview" 50 || fail "the preview still runs 5 s after the preferences closed"
echo "ok: mate-screensaver-preferences lists Kvelo and previews it live"
