#!/usr/bin/env bash
# kvelo.scr's settings dialog and the switches Windows starts it with, under
# wine: "/a" in every form ends at once with no window; "/c:HWND" opens the
# dialog owned by that window and centred over it; the keyboard works the
# dialog (Tab to the box, Space, Enter or keypad Enter saves; Esc cancels);
# at 192 dpi the check box's square is twice its 96-dpi size.
#   bash windows_dialog.sh PATH_TO_kvelo BUILD_DIR
# KVELO_E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "$2" && pwd)
source "$here/lib/xvfb.sh"
source "$here/lib/wine.sh"

require_tools wine wineserver xdotool xwininfo xprop convert
cross_build "$build_dir"
host_exe="$win_build/preview_host.exe"
use_wine_prefix "$build_dir/wineprefix-dialog"
start_xvfb 1600x1200

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
}
set_dpi 96

# --- /a: a password change, which this saver has none of -------------------
for switch in "/a" "/a 12345" "-a" "/A:777"; do
  # shellcheck disable=SC2086
  timeout 20 wine "$scr" $switch && code=0 || code=$?
  [ "$code" = 0 ] || fail "kvelo.scr $switch exited with $code"
  xdotool search --name "Nastaven|Kvelo - " >/dev/null 2>&1 && fail "kvelo.scr $switch showed a window"
done
echo "ok: /a, /a 12345, -a, /A:777 end at once with 0 and no window"

# --- /c:HWND: the dialog belongs to the window that asked ------------------
wine "$host_exe" 60 200 150 800 600 >"$E2E_TMP/host.out" &
host=$!
E2E_PIDS+=("$host")
for _ in $(seq 100); do [ -s "$E2E_TMP/host.out" ] && break; sleep 0.1; done
hwnd=$(head -1 "$E2E_TMP/host.out" | tr -d '\r')
[ -n "$hwnd" ] || fail "the host window did not start"
owner=$(window_of "^preview$" 30) || fail "no X window for the host window"

appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')" 2>/dev/null)
[ -n "$appdata" ] && [ -d "$appdata" ] || fail "wine names no %APPDATA% folder ($appdata)"
mkdir -p "$E2E_TMP/program"
cp "$scr" "$E2E_TMP/program/kvelo.scr"
printf 'switched off\r\n' >"$E2E_TMP/program/kveloscr.dt0"
rm -rf "$appdata/Kvelo"

start_windowed --onlyvisible "Nastaven" "/c:$hwnd" wine "$E2E_TMP/program/kvelo.scr" "/c:$hwnd"
settings=$started id=$window
sleep 1.5
screenshot "$shots/windows_dialog-owned.png"
transient=$(xprop -id "$id" WM_TRANSIENT_FOR | awk '{print $NF}')
[ "$((transient))" = "$((owner))" ] || fail "the dialog is not owned by the window that asked (transient for $transient, not $owner)"
eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
  /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
cx=$((x + w / 2)) cy=$((y + h / 2))
echo "dialog ${w}x${h} at $x,$y: centre $cx,$cy; its owner's is 600,450"
[ $((cx - 600)) -ge -12 ] && [ $((cx - 600)) -le 12 ] && [ $((cy - 450)) -ge -30 ] && [ $((cy - 450)) -le 30 ] ||
  fail "the dialog is not centred over its owner"
# Tab to the box, tick it, Enter there: OK is pressed and the box saved.
focus "$id"
xdotool key Tab space Return
ends_within "$settings" 8 || fail "Enter on the check box did not press OK"
[ "$ended_with" = 0 ] || fail "the dialog ended with $ended_with"
grep -q "switched off" "$appdata/Kvelo/kveloscr.dat" 2>/dev/null ||
  fail "Enter on the ticked box saved nothing: $(ls "$appdata/Kvelo" 2>&1)"
echo "ok: /c:HWND is owned by HWND and centred over it; Tab, Space, Enter saves"
kill "$host" 2>/dev/null || true

# keys_on_dialog WHAT KEY...: the dialog, those keys, and it ends.
keys_on_dialog() {
  local what=$1
  shift
  start_windowed --onlyvisible "Nastaven" "$what" wine "$E2E_TMP/program/kvelo.scr"
  sleep 1
  focus "$window"
  xdotool key "$@"
  ends_within "$started" 8 || fail "$what did not close the dialog"
}
# Keypad Enter on the box (now ticked): untick and save.
keys_on_dialog "keypad Enter on the check box" Tab space KP_Enter
[ -f "$appdata/Kvelo/kveloscr.dt0" ] && [ ! -e "$appdata/Kvelo/kveloscr.dat" ] ||
  fail "keypad Enter on the unticked box did not switch the file off: $(ls "$appdata/Kvelo" 2>&1)"
# Esc from the box cancels: nothing changes.
keys_on_dialog "Esc" Tab space Escape
[ -f "$appdata/Kvelo/kveloscr.dt0" ] && [ ! -e "$appdata/Kvelo/kveloscr.dat" ] || fail "Esc changed the files"
echo "ok: keypad Enter saves, Esc cancels"

# --- The check box's square at 96 and 192 dpi ------------------------------
# Its frame is the only black square on the dialog's grey: measured as the
# black run across the row through its middle, left of the caption.
for dpi in 96 192; do
  set_dpi $dpi
  start_windowed --onlyvisible "Nastaven" "the dialog at $dpi dpi" wine "$scr"
  sleep 1.5
  import -window "$window" "$shots/windows_dialog-$dpi.png"
  kill "$started" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wait "$started" 2>/dev/null || true
done
# The square: the largest white area framed in black in the lower panel.
square() {
  convert "$1" -gravity south -crop 100%x35%+0+0 +repage -fill black +opaque white -fill white -opaque white \
    -define connected-components:verbose=true -connected-components 4 null: 2>/dev/null |
    awk '/srgb\(255,255,255\)|gray\(255\)/ {split($2, g, "[x+]"); if (g[1] == g[2] && g[1] > best) best = g[1]} END {print best + 0}'
}
s96=$(square "$shots/windows_dialog-96.png")
s192=$(square "$shots/windows_dialog-192.png")
echo "check box inside: ${s96} px at 96 dpi, ${s192} px at 192 dpi"
[ "$s96" -ge 9 ] && [ "$s96" -le 12 ] || fail "the check box at 96 dpi is not 13 px ($s96 inside)"
[ "$s192" -ge $((2 * s96 - 1)) ] && [ "$s192" -le $((2 * s96 + 2)) ] || fail "the check box at 192 dpi is not twice as large ($s192)"
echo "windows_dialog: all checks passed"
