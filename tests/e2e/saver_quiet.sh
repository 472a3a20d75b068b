#!/usr/bin/env bash
# The saver on a real X server in the middle of its 20-second wait, when the
# loop sleeps: the screen is exactly the headless render of the same seed
# and day (every change reached the screen, and nothing else did), and a
# key or a mouse move ends the saver at once, not when the wait is over.
set -euo pipefail
kvelo=$1
tool=$2/tools/kvelo_tool/kvelo-tool
source "$(dirname "$0")/lib/xvfb.sh"

# Two screens, each with a saver of its own (and a runtime folder of its
# own, for the single-instance lock), waiting at once: the first pass's
# wait holds the screen from about 12 s to 32 s of saver time with seed 1
# at this size; 21 s leaves room for a slow machine.
start_xvfb 1024x768
key_display=$DISPLAY
start_xvfb 1024x768
move_display=$DISPLAY

# start_saver DISPLAY NAME: the saver there; its pid in saver_NAME.
start_saver() {
  mkdir -p -m 700 "$E2E_TMP/run-$2"
  DISPLAY=$1 XDG_RUNTIME_DIR="$E2E_TMP/run-$2" xdotool mousemove 500 400
  DISPLAY=$1 XDG_RUNTIME_DIR="$E2E_TMP/run-$2" KVELO_SEED=1 "$kvelo" /s 2>"$E2E_TMP/$2.err" &
  E2E_PIDS+=($!)
  eval "saver_$2=$!"
}

# ended_within WHAT LIMIT_MS START PID
ended_within() {
  local what=$1 limit_ms=$2 start=$3 saver=$4 code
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

start_saver "$key_display" key
start_saver "$move_display" move
sleep 21
for name in key move; do
  pid_var=saver_$name
  kill -0 "${!pid_var}" 2>/dev/null || { cat "$E2E_TMP/$name.err" >&2; fail "the saver on the $name screen did not run"; }
done

DISPLAY=$key_display screenshot "$E2E_TMP/wait.png"
"$tool" render --size 1024x768 --date "$(date +%F)" --seed 1 --seconds 20 --out "$E2E_TMP/render.png"
differ=$(compare -metric AE "$E2E_TMP/wait.png" "$E2E_TMP/render.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the screen in the wait differs from the render in $differ pixels"
echo "ok: the screen in the wait is the render of the same seed and day"
start=$(date +%s%N)
DISPLAY=$key_display xdotool key shift
ended_within "the Shift key" 1000 "$start" "$saver_key"

start=$(date +%s%N)
DISPLAY=$move_display xdotool mousemove_relative 3 0 sleep 0.05 mousemove_relative 8 0
ended_within "a mouse move" 1000 "$start" "$saver_move"
