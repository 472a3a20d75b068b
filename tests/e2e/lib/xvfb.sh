# Sourced by the end-to-end tests: a private Xvfb, runtime directory and
# home (with the user's folder of Kvelo, $XDG_CONFIG_HOME/kvelo) for one
# test, all removed when the test ends.
#   start_xvfb WIDTHxHEIGHT [DEPTH]  -> exports DISPLAY
#   screenshot FILE.png       -> the root window as a PNG
#   bbox FILE.png             -> "W H X Y" of what is not black
set -u
. "$(dirname "${BASH_SOURCE[0]}")/private_home.sh"
E2E_TMP=$(mktemp -d /tmp/kvelo-e2e.XXXXXX)
use_private_home "$E2E_TMP"
E2E_PIDS=()

cleanup_e2e() {
  for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  # What SIGTERM does not end in two seconds (a saver that hangs) is killed.
  for _ in $(seq 40); do
    local left=0
    for p in "${E2E_PIDS[@]}"; do kill -0 "$p" 2>/dev/null && left=1; done
    [ "$left" = 0 ] && break
    sleep 0.05
  done
  for p in "${E2E_PIDS[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  keep_screens
  rm -rf "$E2E_TMP"
}
trap cleanup_e2e EXIT
# KVELO_E2E_KEEP=DIR keeps the screenshots there.
keep_screens() { [ -n "${KVELO_E2E_KEEP:-}" ] && mkdir -p "$KVELO_E2E_KEEP" && cp "$E2E_TMP"/*.png "$KVELO_E2E_KEEP"/ 2>/dev/null; return 0; }

start_xvfb() {
  local size=$1 depth=${2:-24} n
  for _ in $(seq 20); do
    n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${size}x${depth}" -noreset -nolisten tcp >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    export DISPLAY=":$n"
    for _ in $(seq 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.05
    done
  done
  echo "could not start Xvfb" >&2
  return 1
}

screenshot() { import -window root "$1"; }

# bbox FILE: "W H X Y" of what is not black in a PNG.
bbox() { convert "$1" -fuzz 3% -trim -format '%w %h %X %Y' info: | tr -d '+'; }

# Count of pixels that are not black in a PNG.
non_black_pixels() {
  convert "$1" -colorspace gray -threshold 1% -format '%[fx:int(mean*w*h+0.5)]' info:
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# The first visible window whose name matches REGEX, waited for up to
# TENTHS tenths of a second; prints its id, or nothing.
wait_for_window() {
  local regex=$1 tenths=${2:-50} id
  for _ in $(seq $((tenths * 2))); do
    id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
}
