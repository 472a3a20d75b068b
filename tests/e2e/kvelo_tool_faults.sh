#!/usr/bin/env bash
# kvelo-tool against hostile files and outputs: a FIFO, /dev/zero and
# /dev/urandom as the verse file (given, or beside the program) are refused
# within a second; the checker shows the first findings and blocks and counts
# the rest; a NUL or tab in a verse keeps every verse on its own line;
# output that cannot be written, and option values that are not plain numbers
# in range, end with one line on stderr and a non-zero exit.
#   bash kvelo_tool_faults.sh PATH_TO_kvelo BUILD_DIR
set -u
TOOL="$2/tools/kvelo_tool/kvelo-tool"
TMP=$(mktemp -d /tmp/kvelo-tool-faults.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run CODE ARGS...: the tool with a 5-second limit; stdout and stderr kept,
# the time taken in $elapsed (milliseconds).
run() {
  local want=$1 start got
  shift
  start=$(date +%s%N)
  timeout 5 "$TOOL" "$@" >"$TMP/out" 2>"$TMP/err"
  got=$?
  elapsed=$((($(date +%s%N) - start) / 1000000))
  [ "$got" = 124 ] && { fail "kvelo-tool $* still running after 5 s"; return; }
  [ "$got" = "$want" ] || fail "kvelo-tool $* exited $got, expected $want"
  [ "$elapsed" -le 1000 ] || fail "kvelo-tool $* took $elapsed ms"
}
one_line_on_stderr() {
  [ "$(wc -l <"$TMP/err")" = 1 ] && grep -q -- "$1" "$TMP/err" || fail "stderr is not one line saying '$1': $(head -c 300 "$TMP/err")"
}

# --- Files that are not regular files, given or beside the program --------
mkfifo "$TMP/fifo"
ln -s /dev/zero "$TMP/zero-link"
head -c 100 /dev/zero >"$TMP/too-large" && truncate -s $((64 * 1024 * 1024 + 1)) "$TMP/too-large"
for file in "$TMP/fifo" /dev/zero /dev/urandom "$TMP/zero-link"; do
  run 1 verse-file check "$file"; one_line_on_stderr "cannot read $file: .*not a regular file"
  run 1 verses 2001-12-25 --verse-file "$file"; one_line_on_stderr "cannot read $file: .*not a regular file"
done
run 1 verse-file check "$TMP/too-large"; one_line_on_stderr "larger than the 64 MB allowed"
run 1 verses --verse-file "$TMP/too-large"; one_line_on_stderr "larger than the 64 MB allowed"
# xscreensaver's files too: a FIFO as ~/.xscreensaver or as the default list.
mkdir "$TMP/fifo-home"
mkfifo "$TMP/fifo-home/.xscreensaver"
HOME="$TMP/fifo-home" run 1 xscreensaver-add; one_line_on_stderr "cannot read .*\.xscreensaver: .*not a regular file"
HOME="$TMP" run 1 xscreensaver-add --app-defaults "$TMP/fifo"; one_line_on_stderr "cannot read xscreensaver's default list"

mkdir "$TMP/program"
cp "$TOOL" "$TMP/program/kvelo-tool"
for kind in fifo zero; do
  rm -f "$TMP/program/kveloscr.dat"
  if [ $kind = fifo ]; then mkfifo "$TMP/program/kveloscr.dat"; else ln -s /dev/zero "$TMP/program/kveloscr.dat"; fi
  TOOL="$TMP/program/kvelo-tool" run 1 verse-file check; one_line_on_stderr "not a regular file"
  # As for the saver, which reads only a regular file beside it: the lists.
  TOOL="$TMP/program/kvelo-tool" run 0 verses 2001-12-25
  TOOL="$TMP/program/kvelo-tool" run 0 day 2001-12-25
  grep -q "^verse source: list" "$TMP/out" || fail "day with a $kind beside the program: $(cat "$TMP/out")"
done

# --- The checker's output is capped, the rest counted ---------------------
for i in $(seq 150); do printf 'Nadpis %d\r\n' "$i"; done >"$TMP/headings.dat"
for y in $(seq 2001 2004); do for d in $(seq 1 28); do for m in $(seq 1 12); do
  printf '%d.%d.%d\r\n/Ukazkovy text. /A\r\n' "$d" "$m" "$y"
done; done; done >"$TMP/years.dat"
run 1 verse-file check "$TMP/headings.dat"
[ "$(grep -c "^$TMP/headings.dat:[0-9]*: " "$TMP/out")" = 100 ] || fail "not 100 findings shown: $(head -3 "$TMP/out")"
grep -qxF "$TMP/headings.dat: ... and 50 more findings (150 in all)" "$TMP/out" || fail "no count of the rest: $(tail -3 "$TMP/out")"
run 0 verse-file check "$TMP/years.dat"
grep -q "^summary: 2688 lines, 1344 blocks with 1344 verses; first date 1.1.2001, last date 28.12.2004" "$TMP/out" ||
  fail "summary of 1344 blocks: $(head -1 "$TMP/out")"
[ "$(grep -c '^  [0-9.]* (line [0-9]*): 1 verse$' "$TMP/out")" = 1000 ] || fail "not 1000 blocks listed"
grep -qxF "  ... and 344 more blocks" "$TMP/out" || fail "no count of the other blocks: $(tail -2 "$TMP/out")"

# --- A NUL and a tab inside verses: one verse a line, none lost ------------
printf '5.3.2001\r\n/Te\0xt s\tTAB /A 1\\2\r\n/Druhy text. /B\r\n' >"$TMP/controls.dat"
run 0 verses 2001-03-05 --verse-file "$TMP/controls.dat"
[ "$(cat "$TMP/out")" = "$(printf '%s\n' 'Te\x00xt s\tTAB /A 1\\2' 'Druhy text. /B')" ] ||
  fail "verses with a NUL and a tab: $(od -c "$TMP/out" | head -5)"

# --- Output that cannot be written ----------------------------------------
printf '25.12.2001\r\n/Prvni text pro tento den. /Lk 2:11\r\n' >"$TMP/clean.dat"
commands=("day 2001-12-25" "days 2001-01-01 2001-12-31" "days 0001-01-01 9999-12-31" "verses 2001-12-25"
  "verses 2001-12-25 --verse-file $TMP/clean.dat" "verse-file check $TMP/clean.dat"
  "verse-file check $TMP/controls.dat" "--help")
for command in "${commands[@]}"; do
  read -ra args <<<"$command"
  timeout 10 "$TOOL" "${args[@]}" >/dev/full 2>"$TMP/err"
  code=$?
  [ "$code" != 0 ] && [ "$code" != 124 ] || fail "kvelo-tool $command >/dev/full exited $code"
  one_line_on_stderr "cannot write the output: No space left on device"
  timeout 10 "$TOOL" "${args[@]}" >&- 2>"$TMP/err"
  code=$?
  [ "$code" != 0 ] && [ "$code" != 124 ] || fail "kvelo-tool $command with stdout closed exited $code"
  one_line_on_stderr "cannot write the output: standard output is closed"
done
# With stdout closed, the picture goes to its file and nowhere else.
"$TOOL" render --size 64x48 --date 2024-12-25 --seconds 1 --out "$TMP/closed.png" >&- 2>"$TMP/err" ||
  fail "render with stdout closed: $(cat "$TMP/err")"
[ "$(head -c 4 "$TMP/closed.png" | od -An -c | tr -d ' ')" = '211PNG' ] || fail "render with stdout closed wrote no PNG"

# --- Option values: plain numbers within range, or a clear error ----------
for size in 16384x16384 8193x100 " 64x48" "64x 48" 0x48 64x48x2 -64x48; do
  run 2 render --size "$size" --date 2024-12-25 --out "$TMP/bad.png"; one_line_on_stderr "bad size"
done
for seconds in " 5" "5 " +5 -5 86401 5s 0x10; do
  run 2 render --size 64x48 --date 2024-12-25 --seconds "$seconds" --out "$TMP/bad.png"; one_line_on_stderr "bad number of seconds"
done
for scale in 0 -3 5 1000000 " 2" 2x; do
  run 2 pictures --scale "$scale" --out "$TMP/bad.png"; one_line_on_stderr "bad --scale"
done
[ ! -e "$TMP/bad.png" ] || fail "a picture was written despite a bad option value"
run 0 render --size 8192x1 --date 2024-12-25 --seconds 0 --out "$TMP/wide.png"

[ "$failures" = 0 ] && echo "kvelo-tool: refuses hostile files, keeps verses on their lines, reports failed output and bad values"
exit $((failures > 0))
