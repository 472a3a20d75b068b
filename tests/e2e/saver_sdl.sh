#!/usr/bin/env bash
# The saver on a real X server: it covers the screen and draws the verse, a
# small mouse move leaves it running, a larger one, a key, or a quick slow
# drag, any mouse button or the wheel ends it with 0, and a second instance exits at once.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 1024x768

start_saver() {
  "$kvelo" /s 2>"$E2E_TMP/stderr" &
  saver=$!
  E2E_PIDS+=($saver)
  for _ in $(seq 100); do
    xdotool search --name "Kvelo" >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep 0.5
  alive || { cat "$E2E_TMP/stderr" >&2; fail "the saver did not start"; }
}

alive() { kill -0 "$saver" 2>/dev/null; }

expect_exit_zero() {
  local what=$1
  for _ in $(seq 40); do alive || break; sleep 0.05; done
  alive && fail "$what did not end the saver"
  wait "$saver" && code=0 || code=$?
  [ "$code" = 0 ] || fail "$what: exit code $code"
  echo "ok: $what ends the saver with 0"
}

# Covers the screen, and the verse zooms in.
xdotool mousemove 500 400
start_saver
window=$(xdotool search --name "Kvelo" | head -n 1)
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry" | grep -q "Position: 0,0" || fail "window not at the origin: $geometry"
echo "$geometry" | grep -q "Geometry: 1024x768" || fail "window does not cover the screen: $geometry"
sleep 3
screenshot "$E2E_TMP/verse.png"
lit=$(non_black_pixels "$E2E_TMP/verse.png")
[ "$lit" -gt 500 ] || fail "no verse on the screen ($lit lit pixels)"
echo "ok: covers the screen, $lit lit pixels after 3 s"

# A second instance exits at once with 0, and shows nothing new.
start=$(date +%s%N)
"$kvelo" /s && second=0 || second=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$second" = 0 ] || fail "second instance exit code $second"
[ "$elapsed" -lt 2000 ] || fail "second instance took $elapsed ms"
alive || fail "the second start ended the first"
echo "ok: second instance exits with 0 in $elapsed ms"

# 3 pixels do not end it; 6 do.
xdotool mousemove_relative 3 0
sleep 0.5
alive || fail "a 3-pixel move ended the saver"
echo "ok: a 3-pixel move leaves it running"
xdotool mousemove_relative 6 0
expect_exit_zero "a 6-pixel move"

# A key.
start_saver
xdotool key shift
expect_exit_zero "the Shift key"

# Every button of the mouse: 1-3, the wheel both ways (4, 5) and sideways
# (6, 7), back and forward (8, 9).
for button in 1 2 3 4 5 6 7 8 9; do
  start_saver
  xdotool click $button
  expect_exit_zero "mouse button $button"
done

# 100 pixels in 2-pixel steps within half a second.
xdotool mousemove 300 300
start_saver
steps=()
for _ in $(seq 50); do steps+=(mousemove_relative 2 0 sleep 0.009); done
xdotool "${steps[@]}"
expect_exit_zero "a drag of 100 pixels in 2-pixel steps"
