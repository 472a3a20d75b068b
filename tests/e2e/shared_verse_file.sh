#!/usr/bin/env bash
# The machine's shared verse file, installed as a package installs Kvelo:
# cmake --install of the build into a scratch PREFIX, whose etc/kvelo is
# then the machine's folder (as /etc/kvelo is for the prefix /usr), and the
# hack's path a symbolic link to bin/kvelo. Whatever path starts the
# program, the shared file is read after the user's folder and before the
# file beside the program: kvelo-tool, the saver as the hack and as
# bin/kvelo, the dialog (which shows it on and switches it off for the user
# alone, saying so). The real /etc is never touched, and the build's own
# programs read no machine's file.
#   bash shared_verse_file.sh PATH_TO_kvelo BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/dialog.sh"

prefix="$E2E_TMP/prefix"
shared="$prefix/etc/kvelo"
cmake --install "$2" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 || { cat "$E2E_TMP/install.log" >&2; fail "cmake --install failed"; }
hack="$prefix/libexec/xscreensaver/kvelo"
ln -sfn ../../bin/kvelo "$hack"
[ -L "$hack" ] && [ -x "$prefix/bin/kvelo" ] || fail "no hack link to bin/kvelo"
tool="$prefix/bin/kvelo-tool"

today=$(date +%F)
day=$(date +%-d.%-m.%Y)
mkdir -p "$shared"
# As Notepad saves it: UTF-8 with the mark, CR LF.
printf '\xef\xbb\xbf%s\r\n/Sdílený verš pro všechny uživatele počítače. /Ž 23:1\r\n' "$day" >"$shared/kveloscr.dat"
printf '%s\r\n/Verse vedle programu. /Jan 1:2\r\n' "$day" >"$prefix/bin/kveloscr.dat"
shared_verse="Sdílený verš pro všechny uživatele počítače. /Ž 23:1"

# kvelo-tool, from bin/.
"$tool" verses "$today" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
[ "$(cat "$E2E_TMP/out")" = "$shared_verse" ] || fail "kvelo-tool does not read the shared file: $(cat "$E2E_TMP/out")"
grep -qF "from the shared verse file $shared/kveloscr.dat" "$E2E_TMP/err" || fail "not named: $(cat "$E2E_TMP/err")"
"$tool" verse-file check >"$E2E_TMP/out" || fail "check: $(cat "$E2E_TMP/out")"
grep -qxF "encoding: UTF-8 with byte-order mark, line ends CR LF" "$E2E_TMP/out" || fail "check: $(cat "$E2E_TMP/out")"
mkdir -p "$E2E_TMP/elsewhere"
cp "$tool" "$E2E_TMP/elsewhere/kvelo-tool"
"$E2E_TMP/elsewhere/kvelo-tool" verses "$today" 2>&1 | grep -qF "$shared_verse" && fail "a copy outside the prefix reads its file"
"$tool" verses --help | grep -qF "2. the machine's (/etc/kvelo/" ||
  fail "verses --help does not name the order: $("$tool" verses --help)"
echo "ok: kvelo-tool reads and names the shared file, UTF-8 with the mark"

# The user's own file comes first; a switched-off shared file hides the
# one beside the program.
mkdir -p "$XDG_CONFIG_HOME/kvelo"
printf '%s\n/Můj vlastní verš. /Jan 1:1\n' "$day" >"$XDG_CONFIG_HOME/kvelo/kveloscr.dat"
[ "$("$tool" verses "$today" 2>/dev/null)" = "Můj vlastní verš. /Jan 1:1" ] || fail "the user's file is not read first"
rm -r "$XDG_CONFIG_HOME/kvelo"
mv "$shared/kveloscr.dat" "$shared/kveloscr.dt0"
"$tool" day "$today" >"$E2E_TMP/out"
grep -q "^verse source: list" "$E2E_TMP/out" || fail "a switched-off shared file let another be read: $(cat "$E2E_TMP/out")"
grep -qxF "verse file: the shared verse file $shared/kveloscr.dat, switched off (kveloscr.dt0)" "$E2E_TMP/out" ||
  fail "day does not say the shared file is switched off: $(cat "$E2E_TMP/out")"
mv "$shared/kveloscr.dt0" "$shared/kveloscr.dat"
echo "ok: the user's file before the shared one, and the shared one before the one beside the program"

start_xvfb 1024x768

# The saver, started by either path, shows the shared file's verse: its
# screen in the first pass's wait (12.5 s to 32.5 s of saver time with seed
# 1) is the render of that file.
"$tool" render --size 1024x768 --date "$today" --seed 1 --seconds 20 --out "$E2E_TMP/render.png" 2>/dev/null
"$tool" render --size 1024x768 --date "$today" --seed 1 --seconds 20 --out "$E2E_TMP/lists.png" --no-verse-file
differ=$(compare -metric AE "$E2E_TMP/render.png" "$E2E_TMP/lists.png" null: 2>&1 || true)
[ "$differ" != 0 ] || fail "the render shows the list verse, not the shared file's"
shows_the_shared_verse() {
  local what=$1 shot=$2
  differ=$(compare -metric AE "$shot" "$E2E_TMP/render.png" null: 2>&1 || true)
  [ "$differ" = 0 ] || fail "$what: the screen differs from the shared file's render in $differ pixels"
  echo "ok: $what shows the shared file's verse"
}
"$2/tests/foreign_window" 1024 768 >"$E2E_TMP/window" 2>/dev/null &
owner=$!
E2E_PIDS+=($owner)
for _ in $(seq 100); do [ -s "$E2E_TMP/window" ] && break; sleep 0.05; done
window=$(head -n 1 "$E2E_TMP/window")
[ -n "$window" ] || fail "no window for the hack"
# The hack in that window, and bin/kvelo /s on a screen of its own (with a
# runtime folder of its own, for the single-instance lock), wait at once.
hack_display=$DISPLAY
KVELO_SEED=1 "$hack" -window-id "$window" 2>"$E2E_TMP/hack.err" &
hack_pid=$!
E2E_PIDS+=($hack_pid)
start_xvfb 1024x768
xdotool mousemove 500 400
mkdir -p -m 700 "$E2E_TMP/run-saver"
XDG_RUNTIME_DIR="$E2E_TMP/run-saver" KVELO_SEED=1 "$prefix/bin/kvelo" /s 2>"$E2E_TMP/saver.err" &
saver=$!
E2E_PIDS+=($saver)
sleep 21
kill -0 "$hack_pid" 2>/dev/null || { cat "$E2E_TMP/hack.err" >&2; fail "the hack did not run"; }
kill -0 "$saver" 2>/dev/null || { cat "$E2E_TMP/saver.err" >&2; fail "the saver did not run"; }
DISPLAY=$hack_display import -window "$window" "$E2E_TMP/hack.png"
kill "$owner"  # the hack ends with its window
screenshot "$E2E_TMP/saver.png"
kill "$saver"
shows_the_shared_verse "the hack ($hack)" "$E2E_TMP/hack.png"
shows_the_shared_verse "the saver as bin/kvelo /s" "$E2E_TMP/saver.png"

# The dialog from bin/: the box is ticked; unticking switches the shared
# file off for this user alone, with an empty kveloscr.dt0 and one line.
start_dialog "$prefix/bin/kvelo"
ticked || fail "the box is unticked with the shared file on"
click_box
click_ok
answer_message "untick the shared file"
expect_exit_zero "untick the shared file"
[ -f "$XDG_CONFIG_HOME/kvelo/kveloscr.dt0" ] && [ ! -s "$XDG_CONFIG_HOME/kvelo/kveloscr.dt0" ] ||
  fail "no empty kveloscr.dt0 for the user"
[ -f "$shared/kveloscr.dat" ] && [ ! -e "$shared/kveloscr.dt0" ] || fail "the shared folder changed"
[ "$("$tool" verses "$today" 2>/dev/null | wc -l)" = 1 ] && ! "$tool" verses "$today" 2>/dev/null | grep -qF "$shared_verse" ||
  fail "the user still reads the shared file"
echo "ok: the dialog shows the shared file on and switches it off for the user alone"
