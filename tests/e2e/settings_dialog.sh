#!/usr/bin/env bash
# The settings dialog on a real X server: started without an argument it
# shows the about text, and the box and OK apart inside its panel, each
# answering clicks where it is drawn; the box and OK (by mouse or keyboard)
# switch the user's verse file and end the program with 0, a replaced
# kveloscr.dt0 kept as kveloscr.bak; with no file anywhere a ticked box
# brings up the message and the dialog stays.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/dialog.sh"
start_xvfb 1024x768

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
# Pixels of the about text (grey glyphs on white) above the panel.
about_text_pixels() {
  convert "$1" -crop "$(( client_w - 8 ))x$(( panel_top - 8 ))+$(( wx + 4 ))+$(( wy + 4 ))" \
    -fill black -opaque 'rgb(128,128,128)' -colorspace gray -threshold 60% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Only "kveloscr.dt0" beside the program: the box is unticked; tick it, OK,
# and the user has a copy to read while the file beside the program stays.
prepare off kveloscr.dt0
start_dialog "$dir/kvelo"
check_layout
screenshot "$E2E_TMP/dialog.png"
text=$(about_text_pixels "$E2E_TMP/dialog.png")
[ "$text" -gt 300 ] || fail "no about text ($text pixels)"
ticked && fail "box ticked without kveloscr.dat"
click_box
ticked || fail "a click did not tick the box"
click_caption
ticked && fail "a click on the box's caption did not untick it"
click_caption
ticked || fail "a click on the box's caption did not tick it"
# On the bare panel beside the button, a click does nothing.
click_panel $(( button_x - 4 )) $(( button_y + button_h / 2 ))
alive || fail "a click beside the OK button ended the dialog"
ticked || fail "a click beside the OK button changed the box"
click_ok
expect_exit_zero "tick and OK"
grep -q "Verse of kveloscr.dt0" "$user/kveloscr.dat" || fail "the user has no copy of kveloscr.dt0 to read"
[ ! -e "$dir/kveloscr.dat" ] && grep -q "Verse of kveloscr.dt0" "$dir/kveloscr.dt0" || fail "the files beside the program changed"
echo "ok: the box (${box_w}x$box_h) and OK (${button_w}x$button_h) lie apart inside the panel and answer clicks where they are drawn; the about text shows ($text pixels); tick and OK copy kveloscr.dt0 for the user and end with 0"

# Both of the user's files, by keyboard: the box is ticked; Tab, Space
# unticks it, Tab, Enter presses OK; "kveloscr.dat" becomes "kveloscr.dt0",
# the old "kveloscr.dt0" is kept as "kveloscr.bak", and the message says so.
prepare both
prepare_user kveloscr.dat kveloscr.dt0
start_dialog "$dir/kvelo"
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
start_dialog "$dir/kvelo"
ticked || fail "box unticked with the user's kveloscr.dat present (linked)"
click_box
click_ok
expect_exit_zero "untick of hard links"
[ ! -e "$user/kveloscr.dat" ] && grep -q "Users verse of kveloscr.dat" "$user/kveloscr.dt0" ||
  fail "hard links: not switched off: $(ls -li "$user")"
echo "ok: kveloscr.dat and kveloscr.dt0 as hard links: unticking leaves kveloscr.dt0 alone with the content"

# Neither file: ticked and OK gives the message; the dialog stays, unticked.
prepare neither
start_dialog "$dir/kvelo"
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
