# Sourced by the end-to-end tests of the settings dialog (after xvfb.sh):
# finding the dialog and its layout on the screen, its box and OK button,
# the tick, the message box, and how the program ended.
#   start_dialog COMMAND...   -> $program, $wx, $wy and the layout
#   click_box, click_ok, ticked, answer_message WHAT, expect_exit_zero WHAT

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
  "$@" 2>"$E2E_TMP/stderr" &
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

