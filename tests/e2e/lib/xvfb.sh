# Sourced by the end-to-end tests: a private Xvfb, runtime directory and
# home (with the user's folder of Kvelo, $XDG_CONFIG_HOME/kvelo) for one
# test, all removed when the test ends.
#   start_xvfb WIDTHxHEIGHT [DEPTH]  -> exports DISPLAY
#   screenshot FILE.png       -> the root window as a PNG
#   bbox FILE.png             -> "W H X Y" of what is not black
# and what most tests share: finding a window, the tools a test needs, and
# the program under test and how it ends (below).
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

# window_of REGEX SECONDS [--onlyvisible]: the id of the first window whose
# name matches, waited for that long; false when none came.
window_of() {
  local id
  for _ in $(seq $(($2 * 20))); do
    id=$(xdotool search ${3:-} --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# require_tools TOOL...: fails, naming the package to install, when a tool
# the test needs is missing.
require_tools() {
  local tool package
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    case $tool in
      x86_64-w64-mingw32-g++-posix) package=g++-mingw-w64-x86-64-posix ;;
      x86_64-w64-mingw32-*) package=binutils-mingw-w64-x86-64 ;;
      wine | wineserver | winepath) package=wine64 ;;
      wrestool | icotool) package=icoutils ;;
      makensis) package=nsis ;;
      Xephyr) package=xserver-xephyr ;;
      xwininfo | xprop | xdpyinfo) package=x11-utils ;;
      convert | compare | import) package=imagemagick ;;
      iconv) package=libc-bin ;;
      *) package=$tool ;;
    esac
    fail "$tool is missing: install $package (KVELO_TEST_SETUP=1 tools/setup.sh)"
  done
}

# The program under test, started in the background.
#   start_program COMMAND...  -> $program; its stderr in $E2E_TMP/stderr
#   alive                     -> whether it still runs
#   still_running WHAT        -> fails, showing its stderr, when it has ended
#   expect_exit_zero WHAT [SECONDS] -> it ends within SECONDS (3) with 0
start_program() {
  "$@" 2>"$E2E_TMP/stderr" &
  program=$!
  E2E_PIDS+=($program)
}
alive() { kill -0 "$program" 2>/dev/null; }
still_running() { alive || { cat "$E2E_TMP/stderr" >&2; fail "$1 ended"; }; }
expect_exit_zero() {
  ends_within "$program" "${2:-3}" || fail "$1: the program is still running"
  [ "$ended_with" = 0 ] || fail "$1: exit code $ended_with"
}
# ends_within PID SECONDS: true when the process ends in that time; its exit
# code in $ended_with.
ends_within() {
  for _ in $(seq $(($2 * 20))); do
    kill -0 "$1" 2>/dev/null || { ended_with=0; wait "$1" || ended_with=$?; return 0; }
    sleep 0.05
  done
  return 1
}

# saver_lights_screen WHAT SHOT TRIES SECONDS COMMAND...: starts the saver
# and takes a screenshot every SECONDS, at most TRIES of them, until more
# than 2000 pixels are lit (and the function named in $screen_also, if one
# is, agrees); the saver must not end meanwhile. -> $program, $lit
saver_lights_screen() {
  local what=$1 shot=$2 tries=$3 seconds=$4
  shift 4
  start_program "$@"
  lit=0
  for _ in $(seq "$tries"); do
    sleep "$seconds"
    still_running "$what: the saver"
    screenshot "$shot"
    lit=$(non_black_pixels "$shot")
    [ "$lit" -gt 2000 ] && ${screen_also:-true} "$shot" && break
  done
  return 0
}
