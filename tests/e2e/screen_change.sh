#!/usr/bin/env bash
# The saver follows its screen: when a 3840x2160 screen becomes 1920x1080
# (xrandr --fb), the standalone saver's window and xscreensaver's hack on
# the root window both go on within a second, on the new size and centred
# as a fresh start there is. And a 640x480 screen shows the saver at scale
# 1, pixel for pixel what the headless render draws.
set -euo pipefail
kvelo=$1
build=$2
source "$(dirname "$0")/lib/xvfb.sh"
export KVELO_SEED=3


# The saver's window, or the root for the hack, as "WxH+X+Y".
geometry_of() { xwininfo -id "$1" | awk '/-geometry/ { print $2 }'; }

# start MODE: the saver as MODE ("/s" or "--root"), pid in $saver.
start() {
  "$kvelo" "$1" 2>>"$E2E_TMP/saver.err" &
  saver=$!
  E2E_PIDS+=($saver)
}

# A fresh start on 1920x1080: where its block is three seconds in.
start_xvfb 1920x1080
start /s
sleep 3
screenshot "$E2E_TMP/fresh.png"
kill $saver
wait $saver 2>/dev/null || true
read -r fresh_w _ fresh_x _ <<<"$(bbox "$E2E_TMP/fresh.png")"
echo "fresh start on 1920x1080: block ${fresh_w} wide at x $fresh_x"

for mode in /s --root; do
  start_xvfb 3840x2160
  start "$mode"
  sleep 2
  # A screen made smaller than its output's mode: xrandr says so, and does it.
  xrandr --fb 1920x1080 2>/dev/null || true
  [ "$(xdpyinfo | awk '/dimensions:/ { print $2 }')" = 1920x1080 ] || fail "xrandr --fb did not make the screen 1920x1080"
  if [ "$mode" = /s ]; then
    window=$(window_of '^Kvelo' 2 --onlyvisible) || fail "$mode: no saver window"
    for _ in $(seq 20); do
      [ "$(geometry_of "$window")" = 1920x1080+0+0 ] && break
      sleep 0.05
    done
    [ "$(geometry_of "$window")" = 1920x1080+0+0 ] ||
      fail "$mode: the window is $(geometry_of "$window") a second after the change, not 1920x1080+0+0"
  fi
  sleep 3
  kill -0 $saver 2>/dev/null || fail "$mode: the saver ended on the change: $(cat "$E2E_TMP/saver.err")"
  screenshot "$E2E_TMP/followed.png"
  read -r w _ x _ <<<"$(bbox "$E2E_TMP/followed.png")"
  echo "$mode after the change: block $w wide at x $x"
  [ "$w" -ge $((fresh_w - 60)) ] && [ "$w" -le $((fresh_w + 60)) ] ||
    fail "$mode: the block is $w wide on the new size, a fresh start's $fresh_w"
  centre=$((x + w / 2)) fresh_centre=$((fresh_x + fresh_w / 2))
  [ $centre -ge $((fresh_centre - 60)) ] && [ $centre -le $((fresh_centre + 60)) ] ||
    fail "$mode: the block is centred at $centre, a fresh start's at $fresh_centre"
  kill $saver
  wait $saver 2>/dev/null || true
  echo "ok: $mode follows the screen from 3840x2160 to 1920x1080"
done
grep -i 'error' "$E2E_TMP/saver.err" && fail "the saver reported errors"

# 640x480: the saver as laid out, not a shrunk preview. Twelve seconds in,
# the first cycle is at rest in its 20 s wait.
start_xvfb 640x480
start /s
sleep 12
screenshot "$E2E_TMP/small.png"
kill $saver
"$build/tools/kvelo_tool/kvelo-tool" render --size 640x480 --date "$(date +%F)" --seed $KVELO_SEED --seconds 12 \
  --out "$E2E_TMP/small-render.png"
differing=$(compare -metric AE "$E2E_TMP/small.png" "$E2E_TMP/small-render.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "640x480: $differing pixels differ from the headless render at scale 1"
echo "ok: 640x480 is drawn at scale 1, as the headless render"
