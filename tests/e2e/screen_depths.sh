#!/usr/bin/env bash
# The saver and the settings dialog on screens of every depth Xvfb offers a
# colour screen at. At 24 bits the window surface is the framebuffer's own
# layout; at 15 and 16 the saver draws into a framebuffer of its own and
# SDL converts what changed; at 30 (SDL has no surface) and at 8 (colour
# indices, a colour cube in the screen's colormap) the saver converts it
# itself. Each draws its verse and its pictures in colour, never all black,
# and the dialog's grey as near as the screen has it.
set -euo pipefail
kvelo=$1
build=$2
source "$(dirname "$0")/lib/xvfb.sh"

# Pixels of a PNG that are neither black nor grey: where colour shows.
coloured_pixels() {
  convert "$1" -colorspace HSL -channel G -separate +channel -threshold 25% -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Whether the saver's screen shows colour. -> $coloured
shows_colour() {
  coloured=$(coloured_pixels "$1")
  [ "$coloured" -gt 500 ]
}

for depth in 8 15 16 24 30; do
  start_xvfb 800x600 "$depth"
  # The first verse, then its picture sliding in from the left.
  coloured=0
  screen_also=shows_colour saver_lights_screen "depth $depth" "$E2E_TMP/saver-$depth.png" 40 0.25 "$kvelo" /s
  [ "$lit" -gt 2000 ] || fail "depth $depth: the saver's screen stays black ($lit lit pixels)"
  [ "$coloured" -gt 500 ] || fail "depth $depth: no colour on the saver's screen ($coloured coloured pixels)"
  kill "$program"
  wait "$program" 2>/dev/null || true

  start_program "$kvelo"
  window=$(window_of "^Nastaven" 5 --onlyvisible) || { cat "$E2E_TMP/stderr" >&2; fail "depth $depth: no settings dialog"; }
  sleep 0.5
  import -window "$window" "$E2E_TMP/dialog-$depth.png"
  dialog_lit=$(non_black_pixels "$E2E_TMP/dialog-$depth.png")
  dialog_all=$(convert "$E2E_TMP/dialog-$depth.png" -format '%[fx:w*h]' info:)
  [ "$dialog_lit" -gt $((dialog_all / 2)) ] || fail "depth $depth: the dialog is black ($dialog_lit of $dialog_all pixels lit)"
  # The panel's grey (192, 192, 192), as near as the screen has it.
  grey=$(convert "$E2E_TMP/dialog-$depth.png" -crop 1x1+300+170 -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]' info:)
  for channel in $grey; do
    [ $((channel - 192)) -le 16 ] && [ $((192 - channel)) -le 16 ] || fail "depth $depth: the dialog's grey is ($grey)"
  done
  kill "$program"
  wait "$program" 2>/dev/null || true
  echo "ok: depth $depth: the saver $lit lit and $coloured coloured pixels, the dialog $dialog_lit of $dialog_all lit, its grey ($grey)"
done

# Depth 8 with every free cell of the colormap taken by another program:
# the saver draws with the few colours there are (a cube of two levels).
start_xvfb 800x600 8
"$build/tests/full_colormap" >"$E2E_TMP/full" &
E2E_PIDS+=($!)
for _ in $(seq 100); do [ -s "$E2E_TMP/full" ] && break; sleep 0.05; done
[ -s "$E2E_TMP/full" ] || fail "the colormap was not filled"
saver_lights_screen "a full colormap" "$E2E_TMP/saver-full.png" 40 0.25 "$kvelo" /s
[ "$lit" -gt 2000 ] || fail "a full colormap: the saver's screen stays black ($lit lit pixels)"
echo "ok: depth 8, the colormap full ($(cut -d' ' -f2 "$E2E_TMP/full") cells taken): the saver $lit lit pixels"
