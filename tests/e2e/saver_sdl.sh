#!/usr/bin/env bash
# The saver on a real X server: it covers the screen and draws the verse, a
# small mouse move leaves it running, a larger one, a key, or a quick slow
# drag, any mouse button or the wheel ends it with 0, and a second instance exits at once.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 1024x768

start_saver() {
  start_program "$kvelo" /s
  window_of "Kvelo" 5 >/dev/null || true
  sleep 0.5
  still_running "the saver, just started,"
}

# ends_the_saver WHAT: it ended within 2 s with 0.
ends_the_saver() {
  expect_exit_zero "$1" 2
  echo "ok: $1 ends the saver with 0"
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
ends_the_saver "a 6-pixel move"

# A key.
start_saver
xdotool key shift
ends_the_saver "the Shift key"

# Every button of the mouse: 1-3, the wheel both ways (4, 5) and sideways
# (6, 7), back and forward (8, 9).
for button in 1 2 3 4 5 6 7 8 9; do
  start_saver
  xdotool click $button
  ends_the_saver "mouse button $button"
done

# 100 pixels in 2-pixel steps within half a second.
xdotool mousemove 300 300
start_saver
steps=()
for _ in $(seq 50); do steps+=(mousemove_relative 2 0 sleep 0.009); done
xdotool "${steps[@]}"
ends_the_saver "a drag of 100 pixels in 2-pixel steps"
