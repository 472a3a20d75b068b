#!/usr/bin/env bash
# kvelo.scr on today's screens, under wine: a 3840x2160 screen is laid out
# as 1365x768 at scale 2.81 by its size, at 384 dpi at scale 4 (at 1 with
# KVELO_SCALE=1), and the
# settings dialog grows as a whole with the dpi (96, 144, 192), each with a
# screenshot.
#   bash windows_scale.sh PATH_TO_kvelo BUILD_DIR
# KVELO_E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "$2" && pwd)
source "$here/lib/xvfb.sh"
source "$here/lib/wine.sh"

require_tools x86_64-w64-mingw32-g++-posix wine wineserver xdotool xwininfo convert
cross_build "$build_dir"
use_wine_prefix "$build_dir/wineprefix-scale"

# set_dpi N: the dpi wine reports to the programs it starts from now on.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
}

# saver_shot NAME [ENV...]: kvelo.scr /s for 4 s, then a screenshot.
saver_shot() {
  local name=$1
  shift
  start_windowed --onlyvisible "Kvelo - " "$name: /s" env "$@" wine "$scr" /s
  local saver=$started
  sleep 4
  screenshot "$shots/windows_scale-$name.png"
  kill "$saver" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wait "$saver" 2>/dev/null || true
}

start_xvfb 3840x2160
set_dpi 96
saver_shot uhd-96dpi KVELO_SEED=5
set_dpi 384
saver_shot uhd-384dpi KVELO_SEED=5
saver_shot uhd-1x KVELO_SEED=5 KVELO_SCALE=1
read -r ws hs _ _ <<<"$(bbox "$shots/windows_scale-uhd-96dpi.png")"
read -r w4 h4 _ _ <<<"$(bbox "$shots/windows_scale-uhd-384dpi.png")"
read -r w1 h1 _ _ <<<"$(bbox "$shots/windows_scale-uhd-1x.png")"
echo "4K: verse ${ws}x${hs} at 96 dpi, ${w4}x${h4} at 384 dpi; with KVELO_SCALE=1: ${w1}x${h1}"
ratio=$((100 * ws / w1))
[ $ratio -ge 265 ] && [ $ratio -le 297 ] || fail "kvelo.scr did not draw at scale 2.81 by the screen's size (width ratio $ratio %)"
ratio=$((100 * w4 / w1))
[ $ratio -ge 380 ] && [ $ratio -le 420 ] || fail "kvelo.scr did not draw at scale 4 at 384 dpi (width ratio $ratio %)"
echo "ok: scale 2.81 by the size, 4 at 384 dpi, 1 with KVELO_SCALE=1"

# The dialog at 96, 144 and 192 dpi: twice as large at 192 as at 96, its
# OK button inside it.
start_xvfb 1600x1200
for dpi in 96 144 192; do
  set_dpi $dpi
  start_windowed "Nastaven" "/c:0 at $dpi dpi" wine "$scr" /c:0
  settings=$started id=$window
  sleep 1.5
  screenshot "$shots/windows_scale-dialog-$dpi.png"
  geometry=$(xwininfo -id "$id" | awk '/-geometry/ {print $2}')
  eval "$(xwininfo -id "$id" | awk '/Width:/ {print "width=" $2} /Height:/ {print "height=" $2}')"
  echo "dialog at $dpi dpi: ${width}x${height}"
  eval "size_$dpi=$width"
  kill "$settings" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wait "$settings" 2>/dev/null || true
done
ratio=$((100 * size_192 / size_96))
[ $ratio -ge 190 ] && [ $ratio -le 210 ] || fail "the dialog at 192 dpi is not twice its 96-dpi width ($size_96, $size_192)"
[ "$size_144" -gt "$size_96" ] && [ "$size_144" -lt "$size_192" ] || fail "the dialog at 144 dpi is not between ($size_144)"
echo "windows_scale: all checks passed"
