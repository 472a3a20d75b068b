#!/usr/bin/env bash
# A verse file that turns bad while the saver runs: /dev/zero, a FIFO with
# no writer, a 150 MB file (over the bound, never read) and a 60 MB one of
# 60 million short lines (read on the worker, which takes a while) swapped
# in for kveloscr.dat a few seconds after the start. Past the next verse
# choice, which looks at the file again, every saver still draws and still
# ends within a second: standalone on a key or SIGTERM, as a hack on SIGTERM
# (dying of it); a key pressed while the 60 MB file is being read ends the
# saver at once.
set -euo pipefail
kvelo=$1
build=$2
source "$(dirname "$0")/lib/xvfb.sh"

today=$(date +%-d.%-m.%Y)
block=$(printf '%s\r\n/Dnesni verse ze souboru, ktery se za behu vymeni. /Jan 3:16\r\n' "$today")
# Big files of one-byte lines, which the reader passes one by one; today's
# block at the end.
write_big() {
  { head -c "$2" /dev/zero | tr '\0' '\r'; printf '%s' "$block"; } >"$1"
}
write_big "$E2E_TMP/huge.dat" $((150 * 1024 * 1024))
write_big "$E2E_TMP/big.dat" $((60 * 1024 * 1024))

# A copy of the program with today's verse file, switched on.
program_copy() {
  local dir="$E2E_TMP/$1"
  mkdir -p "$dir"
  cp "$kvelo" "$dir/kvelo"
  printf '%s' "$block" >"$dir/kveloscr.dat"
  echo "$dir"
}
swap_in() {
  local file="$2/kveloscr.dat"
  case $1 in
    zero) ln -sf /dev/zero "$file" ;;
    fifo) rm -f "$file"; mkfifo "$file" ;;
    huge) ln -f "$E2E_TMP/huge.dat" "$file" ;;
    big) ln -f "$E2E_TMP/big.dat" "$file" ;;
  esac
}
bytes_read() { awk '/^rchar:/ { print $2 }' "/proc/$1/io"; }

# Standalone savers, each on a display and with a lock of its own: the
# bad file, and how it is ended.
standalone=(zero:key zero:term fifo:key fifo:term huge:key big:key)
declare -A display pid dir
for s in "${standalone[@]}"; do
  start_xvfb 640x480
  display[$s]=$DISPLAY
  dir[$s]=$(program_copy "standalone-${s/:/-}")
  mkdir -p "$E2E_TMP/run-${s/:/-}"
  chmod 700 "$E2E_TMP/run-${s/:/-}"
  XDG_RUNTIME_DIR="$E2E_TMP/run-${s/:/-}" "${dir[$s]}/kvelo" /s 2>"$E2E_TMP/stderr-${s/:/-}" &
  pid[$s]=$!
  E2E_PIDS+=(${pid[$s]})
done

# Hacks, each in a foreign window of one wide display.
hacks=(zero fifo huge big)
start_xvfb 2400x600
hack_display=$DISPLAY
declare -A window
x=0
for h in "${hacks[@]}"; do
  "$build/tests/foreign_window" 600 600 $x >"$E2E_TMP/window-$h" &
  E2E_PIDS+=($!)
  x=$((x + 600))
done
for h in "${hacks[@]}"; do
  for _ in $(seq 100); do [ -s "$E2E_TMP/window-$h" ] && break; sleep 0.05; done
  window[$h]=$(head -n 1 "$E2E_TMP/window-$h")
  [ -n "${window[$h]}" ] || fail "no foreign window for $h"
  dir[hack-$h]=$(program_copy "hack-$h")
  "${dir[hack-$h]}/kvelo" -window-id "${window[$h]}" 2>"$E2E_TMP/stderr-hack-$h" &
  pid[hack-$h]=$!
  E2E_PIDS+=(${pid[hack-$h]})
done

sleep 3
declare -A read_before
for n in huge:key hack-huge big:key; do read_before[$n]=$(bytes_read "${pid[$n]}"); done
for s in "${standalone[@]}"; do swap_in "${s%%:*}" "${dir[$s]}"; done
for h in "${hacks[@]}"; do swap_in "$h" "${dir[hack-$h]}"; done
echo "swapped in at 3 s: /dev/zero, a FIFO, the 150 MB and the 60 MB file"

ends_within_a_second() {  # NAME EXPECTED_STATUS START_NS
  local elapsed status
  for _ in $(seq 100); do kill -0 "${pid[$1]}" 2>/dev/null || break; sleep 0.01; done
  elapsed=$(( ($(date +%s%N) - $3) / 1000000 ))
  kill -0 "${pid[$1]}" 2>/dev/null && fail "$1: still running a second later"
  wait "${pid[$1]}" && status=0 || status=$?
  [ "$status" = "$2" ] || fail "$1: ended with status $status, not $2"
  echo "ok: $1: ended in $elapsed ms with status $status"
}

# The next verse choice, some 38 s after the start, reads the 60 MB file:
# a key pressed as soon as the reading has begun ends the saver at once.
reading=0
for _ in $(seq 4000); do
  if [ $(( $(bytes_read "${pid[big:key]}") - ${read_before[big:key]} )) -gt $((4 * 1024 * 1024)) ]; then reading=1; break; fi
  sleep 0.02
done
[ "$reading" = 1 ] || fail "big:key: the 60 MB file was never read"
start=$(date +%s%N)
DISPLAY=${display[big:key]} xdotool key a
ends_within_a_second big:key 0 "$start"
unset 'pid[big:key]'
standalone=("${standalone[@]/big:key}")

# Then the date block, the strip, the wipes and the next verse, from some
# 44 to 64 s: every screen keeps changing.
shot() {  # NAME: the screen of a saver, as a checksum of its pixels
  if [[ $1 == hack-* ]]; then
    DISPLAY=$hack_display import -window "${window[${1#hack-}]}" rgb:- | md5sum | cut -d' ' -f1
  else
    DISPLAY=${display[$1]} import -window root rgb:- | md5sum | cut -d' ' -f1
  fi
}
standalone=(zero:key zero:term fifo:key fifo:term huge:key)
names=("${standalone[@]}" "${hacks[@]/#/hack-}")
declare -A shots
sleep 5
for _ in $(seq 20); do
  for n in "${names[@]}"; do
    kill -0 "${pid[$n]}" 2>/dev/null || { cat "$E2E_TMP/stderr-${n/:/-}" >&2; fail "$n: the saver died"; }
    shots[$n]+="$(shot "$n") "
  done
  sleep 1
done
for n in "${names[@]}"; do
  distinct=$(tr ' ' '\n' <<<"${shots[$n]}" | sort -u | grep -c .)
  [ "$distinct" -ge 3 ] || fail "$n: the screen froze ($distinct different screens of 20)"
  echo "ok: $n: still drawing past the verse choice ($distinct different screens of 20)"
done
for n in huge:key hack-huge; do
  read=$(( $(bytes_read "${pid[$n]}") - ${read_before[$n]} ))
  [ "$read" -lt $((1024 * 1024)) ] || fail "$n: $read bytes read: the 150 MB file was read"
done
echo "ok: the 150 MB file was never read"

# Each ends within a second.
for s in "${standalone[@]}"; do
  start=$(date +%s%N)
  if [ "${s#*:}" = key ]; then
    DISPLAY=${display[$s]} xdotool key a
    ends_within_a_second "$s" 0 "$start"
  else
    kill -TERM "${pid[$s]}"
    ends_within_a_second "$s" $((128 + 15)) "$start"
  fi
done
for h in "${hacks[@]}"; do
  start=$(date +%s%N)
  kill -TERM "${pid[hack-$h]}"
  ends_within_a_second "hack-$h" $((128 + 15)) "$start"
done
