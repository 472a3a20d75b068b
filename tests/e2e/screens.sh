#!/usr/bin/env bash
# The saver on today's screens: a 4K screen gets the scale that lays it out
# as 1365x768, one whose desktop asks for 384 dpi scale 4 (and either 1 with
# KVELO_SCALE=1); one screen split into
# two monitors gets the block on the first; a small foreign window, as
# xscreensaver's preview, shows the whole block shrunk, centred again at
# once after a resize.
set -euo pipefail
kvelo=$1
build=$2
source "$(dirname "$0")/lib/xvfb.sh"
export KVELO_SEED=11

# run_saver NAME SECONDS [ENV...]: the standalone saver for a while, then a
# screenshot NAME.png, then ended by a key.
run_saver() {
  local name=$1 seconds=$2
  shift 2
  env "$@" "$kvelo" /s 2>"$E2E_TMP/$name.err" &
  local saver=$!
  E2E_PIDS+=($saver)
  sleep "$seconds"
  kill -0 $saver 2>/dev/null || { cat "$E2E_TMP/$name.err" >&2; fail "$name: the saver died"; }
  screenshot "$E2E_TMP/$name.png"
  kill $saver
  wait $saver 2>/dev/null || true
}

# 4K: by its size the layout is 1365x768 at scale 2.8125, so the verse
# lines are 2.81 times as wide as at 1x; a desktop that asks for 384 dpi
# gets scale 4.
start_xvfb 3840x2160
run_saver uhd-auto 2.5
run_saver uhd-1x 2.5 KVELO_SCALE=1
echo "Xft.dpi: 384" | xrdb -merge
run_saver uhd-dpi 2.5
read -r w2 h2 x2 y2 <<<"$(bbox "$E2E_TMP/uhd-auto.png")"
read -r w1 h1 x1 y1 <<<"$(bbox "$E2E_TMP/uhd-1x.png")"
read -r w4 h4 x4 y4 <<<"$(bbox "$E2E_TMP/uhd-dpi.png")"
echo "4K: verse ${w2}x${h2}; with KVELO_SCALE=1: ${w1}x${h1}; with Xft.dpi 384: ${w4}x${h4}"
ratio=$((100 * w2 / w1))
[ $ratio -ge 265 ] && [ $ratio -le 297 ] || fail "the verse is not drawn at scale 2.81 by the screen's size (width ratio $ratio %)"
ratio=$((100 * w4 / w1))
[ $ratio -ge 380 ] && [ $ratio -le 420 ] || fail "the verse is not drawn at scale 4 from Xft.dpi (width ratio $ratio %)"
[ "$w1" -ge 300 ] && [ "$w1" -le 460 ] || fail "KVELO_SCALE=1 did not draw at 1x (width $w1)"
grep -q . "$E2E_TMP/uhd-auto.err" && { cat "$E2E_TMP/uhd-auto.err" >&2; fail "the saver wrote to stderr"; }
echo "ok: scale 2.81 by the size, 4 from Xft.dpi, 1 with KVELO_SCALE=1"

# A bad KVELO_SCALE is ignored with one warning.
run_saver uhd-bad 1 KVELO_SCALE=9
[ "$(grep -c KVELO_SCALE "$E2E_TMP/uhd-bad.err")" = 1 ] || fail "no single warning for KVELO_SCALE=9"
echo "ok: KVELO_SCALE=9 is ignored with one warning"

# One 3840x1080 screen split into two monitors: the block on the first.
start_xvfb 3840x1080
"$build/tests/split_monitors" >"$E2E_TMP/monitors" &
E2E_PIDS+=($!)
for _ in $(seq 100); do [ -s "$E2E_TMP/monitors" ] && break; sleep 0.05; done
xrandr --listmonitors
run_saver split 2.5
read -r w h x y <<<"$(bbox "$E2E_TMP/split.png")"
echo "split screen: block ${w}x${h} at $x,$y"
[ $((x + w)) -le 1920 ] || fail "the block crosses the seam of the two monitors (x $x, width $w)"
[ "$w" -ge 300 ] || fail "no block on the first monitor"
echo "ok: the block stays on the first monitor"

# A 400x300 foreign window: the whole block, shrunk and centred.
start_xvfb 1280x1024
"$build/tests/foreign_window" 400 300 >"$E2E_TMP/window" &
E2E_PIDS+=($!)
for _ in $(seq 100); do [ -s "$E2E_TMP/window" ] && break; sleep 0.05; done
window=$(cat "$E2E_TMP/window")
XSCREENSAVER_WINDOW=$window "$kvelo" 2>"$E2E_TMP/hack.err" &
hack=$!
E2E_PIDS+=($hack)
sleep 2.5
import -window "$window" "$E2E_TMP/preview.png"
read -r w h x y <<<"$(bbox "$E2E_TMP/preview.png")"
echo "400x300 preview: block ${w}x${h} at $x,$y"
[ "$w" -ge 150 ] && [ "$w" -le 240 ] || fail "the preview does not show the whole block shrunk (width $w)"
centre=$((x + w / 2))
[ $centre -ge 160 ] && [ $centre -le 240 ] || fail "the block is not centred in the preview (centre $centre)"
echo "ok: the preview shows the whole block, shrunk"

xdotool windowsize "$window" 800 500
sleep 1
import -window "$window" "$E2E_TMP/resized.png"
identify -format '%w %h\n' "$E2E_TMP/resized.png"
read -r w h x y <<<"$(bbox "$E2E_TMP/resized.png")"
echo "resized to 800x500: block ${w}x${h} at $x,$y"
centre=$((x + w / 2))
[ $centre -ge 340 ] && [ $centre -le 460 ] || fail "the block is not centred after the resize (centre $centre)"
kill -0 $hack 2>/dev/null || fail "the hack died"
echo "ok: centred again within a second of the resize"
