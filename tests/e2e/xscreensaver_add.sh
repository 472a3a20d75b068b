#!/usr/bin/env bash
# kvelo-tool xscreensaver-add as an unprivileged user: a user without
# ~/.xscreensaver gets xscreensaver's default list with Kvelo after it; an
# existing file gains exactly one line and is kept as a backup; a second run
# changes nothing; errors leave every file as it was. Then the real
# xscreensaver reads the file back: the daemon runs Kvelo as the list's last
# hack, and xscreensaver-settings lists it and starts its preview.
set -euo pipefail
kvelo=$1
build=$2
source "$(dirname "$0")/lib/xvfb.sh"
app_defaults=/etc/X11/app-defaults/XScreenSaver
[ -r "$app_defaults" ] || fail "$app_defaults is missing (Debian's xscreensaver package)"

# The user: as root, a user id that no account has; otherwise ourselves.
chmod 755 "$E2E_TMP"
if [ "$(id -u)" = 0 ]; then
  uid=$((40000 + RANDOM % 20000))
  while getent passwd "$uid" >/dev/null || pgrep -u "$uid" >/dev/null; do uid=$((uid + 1)); done
else
  uid=$(id -u)
fi
user_home="$E2E_TMP/user" user_run="$E2E_TMP/user-run" bin="$E2E_TMP/bin"
mkdir -p "$user_home" "$user_run" "$bin"
cp "$kvelo" "$build/tools/kvelo_tool/kvelo-tool" "$bin/"
chmod 755 "$bin" "$bin"/*
# Files made here belong to the user, as the user's own would.
give() { if [ "$(id -u)" = 0 ]; then chown -R -h "$uid:$uid" "$@"; fi; }
give "$user_home" "$user_run"
chmod 700 "$user_run"

# A command line prefix that runs as the user, with the user's environment
# (DISPLAY comes through once the X server runs); it execs, so a process
# started in the background with it keeps its pid.
user_cmd=(env HOME="$user_home" XDG_RUNTIME_DIR="$user_run" PATH="$bin:/usr/bin:/bin")
[ "$(id -u)" = 0 ] && user_cmd=(setpriv --reuid="$uid" --regid="$uid" --clear-groups "${user_cmd[@]}")
as_user() { "${user_cmd[@]}" "$@"; }
# Everything the user started ends with the test.
end_user_processes() {
  [ "$(id -u)" = 0 ] || return 0
  for p in $(pgrep -u "$uid" || true); do kill "$p" 2>/dev/null || true; done
}
trap 'end_user_processes; cleanup_e2e' EXIT

dotfile="$user_home/.xscreensaver"
add() { as_user kvelo-tool xscreensaver-add "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err"; }
expect_add() {
  local want=$1 got=0
  shift
  add "$@" || got=$?
  [ "$got" = "$want" ] || fail "xscreensaver-add $* exited $got, expected $want: $(cat "$E2E_TMP/out" "$E2E_TMP/err")"
}
says() { grep -q -- "$1" "$E2E_TMP/$2" || fail "'$1' not in the $2: $(cat "$E2E_TMP/$2")"; }
backups() { find "$(dirname "$dotfile")" -maxdepth 1 -name '.xscreensaver.kvelo-*' | wc -l; }

# The hacks of a programs entry as the files lay them out, one per line
# with blanks squeezed: "*programs:" or "programs:", then a line per hack.
list_of() {
  awk -v key="$2" '$1 == key { on = 1; next } on && /^[ \t]*$/ { exit } on { print }' "$1" |
    sed -e 's/[[:space:]]*\\n\\\{0,1\}$//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]\{1,\}/ /g'
}
list_of "$app_defaults" '*programs:' >"$E2E_TMP/system"
system_count=$(wc -l <"$E2E_TMP/system")
[ "$system_count" -gt 10 ] || fail "only $system_count hacks in $app_defaults"

# No file yet: the default list and Kvelo after it.
expect_add 0
says "xscreensaver's default list" out
[ "$(stat -c %u "$dotfile")" = "$uid" ] || fail "the new file does not belong to the user"
list_of "$dotfile" 'programs:' >"$E2E_TMP/user-list"
head -n "$system_count" "$E2E_TMP/user-list" | cmp -s - "$E2E_TMP/system" ||
  fail "the default hacks are not all listed: $(diff "$E2E_TMP/system" "$E2E_TMP/user-list" | head -5)"
[ "$(sed -n "$((system_count + 1))p" "$E2E_TMP/user-list")" = "kvelo --root" ] || fail "Kvelo is not last"
[ "$(wc -l <"$E2E_TMP/user-list")" = $((system_count + 1)) ] || fail "more than Kvelo was added"
[ "$(backups)" = 0 ] || fail "a backup of a file that did not exist"
cp "$dotfile" "$E2E_TMP/first"
expect_add 0
says "already" out
cmp -s "$dotfile" "$E2E_TMP/first" || fail "the second run changed the file"
[ "$(backups)" = 0 ] || fail "the second run left a backup"
echo "ok: a new file lists the $system_count default hacks and Kvelo after them; a second run changes nothing"
cp "$dotfile" "$E2E_TMP/defaults-and-kvelo"

# A file of the user's own: one more line, the old file kept, its mode too.
T=$'\t'
cat >"$dotfile" <<EOF
# XScreenSaver Preferences File

mode:${T}${T}one
selected:${T}1

programs:${T}${T}${T}${T}${T}${T}${T}${T}      \\
${T}${T}${T}${T}maze --root${T}${T}${T}${T}    \\n\\
- GL: ${T}${T}${T}${T}superquadrics --root${T}${T}${T}    \\n\\
  "My qix"${T}${T}${T}qix --root -solid${T}${T}    \\n\\

pointerPollTime:${T}0:00:05
EOF
give "$dotfile"
chmod 600 "$dotfile"
cp "$dotfile" "$E2E_TMP/own"
expect_add 0
says "added Kvelo" out
cmp -s "$dotfile.kvelo-backup" "$E2E_TMP/own" || fail "the backup is not the old file"
[ "$(stat -c %a "$dotfile")" = 600 ] || fail "the file's mode changed to $(stat -c %a "$dotfile")"
diff "$E2E_TMP/own" "$dotfile" | grep '^[<>]' >"$E2E_TMP/diff" || true
[ "$(cat "$E2E_TMP/diff")" = "> 				kvelo --root				    \\n\\" ] ||
  fail "not exactly one added line: $(cat "$E2E_TMP/diff")"
cp "$dotfile" "$E2E_TMP/second"
expect_add 0
cmp -s "$dotfile" "$E2E_TMP/second" || fail "the second run changed the file"
[ "$(backups)" = 1 ] || fail "the second run left another backup"
echo "ok: the user's file gains one line, the old one is kept as .xscreensaver.kvelo-backup"

# Kvelo switched off by the user stays off.
sed -i 's/^				kvelo --root/-				kvelo --root/' "$dotfile"
give "$dotfile"
cp "$dotfile" "$E2E_TMP/off"
expect_add 0
says "switched off" out
cmp -s "$dotfile" "$E2E_TMP/off" || fail "a switched-off Kvelo was changed"

# A link to a dotfiles folder stays a link; the file it points to changes.
rm -f "$dotfile" "$dotfile".kvelo-*
mkdir -p "$user_home/dotfiles"
printf 'programs: maze --root\n' >"$user_home/dotfiles/xscreensaver"
ln -s dotfiles/xscreensaver "$dotfile"
give "$user_home"
expect_add 0
[ -L "$dotfile" ] || fail "the link was replaced by a file"
grep -q 'kvelo --root' "$user_home/dotfiles/xscreensaver" || fail "the linked file lacks Kvelo"
[ -f "$user_home/dotfiles/xscreensaver.kvelo-backup" ] || fail "no backup beside the linked file"
echo "ok: switched off stays off; a linked file is changed where it lies"

# Errors: nothing written, nothing lost.
rm -rf "$dotfile" "$user_home/dotfiles"
expect_add 1 --app-defaults "$E2E_TMP/no-such-file"
says "cannot read xscreensaver's default list" err
[ ! -e "$dotfile" ] || fail "a file was written without the default list"
printf 'mode: one\n' >"$E2E_TMP/no-list"
chmod 644 "$E2E_TMP/no-list"
expect_add 1 --app-defaults "$E2E_TMP/no-list"
says "has no \*programs list" err
expect_add 2 --frobnicate
printf 'programs: maze --root\r\nmode: one\r\n' >"$dotfile"
give "$dotfile"
cp "$dotfile" "$E2E_TMP/crlf"
expect_add 1
says "CR LF" err
cmp -s "$dotfile" "$E2E_TMP/crlf" || fail "a file with CR LF line ends was changed"
rm -f "$dotfile"
printf 'programs: maze --root\n' >"$dotfile"
give "$dotfile"
chmod 000 "$dotfile"
expect_add 1
says "cannot read" err
chmod 644 "$dotfile"
chmod 555 "$user_home"
cp "$dotfile" "$E2E_TMP/readonly"
expect_add 1
says "nothing changed" err
chmod 755 "$user_home"
cmp -s "$dotfile" "$E2E_TMP/readonly" || fail "a file in a read-only home was changed"
[ "$(backups)" = 0 ] || fail "a failed run left a backup or a half-written file"
echo "ok: a missing default list, CR LF line ends, an unreadable file and a read-only home change nothing"

# The real xscreensaver reads the new file back.
cp "$E2E_TMP/defaults-and-kvelo" "$dotfile"
give "$dotfile"
chmod 644 "$dotfile"
start_xvfb 800x600
"${user_cmd[@]}" xscreensaver -no-splash -verbose >"$E2E_TMP/daemon.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do as_user xscreensaver-command -version >/dev/null 2>&1 && break; sleep 0.1; done
grep -E "unparsable|unknown option" "$E2E_TMP/daemon.log" && fail "xscreensaver could not read the file"
as_user xscreensaver-command -select $((system_count + 1)) >/dev/null
hack=
for _ in $(seq 200); do
  hack=$(pgrep -u "$uid" -x kvelo | head -n 1) && [ -n "$hack" ] && break
  sleep 0.1
done
[ -n "$hack" ] || fail "xscreensaver did not run hack $((system_count + 1)) as Kvelo: $(grep forked "$E2E_TMP/daemon.log")"
tr '\0' ' ' <"/proc/$hack/cmdline" | grep -q -- "kvelo --root" || fail "Kvelo runs as $(tr '\0' ' ' <"/proc/$hack/cmdline")"
sleep 3
screenshot "$E2E_TMP/daemon.png"
lit=$(non_black_pixels "$E2E_TMP/daemon.png")
[ "$lit" -gt 500 ] || fail "xscreensaver's Kvelo draws nothing ($lit lit pixels)"
echo "ok: the xscreensaver daemon runs hack $((system_count + 1)) of the list as kvelo --root ($lit lit pixels)"
as_user xscreensaver-command -deactivate >/dev/null
for _ in $(seq 100); do kill -0 "$hack" 2>/dev/null || break; sleep 0.1; done

# xscreensaver-settings lists it: typed into its list, "kvelo" selects it
# and the preview runs it in the settings window.
"${user_cmd[@]}" xscreensaver-settings >"$E2E_TMP/settings.log" 2>&1 &
settings=$!
E2E_PIDS+=($settings)
# The window may take a while on a busy machine: each try closes the search
# box, clicks into the list and types the name again.
preview=
for _ in $(seq 15); do
  sleep 1
  xdotool key Escape mousemove 180 200 click 1 sleep 0.3 type --delay 50 kvelo
  for _ in $(seq 20); do
    for p in $(pgrep -u "$uid" -P "$settings" -x kvelo || true); do
      tr '\0' ' ' <"/proc/$p/cmdline" | grep -q -- "--window-id" && preview=$p
    done
    [ -n "$preview" ] && break 2
    sleep 0.1
  done
done
[ -n "$preview" ] || { screenshot "$E2E_TMP/settings.png"; fail "xscreensaver-settings did not offer Kvelo"; }
echo "ok: xscreensaver-settings lists Kvelo and previews it ($(tr '\0' ' ' <"/proc/$preview/cmdline"))"
kill "$settings"
as_user xscreensaver-command -exit >/dev/null || true
