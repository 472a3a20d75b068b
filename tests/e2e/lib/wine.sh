# Sourced by the Windows end-to-end tests after xvfb.sh: the cross build in
# build-win beside the test's build directory, and a wine prefix kept in the
# build directory between runs (its first start takes up to a minute).
#   cross_build BUILD_DIR [TARGET...]  -> $win_build, built, and $scr, the saver in it
#   use_wine_prefix DIR                -> exports WINEPREFIX; the server ends with the test
#   focus WINDOW                       -> it has the keyboard
#   start_windowed [--onlyvisible] REGEX WHAT COMMAND... -> $started, $window
#   $shots                             -> where the screenshots go (KVELO_E2E_SHOTS=DIR keeps them)

shots=${KVELO_E2E_SHOTS:-$E2E_TMP}
mkdir -p "$shots"

cross_build() {
  local repo
  repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
  win_build="$1/../build-win"
  scr="$win_build/kvelo.scr"
  shift
  cmake -S "$repo" -B "$win_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" >"$E2E_TMP/cmake.log" 2>&1 ||
    fail "configuring the cross build: $(tail -20 "$E2E_TMP/cmake.log")"
  cmake --build "$win_build" >"$E2E_TMP/build.log" 2>&1 || fail "the cross build: $(tail -40 "$E2E_TMP/build.log")"
  for target in "$@"; do
    cmake --build "$win_build" --target "$target" >"$E2E_TMP/build.log" 2>&1 ||
      fail "building $target: $(tail -40 "$E2E_TMP/build.log")"
  done
}

# The prefix is kept between runs, so what Kvelo keeps in it (the user's
# verse file in %APPDATA%\Kvelo, the machine's in %ProgramData%\Kvelo) is
# removed before and after each test: no test sees another's files.
forget_kvelo_in_prefix() {
  rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Kvelo "$WINEPREFIX"/drive_c/users/*/AppData/Local/Kvelo \
    "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/Kvelo "$WINEPREFIX/drive_c/ProgramData/Kvelo"
}

use_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all
  trap 'wineserver -k 2>/dev/null || true; forget_kvelo_in_prefix; cleanup_e2e' EXIT
  # A server left from an earlier run belongs to another X display, whose
  # screen size it would keep.
  wineserver -k 2>/dev/null || true
  wineserver -w
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    # No Mono or Gecko.
    WINEDLLOVERRIDES="mscoree=;mshtml=" DISPLAY= wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
    wineserver -w
  fi
  forget_kvelo_in_prefix
}

# Without a window manager nobody gives a new window the keyboard.
focus() { xdotool windowfocus "$1"; sleep 0.3; }

# start_windowed [--onlyvisible] REGEX WHAT COMMAND...: runs the command
# and waits up to 30 s for its window, whose name matches REGEX.
#   -> $started (its pid), $window
start_windowed() {
  local visible=
  [ "$1" = --onlyvisible ] && { visible=$1; shift; }
  local regex=$1 what=$2
  shift 2
  "$@" &
  started=$!
  E2E_PIDS+=("$started")
  window=$(window_of "$regex" 30 $visible) || fail "$what showed no window"
}
