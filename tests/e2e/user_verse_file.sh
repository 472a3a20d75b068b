#!/usr/bin/env bash
# The user's own verse file, as an ordinary user (nobody, when the tests run
# as root): the saver reads the user's kveloscr.dat rather than the one
# beside the program; the dialog shows it, switches it off and on again
# with no file lost; where only the file beside the program exists (also one
# the user cannot read), unticking hides it for the user alone; a read-only
# user folder gives the message and the box shows that the file is still
# read. The files beside the program are never touched.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/dialog.sh"

if [ "$(id -u)" = 0 ]; then
  command -v runuser >/dev/null && id nobody >/dev/null 2>&1 ||
    { echo "SKIP: running as root without runuser or the user nobody: no ordinary user to test as"; exit 0; }
  as_user() { runuser -u nobody -- env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" DISPLAY="$DISPLAY" "$@"; }
  owner=nobody
else
  as_user() { env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" "$@"; }
  owner=$(id -un)
fi
start_xvfb 1024x768

# The program beside its file, both the administrator's (this script's),
# in a folder the user may read and run from but not change; the user's
# home of the user's own.
chmod 755 "$E2E_TMP"
beside_dir="$E2E_TMP/program"
mkdir -p "$beside_dir"
cp "$kvelo" "$beside_dir/kvelo"
home="$E2E_TMP/user"
user="$home/.config/kvelo"
fresh_user() {
  rm -rf "$home"
  mkdir -p "$home/run"
  chmod 700 "$home/run"
  chown -R "$owner" "$home"
}
mine=$(printf '%s\r\n/Muj vlastni verse na dnesek. /Jan 1:1\r\n' "$(date +%-d.%-m.%Y)")
theirs=$(printf '%s\r\n/Verse od spravce na dnesek. /Jan 1:2\r\n' "$(date +%-d.%-m.%Y)")
printf '%s' "$theirs" >"$beside_dir/kveloscr.dat"
beside=$(stat -c '%i %s %Y %a' "$beside_dir/kveloscr.dat"; cat "$beside_dir/kveloscr.dat")
untouched() { [ "$(stat -c '%i %s %Y %a' "$beside_dir/kveloscr.dat"; cat "$beside_dir/kveloscr.dat")" = "$beside" ] &&
  [ -z "$(ls -A "$beside_dir" | grep -v -e '^kvelo$' -e '^kveloscr.dat$')" ] || fail "$1: the files beside the program changed"; }
user_file() { as_user cat "$user/$1" 2>/dev/null; }

# The saver reads the user's file, not the one beside the program.
fresh_user
as_user mkdir -p "$user"
printf '%s' "$mine" | as_user tee "$user/kveloscr.dat" >/dev/null
if strace -f -o /dev/null true 2>/dev/null; then
  as_user strace -f -qq -e trace=open,openat -o "$home/trace" sh -c 'echo $$ >"$HOME/pid"; exec "$0" /s' "$beside_dir/kvelo" &
  tracer=$!
  E2E_PIDS+=($tracer)
  sleep 3
  saver=$(cat "$home/pid")
  kill -TERM "$saver"  # the saver itself: strace would let it run on
  wait "$tracer" 2>/dev/null || true
  grep -q "$user/kveloscr.dat" "$home/trace" || fail "the saver did not open the user's kveloscr.dat"
  grep -q "$beside_dir/kveloscr.dat" "$home/trace" && fail "the saver opened the file beside the program"
  echo "ok: the saver reads the user's kveloscr.dat, not the one beside the program"
else
  echo "SKIP: strace cannot trace here: which file the saver opens is not checked"
fi

# The dialog shows it; off, and on again.
start_dialog as_user "$beside_dir/kvelo"
ticked || fail "the box is unticked with the user's kveloscr.dat"
click_box
click_ok
expect_exit_zero "untick the user's file"
[ "$(user_file kveloscr.dt0)" = "$mine" ] && [ -z "$(user_file kveloscr.dat)" ] || fail "the user's file was not switched off"
untouched "untick the user's file"
start_dialog as_user "$beside_dir/kvelo"
ticked && fail "the box is ticked with the user's file switched off (the file beside the program must not show)"
click_box
click_ok
expect_exit_zero "tick the user's file"
[ "$(user_file kveloscr.dat)" = "$mine" ] && [ -z "$(user_file kveloscr.dt0)" ] || fail "the user's file was not switched on"
untouched "tick the user's file"
echo "ok: the user's file shown, switched off and on again, nothing lost, nothing beside the program touched"

# Only the file beside the program, readable and then not: unticking makes
# an empty kveloscr.dt0 for the user and says so; ticking takes it away.
for readable in yes no; do
  [ $readable = no ] && chmod 600 "$beside_dir/kveloscr.dat" && beside=$(stat -c '%i %s %Y %a' "$beside_dir/kveloscr.dat"; cat "$beside_dir/kveloscr.dat")
  if [ $readable = no ] && as_user cat "$beside_dir/kveloscr.dat" >/dev/null 2>&1; then
    echo "SKIP: the user reads a file of mode 600 of another user"
    continue
  fi
  fresh_user
  start_dialog as_user "$beside_dir/kvelo"
  ticked || fail "the box is unticked with kveloscr.dat beside the program (readable: $readable)"
  click_box
  click_ok
  answer_message "untick the file beside the program (readable: $readable)"
  expect_exit_zero "untick the file beside the program (readable: $readable)"
  as_user test -f "$user/kveloscr.dt0" && [ ! -s "$user/kveloscr.dt0" ] || fail "no empty kveloscr.dt0 for the user (readable: $readable)"
  untouched "untick the file beside the program (readable: $readable)"
  start_dialog as_user "$beside_dir/kvelo"
  ticked && fail "the box is ticked although the user switched the file off (readable: $readable)"
  click_box
  click_ok
  expect_exit_zero "tick the file beside the program again (readable: $readable)"
  [ -z "$(as_user ls -A "$user")" ] || fail "the user's marker is still there (readable: $readable)"
  untouched "tick the file beside the program again (readable: $readable)"
  echo "ok: the file beside the program (readable: $readable) switched off for the user and on again; it stays as it was"
done
chmod 644 "$beside_dir/kveloscr.dat"
beside=$(stat -c '%i %s %Y %a' "$beside_dir/kveloscr.dat"; cat "$beside_dir/kveloscr.dat")

# A read-only user folder: the message, and the box ticked again, for the
# file beside the program is still read. OK then closes.
fresh_user
as_user mkdir -p "$user"
chmod 555 "$user"
if as_user touch "$user/probe" 2>/dev/null; then
  echo "SKIP: the user writes into a read-only folder"
else
  start_dialog as_user "$beside_dir/kvelo"
  click_box
  ticked && fail "a click did not untick the box"
  click_ok
  alive || fail "the dialog ended although the switch failed"
  answer_message "untick in a read-only user folder"
  alive || fail "the dialog ended with the message"
  ticked || fail "after the failed switch the box does not show that the file is still read"
  click_ok
  expect_exit_zero "OK after the message"
  [ -z "$(ls -A "$user")" ] || fail "files appeared in the read-only folder"
  untouched "a read-only user folder"
  echo "ok: a read-only user folder: the message, the box shows the file still read, OK then closes"
fi
