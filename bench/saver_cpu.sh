#!/usr/bin/env bash
# CPU per minute of the saver and of its X server, its wake-ups and peak
# memory, side by side with xscreensaver's noseguy and phosphor (text from
# the network switched off), at 1920x1080 and 3840x2160 in one run
# (bench/peer_cpu.py); then the saver's time to its first frame. Needs a
# built tree (./test.sh or tools/setup.sh) and xscreensaver-data-extra. A
# minute or more covers a whole cycle, its waits included.
#   bench/saver_cpu.sh [SECONDS] [REPS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
reps=${2:-3}
kvelo=$root/build/hosts/kvelo
hacks=/usr/libexec/xscreensaver
[ -x "$hacks/noseguy" ] || { echo "install xscreensaver-data-extra first" >&2; exit 2; }
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
export XDG_RUNTIME_DIR=$run
chmod 700 "$run"

[ "${KVELO_BENCH_SKIP_CPU:-}" = 1 ] ||
  python3 "$root/bench/peer_cpu.py" --sizes 1920x1080,3840x2160 --seconds "$seconds" --reps "$reps" -- \
    "$kvelo" /s --- "$hacks/noseguy" -root --- "$hacks/phosphor" -root

# Peak memory and first frame, each on its own Xvfb.
for size in 1920x1080 3840x2160; do
  n=$((200 + RANDOM % 600))
  Xvfb ":$n" -screen 0 "${size}x24" -noreset -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  start=$(date +%s%N)
  DISPLAY=":$n" "$kvelo" /s 2>/dev/null &
  saver=$!
  # A tight poll: xdotool's own --sync waits half a second between looks.
  until DISPLAY=":$n" xdotool search --onlyvisible --class kvelo >/dev/null 2>&1; do :; done
  first=$(( ($(date +%s%N) - start) / 1000000 ))
  sleep 15
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$saver/status")
  kill "$saver" "$xvfb"
  wait 2>/dev/null || true
  echo "size $size: window on screen after ${first} ms, peak memory $((peak / 1024)) MB"
done
