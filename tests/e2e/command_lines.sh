#!/usr/bin/env bash
# The command lines of kvelo and kvelo-tool, as one table: every command's
# --help (its own usage on stdout, exit 0), output that cannot be written
# (one line on stderr, exit 1, no library's noise), options neither knows
# (one line, exit 2); what verses says of where its verses came from; then
# kvelo -window, a window of its own that input does not end, and the bash
# completion of kvelo-tool.
#   bash command_lines.sh PATH_TO_kvelo BUILD_DIR
set -euo pipefail
kvelo=$1
tool="$2/tools/kvelo_tool/kvelo-tool"
source "$(dirname "$0")/lib/xvfb.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# CODE | OUTPUT | STDOUT | STDERR | COMMAND
#   OUTPUT: "-" stdout to a file, "full" to /dev/full;
#   STDOUT: a pattern for its first line, or "-" for nothing;
#   STDERR: a pattern for its one line, or "-" for nothing.
# A frame that cannot be written: a folder stands where it would go.
mkdir -p "$E2E_TMP/frames/frame-000002.png"
while IFS='|' read -r code output out err command; do
  [ -z "$code" ] && continue
  read -ra args <<<"$command"
  program=$tool
  [ "${args[0]}" = kvelo ] && program=$kvelo
  target="$E2E_TMP/out"
  [ "$output" = full ] && target=/dev/full
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" "${args[@]:1}" >"$target" 2>"$E2E_TMP/err"
  got=$?
  set -e
  what=$command
  if [ "$output" = full ]; then
    : >"$E2E_TMP/out"
    what="$command >/dev/full"
  fi
  [ "$got" = "$code" ] || fail "$what exited $got, expected $code"
  if [ "$out" = - ]; then
    [ ! -s "$E2E_TMP/out" ] || fail "$what printed on stdout: $(head -c 200 "$E2E_TMP/out")"
  else
    head -1 "$E2E_TMP/out" | grep -qE -- "$out" || fail "$what: stdout does not begin '$out': $(head -c 200 "$E2E_TMP/out")"
  fi
  if [ "$err" = - ]; then
    [ ! -s "$E2E_TMP/err" ] || fail "$what printed on stderr: $(head -c 300 "$E2E_TMP/err")"
  else
    [ "$(wc -l <"$E2E_TMP/err")" = 1 ] && grep -qE -- "$err" "$E2E_TMP/err" ||
      fail "$what: stderr is not one line saying '$err': $(head -c 300 "$E2E_TMP/err")"
  fi
done <<TABLE
0|-|^usage: kvelo-tool COMMAND|-|kvelo-tool --help
0|-|^usage: kvelo-tool COMMAND|-|kvelo-tool -h
0|-|^usage: kvelo-tool render --size WxH|-|kvelo-tool render --help
0|-|^usage: kvelo-tool render --size WxH|-|kvelo-tool render --size 64x48 --help
0|-|^usage: kvelo-tool day |-|kvelo-tool day --help
0|-|^usage: kvelo-tool days FROM TO|-|kvelo-tool days --help
0|-|^usage: kvelo-tool verses |-|kvelo-tool verses --help
0|-|^usage: kvelo-tool verse-file check|-|kvelo-tool verse-file --help
0|-|^usage: kvelo-tool verse-file check|-|kvelo-tool verse-file check --help
0|-|^usage: kvelo-tool pictures --out|-|kvelo-tool pictures --help
0|-|^usage: kvelo-tool xscreensaver-add|-|kvelo-tool xscreensaver-add --help
0|-|^kvelo-tool 1\.7$|-|kvelo-tool --version
0|-|^usage: kvelo |-|kvelo --help
0|-|^usage: kvelo |-|kvelo -h
0|-|^kvelo 1\.7$|-|kvelo --version
1|-|-|^kvelo-tool: render: cannot write /dev/full: No space left on device$|kvelo-tool render --size 64x48 --date 2024-12-25 --out /dev/full
1|-|-|^kvelo-tool: render: cannot write $E2E_TMP/none/x.png: No such file or directory$|kvelo-tool render --size 64x48 --date 2024-12-25 --out $E2E_TMP/none/x.png
1|-|-|^kvelo-tool: render: cannot make /dev/full/frames: |kvelo-tool render --size 64x48 --date 2024-12-25 --out $E2E_TMP/x.png --frames /dev/full/frames
1|-|-|^kvelo-tool: render: cannot write $E2E_TMP/frames/frame-000002.png: Is a directory$|kvelo-tool render --size 64x48 --date 2024-12-25 --seconds 1 --out $E2E_TMP/x.png --frames $E2E_TMP/frames --every 2
1|-|-|^kvelo-tool: pictures: cannot write /dev/full: No space left on device$|kvelo-tool pictures --out /dev/full
1|full|-|^kvelo-tool: --help: cannot write the output: No space left on device$|kvelo-tool --help
1|full|-|^kvelo-tool: render: cannot write the output: No space left on device$|kvelo-tool render --help
1|full|-|^kvelo-tool: day: cannot write the output: No space left on device$|kvelo-tool day --help
1|full|-|^kvelo: cannot write the usage: No space left on device$|kvelo --help
1|full|-|^kvelo: cannot write the version: No space left on device$|kvelo --version
2|-|-|^kvelo-tool: unknown command '--bogus' |kvelo-tool --bogus
2|-|-|^kvelo-tool: render: unknown option '--bogus'$|kvelo-tool render --bogus 1
2|-|-|^kvelo: unknown option '--bogus' |kvelo --bogus
2|-|-|^kvelo: unknown option '-x' |kvelo -x
2|-|-|^kvelo: unknown option '-fps' |kvelo /s -fps
2|-|-|^kvelo: unknown option '-window-id2' |kvelo -window-id2 0x42
1|-|-|^kvelo: no display to run on |kvelo -s
1|-|-|^kvelo: no display to run on |kvelo -window
TABLE
grep -q libpng "$E2E_TMP/err" && fail "libpng's own message on stderr"
echo "ok: the table of command lines"

# Where the verses came from, as verses says on stderr: the user's verse file
# only on a day it has verses for, else the list.
mkdir -p "$XDG_CONFIG_HOME/kvelo"
printf '25.12.2024\r\n/Slovo se stalo telem a prebyvalo mezi nami. /Jan 1:14\r\n' >"$XDG_CONFIG_HOME/kvelo/kveloscr.dat"
"$tool" verses 2024-12-25 >/dev/null 2>"$E2E_TMP/err" || fail "verses 2024-12-25 with the user's file exited $?"
grep -qx "kvelo-tool: verses: from the user's verse file .*kveloscr.dat" "$E2E_TMP/err" ||
  fail "verses on a day of the user's file says: $(cat "$E2E_TMP/err")"
"$tool" verses 2027-01-02 >/dev/null 2>"$E2E_TMP/err" || fail "verses 2027-01-02 with the user's file exited $?"
grep -qx "kvelo-tool: verses: the user's verse file .*kveloscr.dat has none for the day: from the list MemoVan (Christmas season)" \
  "$E2E_TMP/err" || fail "verses on a day the user's file lacks says: $(cat "$E2E_TMP/err")"
rm -r "$XDG_CONFIG_HOME/kvelo"
echo "ok: verses says where its verses came from"

# kvelo -window: the saver in a framed window of its own, not full screen,
# which a mouse movement and a key do not end; SIGTERM does.
start_xvfb 1280x1024
KVELO_SEED=1 "$kvelo" -window 2>"$E2E_TMP/window.err" &
pid=$!
E2E_PIDS+=($pid)
id=$(window_of '^Kvelo' 10 --onlyvisible) || fail "kvelo -window shows no window named Kvelo"
if [ -n "$id" ]; then
  geometry=$(xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  [ "$geometry" = 1024x768 ] || fail "kvelo -window is $geometry, not 1024x768"
  sleep 3
  screenshot "$E2E_TMP/window.png"
  shown=$(non_black_pixels "$E2E_TMP/window.png")
  [ "$shown" -gt 2000 ] || fail "kvelo -window shows nothing ($shown pixels lit)"
  xdotool mousemove --window "$id" 10 10 sleep 0.2 mousemove --window "$id" 500 400 key a sleep 1
  kill -0 "$pid" 2>/dev/null || fail "kvelo -window ended on input"
fi
kill -TERM "$pid" 2>/dev/null || true
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "kvelo -window still running 5 s after SIGTERM"
[ ! -s "$E2E_TMP/window.err" ] || fail "kvelo -window printed: $(head -c 300 "$E2E_TMP/window.err")"
echo "ok: kvelo -window, a 1024x768 window that input does not end"

# The bash completion of kvelo-tool: its commands, a command's options.
completion="$(dirname "$0")/../../resources/bash-completion/kvelo-tool"
if [ -f /usr/share/bash-completion/bash_completion ]; then
  completes() {
    bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _kvelo_tool kvelo-tool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"; echo "${COMPREPLY[*]}"' _ "$completion" "$@"
  }
  [ "$(completes kvelo-tool ve)" = "verses verse-file" ] || fail "completion of 've': $(completes kvelo-tool ve)"
  [ "$(completes kvelo-tool render --s)" = "--size --seed --seconds --scale" ] ||
    fail "completion of 'render --s': $(completes kvelo-tool render --s)"
  [ "$(completes kvelo-tool verse-file '')" = "check --help" ] || fail "completion of 'verse-file ': $(completes kvelo-tool verse-file '')"
  echo "ok: the bash completion of kvelo-tool"
else
  echo "SKIP: the bash completion (package bash-completion is not installed)"
fi
[ "$failures" = 0 ] || exit 1
