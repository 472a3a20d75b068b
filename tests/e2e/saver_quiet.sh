#!/usr/bin/env bash
# The saver on a real X server in the middle of its 20-second wait, when the
# loop sleeps: the screen is exactly the headless render of the same seed
# and day (every change reached the screen, and nothing else did), and a
# key or a mouse move ends the saver at once, not when the wait is over.
set -euo pipefail
kvelo=$1
tool=$2/tools/kvelo_tool/kvelo-tool
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 1024x768

# The first pass's wait holds the screen from 12.5 s to 32.5 s of saver time
# with seed 1 at this size; 21 s leaves room for a slow machine.
in_the_wait() {
  KVELO_SEED=1 "$kvelo" /s 2>"$E2E_TMP/stderr" &
  saver=$!
  E2E_PIDS+=($saver)
  sleep 21
  kill -0 "$saver" 2>/dev/null || { cat "$E2E_TMP/stderr" >&2; fail "the saver did not run"; }
}

ended_within() {
  local what=$1 limit_ms=$2 start=$3 code
  while kill -0 "$saver" 2>/dev/null; do
    [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 5000 ] || fail "$what did not end the saver during the wait"
    sleep 0.01
  done
  local elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  wait "$saver" && code=0 || code=$?
  [ "$code" = 0 ] || fail "$what: exit code $code"
  [ "$elapsed" -lt "$limit_ms" ] || fail "$what ended the saver only after $elapsed ms"
  echo "ok: $what ends the saver in the wait after $elapsed ms"
}

xdotool mousemove 500 400
in_the_wait
screenshot "$E2E_TMP/wait.png"
"$tool" render --size 1024x768 --date "$(date +%F)" --seed 1 --seconds 20 --out "$E2E_TMP/render.png"
differ=$(compare -metric AE "$E2E_TMP/wait.png" "$E2E_TMP/render.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the screen in the wait differs from the render in $differ pixels"
echo "ok: the screen in the wait is the render of the same seed and day"
start=$(date +%s%N)
xdotool key shift
ended_within "the Shift key" 1000 "$start"

xdotool mousemove 500 400
in_the_wait
start=$(date +%s%N)
xdotool mousemove_relative 3 0 sleep 0.05 mousemove_relative 8 0
ended_within "a mouse move" 1000 "$start"
