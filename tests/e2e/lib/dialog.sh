# Sourced by the end-to-end tests of the settings dialog (after xvfb.sh):
# finding the dialog and its controls on the screen where they are drawn,
# its box and OK button, the tick, the message box, and how the program
# ended.
#   start_dialog COMMAND...   -> $program, $wx, $wy and the controls
#   check_layout, click_box, click_caption, click_ok, click_panel X Y, ticked,
#   answer_message WHAT (and lib/xvfb.sh's alive, expect_exit_zero WHAT)

# The dialog's controls are found where they are drawn, never taken from
# the layout's numbers. The bottom panel: its right edge is its shadow
# colour from the bottom up to its top row.
client_w=342 client_h=222  # 350 x 250 less the dialog frame
measure_layout() {
  screenshot "$E2E_TMP/layout.png"
  local shadow
  shadow=$(convert "$E2E_TMP/layout.png" -crop "1x${client_h}+$(( wx + client_w - 1 ))+$wy" txt:- |
    awk 'NR > 1 { print $3 }' | tac | awk '$1 != "#808080" { exit } { n++ } END { print n + 0 }')
  [ "$shadow" -gt 10 ] || fail "no panel at the bottom of the dialog"
  panel_top=$(( client_h - shadow - 1 )) panel_h=$(( shadow + 1 ))
  find_controls "$E2E_TMP/layout.png"
}

# On the panel, in its coordinates, from the dark pixels' connected parts:
# the OK button is the largest (its outline), the check box's square the
# largest square frame, and the box's caption the glyphs to the right of
# the square, level with it.
#   -> button_x/y/w/h, square_x/y/size, box_x/y/w/h (square and caption)
find_controls() {
  unset button_w square_size
  eval "$(convert "$1" -crop "${client_w}x${panel_h}+$wx+$(( wy + panel_top ))" +repage -colorspace gray \
    -threshold 40% -negate -define connected-components:verbose=true -define connected-components:area-threshold=0 \
    -connected-components 8 null: 2>/dev/null | awk '
    NR > 1 && $NF ~ /255/ { split($2, g, "[x+]"); n++; w[n] = g[1]; h[n] = g[2]; x[n] = g[3]; y[n] = g[4] }
    END {
      for (i = 1; i <= n; i++) if (w[i] * h[i] > w[b] * h[b]) b = i
      for (i = 1; i <= n; i++) if (i != b && w[i] == h[i] && w[i] >= 9 && w[i] > w[s]) s = i
      if (!b || !s) exit
      l = x[s]; t = y[s]; r = x[s] + w[s]; d = y[s] + h[s]
      for (i = 1; i <= n; i++) {
        in_button = x[i] >= x[b] && y[i] >= y[b] && x[i] + w[i] <= x[b] + w[b] && y[i] + h[i] <= y[b] + h[b]
        level = y[i] + h[i] > y[s] && y[i] < y[s] + h[s]
        if (!in_button && level && x[i] >= x[s] + w[s]) {
          if (x[i] + w[i] > r) r = x[i] + w[i]
          if (y[i] < t) t = y[i]
          if (y[i] + h[i] > d) d = y[i] + h[i]
        }
      }
      printf "button_x=%d button_y=%d button_w=%d button_h=%d ", x[b], y[b], w[b], h[b]
      printf "square_x=%d square_y=%d square_size=%d ", x[s], y[s], w[s]
      printf "box_x=%d box_y=%d box_w=%d box_h=%d\n", l, t, r - l, d - t
    }')"
  [ -n "${button_w:-}" ] && [ -n "${square_size:-}" ] || fail "no OK button or check box drawn on the panel"
}

# Dark pixels of a strip W x H at X, Y of the panel on the layout's shot.
dark_pixels() {
  convert "$E2E_TMP/layout.png" -crop "${3}x${4}+$(( wx + $1 ))+$(( wy + panel_top + $2 ))" -colorspace gray \
    -threshold 40% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The box and the button lie inside the panel, apart from each other, and
# nothing covers the button: its outline is whole on all four sides.
check_layout() {
  local what side
  for side in "0 0 $button_w 1" "0 $(( button_h - 1 )) $button_w 1" "0 0 1 $button_h" "$(( button_w - 1 )) 0 1 $button_h"; do
    set -- $side
    [ "$(dark_pixels $(( button_x + $1 )) $(( button_y + $2 )) "$3" "$4")" -ge $(( $3 + $4 - 3 )) ] ||
      fail "the OK button's outline is not whole (${button_w}x$button_h at $button_x,$button_y): something covers it"
  done
  for what in "button $button_x $button_y $button_w $button_h" "box $box_x $box_y $box_w $box_h"; do
    set -- $what
    [ "$2" -ge 0 ] && [ "$3" -ge 0 ] && [ $(( $2 + $4 )) -le "$client_w" ] && [ $(( $3 + $5 )) -le "$panel_h" ] ||
      fail "the $1 ($4x$5 at $2,$3) is not inside the panel (${client_w}x$panel_h)"
  done
  [ $(( box_x + box_w )) -le "$button_x" ] || [ $(( button_x + button_w )) -le "$box_x" ] ||
    [ $(( box_y + box_h )) -le "$button_y" ] || [ $(( button_y + button_h )) -le "$box_y" ] ||
    fail "the check box (${box_w}x$box_h at $box_x,$box_y) overlaps the OK button (${button_w}x$button_h at $button_x,$button_y)"
}

answer_message() {
  message=$(window_of "^Kvelo$" 2 --onlyvisible) || fail "$1: no message box"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$message")"
  xdotool mousemove $(( X + WIDTH / 2 )) $(( Y + 10 )) key Return
  sleep 0.4
  [ -z "$(xdotool search --onlyvisible --name "^Kvelo$" 2>/dev/null)" ] || fail "$1: Enter did not close the message box"
}

start_dialog() {
  start_program "$@"
  window=$(window_of "^Nastaven" 5 --onlyvisible) || fail "no settings dialog"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  wx=$X wy=$Y
  [ "$WIDTH"x"$HEIGHT" = "${client_w}x${client_h}" ] || fail "dialog is ${WIDTH}x${HEIGHT}"
  sleep 0.3
  measure_layout
}

click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.2; }
# Clicks at X, Y of the panel.
click_panel() { click_at $(( wx + $1 )) $(( wy + panel_top + $2 )); }
click_box() { click_panel $(( square_x + square_size / 2 )) $(( square_y + square_size / 2 )); }
click_caption() { click_panel $(( (square_x + square_size + box_x + box_w) / 2 )) $(( square_y + square_size / 2 )); }
click_ok() { click_panel $(( button_x + button_w / 2 )) $(( button_y + button_h / 2 )); }

# Dark pixels inside the check box's square, within its frame: the tick.
tick_pixels() {
  local inside=$(( square_size - 4 ))
  screenshot "$E2E_TMP/tick.png"
  convert "$E2E_TMP/tick.png" -crop "${inside}x${inside}+$(( wx + square_x + 2 ))+$(( wy + panel_top + square_y + 2 ))" \
    -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}
ticked() { [ "$(tick_pixels)" -gt 4 ]; }
