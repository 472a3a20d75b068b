#!/usr/bin/env bash
# A window id for the hack that is not a number, is 0, or names no window
# (from -window-id, --window-id or XSCREENSAVER_WINDOW) ends the program
# within a second with exit 2 and one line on stderr: no full-screen saver,
# no settings dialog, no Xlib error dump. A display that cannot be opened is
# named in the message (exit 1, as for no display at all).
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 640x480

# run_kvelo ENV_VALUE ARGS...: ENV_VALUE "-" leaves XSCREENSAVER_WINDOW unset.
run_kvelo() {
  local env_value=$1 start
  shift
  start=$(date +%s%N)
  set +e
  if [ "$env_value" = - ]; then
    timeout 5 "$kvelo" "$@" >/dev/null 2>"$E2E_TMP/stderr"
  else
    XSCREENSAVER_WINDOW=$env_value timeout 5 "$kvelo" "$@" >/dev/null 2>"$E2E_TMP/stderr"
  fi
  code=$?
  set -e
  elapsed=$((($(date +%s%N) - start) / 1000000))
}
expect_refused() {
  local what=$1 want_code=$2 says=$3
  [ "$code" != 124 ] || fail "$what: still running after 5 s (a saver or dialog opened)"
  [ "$code" = "$want_code" ] || fail "$what: exit code $code, expected $want_code ($(cat "$E2E_TMP/stderr"))"
  [ "$elapsed" -le 1000 ] || fail "$what: took $elapsed ms"
  [ "$(wc -l <"$E2E_TMP/stderr")" = 1 ] || fail "$what: stderr is not one line: $(head -c 500 "$E2E_TMP/stderr")"
  grep -q "^kvelo: .*$says" "$E2E_TMP/stderr" || fail "$what: stderr does not say '$says': $(cat "$E2E_TMP/stderr")"
  [ -z "$(xdotool search --name Kvelo 2>/dev/null)" ] || fail "$what: a Kvelo window is open"
  echo "ok: $what: $(cat "$E2E_TMP/stderr")"
}

# An id that no window has: the last of the 63rd client's range.
missing=0x7ffffff
for value in garbage 0 "" 0x "-1" " 0x400001" "$missing"; do
  case "$value" in
    "$missing") says="names no window on display $DISPLAY" ;;
    *) says="is not a window id" ;;
  esac
  for option in -window-id --window-id; do
    run_kvelo - "$option" "$value"
    expect_refused "$option '$value'" 2 "$says"
  done
  run_kvelo "$value"
  expect_refused "XSCREENSAVER_WINDOW='$value'" 2 "$says"
  run_kvelo "$value" /s
  expect_refused "XSCREENSAVER_WINDOW='$value' with /s" 2 "$says"
done
run_kvelo - -window-id
expect_refused "-window-id without an id" 2 "needs a window id"

# A display that cannot be opened, in every mode.
for args in "/s" "" "-root" "-window-id 0x400001"; do
  # shellcheck disable=SC2086
  DISPLAY=:999 run_kvelo - $args
  expect_refused "DISPLAY=:999 kvelo $args" 1 "cannot open display :999"
done
