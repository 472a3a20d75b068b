#!/usr/bin/env bash
# The Windows build's cost under wine: CPU per minute of kvelo.scr, of the
# wineserver and of the X server, and the saver's peak memory, at 1920x1080
# and 3840x2160 on Xvfb. Needs the cross build (build-win, see the README)
# and a wine prefix (made on first use, in build-win/wineprefix).
#   bench/wine_cpu.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
scr=$root/build-win/kvelo.scr
[ -f "$scr" ] || { echo "build kvelo.scr first (build-win)" >&2; exit 2; }
export WINEPREFIX=${WINEPREFIX:-$root/build-win/wineprefix} WINEDEBUG=-all
[ -f "$WINEPREFIX/system.reg" ] || WINEDLLOVERRIDES="mscoree=;mshtml=" DISPLAY= wineboot -i >/dev/null 2>&1
hz=$(getconf CLK_TCK)
# Own and waited-for children's user and system time, in clock ticks.
ticks() { awk '{ split($0, a, ") "); split(a[2], f, " "); print f[12] + f[13] + f[14] + f[15] }' "/proc/$1/stat"; }

for size in ${KVELO_BENCH_SIZES:-1920x1080 3840x2160}; do
  # A server left from another X display would give the old screen's size.
  wineserver -k 2>/dev/null || true
  wineserver -w
  n=$((200 + RANDOM % 600))
  Xvfb ":$n" -screen 0 "${size}x24" -noreset -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  DISPLAY=":$n" wine "$scr" /s &
  saver=$!
  sleep 5
  # The prefix's own server: its working directory is named after the prefix.
  dir=server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
  server=
  for p in $(pgrep wineserver); do [[ $(readlink "/proc/$p/cwd") == */"$dir" ]] && server=$p; done
  [ -n "$server" ] || { echo "no wineserver for $WINEPREFIX" >&2; kill "$saver" "$xvfb"; exit 1; }
  s0=$(ticks "$saver") w0=$(ticks "$server") x0=$(ticks "$xvfb")
  sleep "$seconds"
  s1=$(ticks "$saver") w1=$(ticks "$server") x1=$(ticks "$xvfb")
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$saver/status")
  kill "$saver"
  wait "$saver" 2>/dev/null || true
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  awk -v s=$((s1 - s0)) -v w=$((w1 - w0)) -v x=$((x1 - x0)) -v hz="$hz" -v t="$seconds" -v size="$size" -v peak="$peak" 'BEGIN {
    m = 60 / t / hz
    printf "size %s: kvelo.scr %.2f s/min (%.2f%% of a core), wineserver %.2f s/min, Xvfb %.2f s/min; all %.2f%%; peak memory %d MB\n",
      size, s * m, s * m / 60 * 100, w * m, x * m, (s + w + x) * m / 60 * 100, peak / 1024 }'
done
