#!/usr/bin/env bash
# kvelo.scr on several monitors, under wine: Xephyr (inside Xvfb) with two
# 1920x1080 screens joined by Xinerama, which wine reports as two monitors
# side by side, the left one primary. Over a whole cycle the block stays on
# the primary monitor and nothing is lit on the other, which is covered by a
# black window of its own; a click there ends the saver. Then one monitor
# whose size changes while the saver runs: the saver follows it and starts a
# new cycle, centred on the new screen.
#   bash windows_monitors.sh PATH_TO_kvelo BUILD_DIR
# KVELO_E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "$2" && pwd)
source "$here/lib/xvfb.sh"
source "$here/lib/wine.sh"

require_tools wine wineserver Xephyr xdotool xwininfo convert
cross_build "$build_dir"
export KVELO_SEED=7

# start_xephyr ARGS...: a nested X server on the current one, as DISPLAY.
start_xephyr() {
  local n
  for _ in $(seq 20); do
    n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xephyr ":$n" "$@" -ac -nolisten tcp -noreset >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do
      DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && { export DISPLAY=":$n"; return 0; }
      sleep 0.05
    done
  done
  fail "could not start Xephyr"
}
# lit_box FILE: bbox of what is not black, or "0 0 0 0" when nothing is.
lit_box() { if [ "$(non_black_pixels "$1")" -gt 0 ]; then bbox "$1"; else echo "0 0 0 0"; fi; }

# --- Two monitors side by side ---------------------------------------------
start_xvfb 3840x1200
# Without RandR wine takes the monitors from Xinerama.
start_xephyr -screen 1920x1080 -screen 1920x1080 +xinerama -extension RANDR
use_wine_prefix "$build_dir/wineprefix-monitors"
xdotool mousemove 2800 500
start_windowed --onlyvisible "Kvelo - " "/s" wine "$scr" /s
saver=$started id=$window
geometry=$(xwininfo -id "$id" | awk '/-geometry/ {print $2}')
[ "$geometry" = "1920x1080+0+0" ] || fail "the saver window does not cover just the primary monitor: $geometry"
covers=$(xwininfo -root -tree | grep -c '("kvelo.scr" "kvelo.scr")  1920x1080+1920+0' || true)
[ "$covers" = 1 ] || fail "no black window over the second monitor: $(xwininfo -root -tree | grep kvelo)"
echo "ok: the saver on the primary monitor ($geometry), a cover over the second"

# A whole cycle and the start of the next: every 3 s, the lit part lies on
# the primary monitor alone.
shown_date=0 widest=0
for i in $(seq 0 27); do
  sleep 3
  kill -0 "$saver" 2>/dev/null || fail "the saver ended by itself"
  shot="$E2E_TMP/two-$i.png"
  screenshot "$shot"
  read -r w h x y <<<"$(lit_box "$shot")"
  convert "$shot" -crop 1920x1080+1920+0 +repage "$E2E_TMP/second.png"
  second=$(non_black_pixels "$E2E_TMP/second.png")
  [ "$second" = 0 ] || { cp "$shot" "$shots/windows_monitors-seam.png"; fail "$second pixels lit on the second monitor at $((3 * i + 3)) s (block ${w}x${h} at $x,$y)"; }
  [ $((x + w)) -le 1920 ] || fail "the block crosses the seam at $((3 * i + 3)) s: ${w}x${h} at $x,$y"
  [ "$w" -gt "$widest" ] && widest=$w && cp "$shot" "$shots/windows_monitors-two.png"
  [ "$i" -gt 12 ] && [ "$w" -gt 0 ] && shown_date=1
  [ "$i" = 15 ] && cp "$shot" "$shots/windows_monitors-second-cycle.png"
done
[ "$widest" -ge 300 ] || fail "no block was drawn on the primary monitor"
[ "$shown_date" = 1 ] || fail "nothing was drawn in the second cycle"
echo "ok: 84 s, the block on the primary monitor alone (widest ${widest} px), nothing on the second"

# A click on the second monitor's cover ends the saver.
xdotool click 1
ends_within "$saver" 8 || fail "a click on the second monitor did not end the saver"
[ "$ended_with" = 0 ] || fail "the saver ended with $ended_with"
echo "ok: a click on the second monitor ends the saver with 0"
wineserver -k 2>/dev/null || true

# --- A monitor that changes while the saver runs -----------------------------
start_xephyr -screen 1920x1080
wineserver -w
start_windowed --onlyvisible "Kvelo - " "/s" wine "$scr" /s
saver=$started id=$window
sleep 24  # into the 20-second wait of the first cycle, the verse at full size
# As in the display settings: wine sets the X server's mode and tells every
# window with WM_DISPLAYCHANGE.
wine "$win_build/display_mode.exe" 1280 1024 >"$E2E_TMP/mode.out" 2>&1 ||
  fail "the resolution did not change: $(cat "$E2E_TMP/mode.out")"
sleep 3
geometry=$(xwininfo -id "$id" | awk '/-geometry/ {print $2}')
[ "$geometry" = "1280x1024+0+0" ] || fail "the saver did not follow the new size: $geometry"
sleep 3
screenshot "$shots/windows_monitors-resized.png"
read -r w h x y <<<"$(lit_box "$shots/windows_monitors-resized.png")"
echo "after the change to 1280x1024: block ${w}x${h} at $x,$y"
[ "$w" -ge 300 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] || fail "no block inside the new screen"
# A new cycle starts with the verse in the middle of the new screen.
centre=$((x + w / 2))
[ $centre -ge 540 ] && [ $centre -le 740 ] || fail "the verse is not centred on the new screen (centre $centre)"
kill -0 "$saver" 2>/dev/null || fail "the saver ended on the change"
echo "windows_monitors: all checks passed"
