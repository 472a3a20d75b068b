#!/usr/bin/env bash
# The settings dialog on a real X server: started without an argument it
# shows the about text and the box; the box and OK (by mouse or keyboard)
# switch the user's verse file and end the program with 0, a replaced
# kveloscr.dt0 kept as kveloscr.bak; with no file anywhere a ticked box
# brings up the message and the dialog stays.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 1024x768

# The dialog is laid out at 120 pixels per inch and scaled to what the
# program takes as the screen's resolution, which we read back from the
# height of its bottom panel (80 at 120 per inch): the panel's right edge
# is its shadow colour from the bottom up to its top row.
client_w=342 client_h=222  # 350 x 250 less the dialog frame
scaled() { echo $(( ($1 * ppi * 2 + 120) / 240 )); }
measure_layout() {
  screenshot "$E2E_TMP/layout.png"
  local shadow
  shadow=$(convert "$E2E_TMP/layout.png" -crop "1x${client_h}+$(( wx + client_w - 1 ))+$wy" txt:- |
    awk 'NR > 1 { print $3 }' | tac | awk '$1 != "#808080" { exit } { n++ } END { print n + 0 }')
  [ "$shadow" -gt 10 ] || fail "no panel at the bottom of the dialog"
  ppi=$(( ( (shadow + 1) * 3 + 1) / 2 ))
  panel_top=$(( client_h - shadow - 1 ))
  box_x=$(scaled 20) box_y=$(scaled 10) box_h=$(( $(scaled 31) - $(scaled 10) ))
  button_x=$(scaled 210) button_w=$(( $(scaled 291) - $(scaled 210) ))
  button_y=$(scaled 40) button_h=$(( $(scaled 71) - $(scaled 40) ))
}

# A copy of the program in a directory of its own, holding the named files;
# and the user's folder, empty.
user="$XDG_CONFIG_HOME/kvelo"
prepare() {
  dir="$E2E_TMP/$1"
  mkdir -p "$dir"
  cp "$kvelo" "$dir/kvelo"
  shift
  for f in "$@"; do echo "1.1.2001 /Verse of $f /Ref 1,1" >"$dir/$f"; done
  rm -rf "$user"
}
# Files of the user's own.
prepare_user() {
  mkdir -p "$user"
  for f in "$@"; do echo "1.1.2001 /Users verse of $f /Ref 1,1" >"$user/$f"; done
}
answer_message() {
  message=$(wait_for_window "^Kvelo$" 20)
  [ -n "$message" ] || fail "$1: no message box"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$message")"
  xdotool mousemove $(( X + WIDTH / 2 )) $(( Y + 10 )) key Return
  sleep 0.4
  [ -z "$(xdotool search --onlyvisible --name "^Kvelo$" 2>/dev/null)" ] || fail "$1: Enter did not close the message box"
}

start_dialog() {
  "$dir/kvelo" 2>"$E2E_TMP/stderr" &
  program=$!
  E2E_PIDS+=($program)
  window=$(wait_for_window "^Nastaven" 50)
  [ -n "$window" ] || fail "no settings dialog"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  wx=$X wy=$Y
  [ "$WIDTH"x"$HEIGHT" = "${client_w}x${client_h}" ] || fail "dialog is ${WIDTH}x${HEIGHT}"
  sleep 0.3
  measure_layout
}

alive() { kill -0 "$program" 2>/dev/null; }

expect_exit_zero() {
  for _ in $(seq 60); do alive || break; sleep 0.05; done
  alive && fail "$1: the program is still running"
  wait "$program" && code=0 || code=$?
  [ "$code" = 0 ] || fail "$1: exit code $code"
}

click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.2; }
click_box() { click_at $(( wx + box_x + 6 )) $(( wy + panel_top + box_y + box_h / 2 )); }
click_ok() { click_at $(( wx + button_x + button_w / 2 )) $(( wy + panel_top + button_y + button_h / 2 )); }

# Black pixels in the middle of the check box's square: the tick.
tick_pixels() {
  local x=$(( wx + box_x + 4 )) y=$(( wy + panel_top + box_y + (box_h - 13) / 2 + 4 ))
  screenshot "$E2E_TMP/tick.png"
  convert "$E2E_TMP/tick.png" -crop "5x5+$x+$y" -colorspace gray -threshold 50% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
ticked() { [ "$(tick_pixels)" -gt 4 ]; }

# Pixels of the about text (grey glyphs on white) above the panel.
about_text_pixels() {
  convert "$1" -crop "$(( client_w - 8 ))x$(( panel_top - 8 ))+$(( wx + 4 ))+$(( wy + 4 ))" \
    -fill black -opaque 'rgb(128,128,128)' -colorspace gray -threshold 60% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Only "kveloscr.dt0" beside the program: the box is unticked; tick it, OK,
# and the user has a copy to read while the file beside the program stays.
prepare off kveloscr.dt0
start_dialog
screenshot "$E2E_TMP/dialog.png"
text=$(about_text_pixels "$E2E_TMP/dialog.png")
[ "$text" -gt 300 ] || fail "no about text ($text pixels)"
ticked && fail "box ticked without kveloscr.dat"
click_box
ticked || fail "a click did not tick the box"
click_ok
expect_exit_zero "tick and OK"
grep -q "Verse of kveloscr.dt0" "$user/kveloscr.dat" || fail "the user has no copy of kveloscr.dt0 to read"
[ ! -e "$dir/kveloscr.dat" ] && grep -q "Verse of kveloscr.dt0" "$dir/kveloscr.dt0" || fail "the files beside the program changed"
echo "ok: at $ppi pixels per inch the about text shows ($text pixels); tick and OK copy kveloscr.dt0 for the user and end with 0"

# Both of the user's files, by keyboard: the box is ticked; Tab, Space
# unticks it, Tab, Enter presses OK; "kveloscr.dat" becomes "kveloscr.dt0",
# the old "kveloscr.dt0" is kept as "kveloscr.bak", and the message says so.
prepare both
prepare_user kveloscr.dat kveloscr.dt0
start_dialog
xdotool mousemove $(( wx + 20 )) $(( wy + 20 ))
screenshot "$E2E_TMP/dialog_ticked.png"
ticked || fail "box unticked with the user's kveloscr.dat present"
for key in Tab space Tab Return; do xdotool key "$key"; sleep 0.15; done
answer_message "keyboard untick"
expect_exit_zero "keyboard untick and OK"
[ ! -e "$user/kveloscr.dat" ] && grep -q "Users verse of kveloscr.dat" "$user/kveloscr.dt0" ||
  fail "kveloscr.dat did not become kveloscr.dt0: $(ls "$user")"
grep -q "Users verse of kveloscr.dt0" "$user/kveloscr.bak" || fail "the old kveloscr.dt0 is lost: $(ls "$user")"
echo "ok: Tab, Space, Tab, Enter untick: kveloscr.dat becomes kveloscr.dt0, the old one kveloscr.bak, with a message"

# The two as hard links to one file: unticking switches it off for real.
prepare linked
prepare_user kveloscr.dat
ln "$user/kveloscr.dat" "$user/kveloscr.dt0"
start_dialog
ticked || fail "box unticked with the user's kveloscr.dat present (linked)"
click_box
click_ok
expect_exit_zero "untick of hard links"
[ ! -e "$user/kveloscr.dat" ] && grep -q "Users verse of kveloscr.dat" "$user/kveloscr.dt0" ||
  fail "hard links: not switched off: $(ls -li "$user")"
echo "ok: kveloscr.dat and kveloscr.dt0 as hard links: unticking leaves kveloscr.dt0 alone with the content"

# Neither file: ticked and OK gives the message; the dialog stays, unticked.
prepare neither
start_dialog
click_box
click_ok
alive || fail "the dialog ended with the message"
answer_message "neither file"
[ -z "$(xdotool search --onlyvisible --name "^Kvelo$" 2>/dev/null)" ] || fail "Enter did not close the message box"
alive || fail "the dialog ended with the message box"
ticked && fail "the box is still ticked after the message"
click_ok
expect_exit_zero "OK after the message"
[ -z "$(ls -A "$dir" | grep -v '^kvelo$')" ] || fail "files appeared: $(ls "$dir")"
[ ! -e "$user" ] || fail "files appeared for the user: $(ls "$user")"
echo "ok: neither file: the message, the dialog stays open and unticked, OK then ends with 0"
