#!/usr/bin/env bash
# kvelo.scr under wine with a verse file saved as Notepad saves it, UTF-8
# with the byte-order mark and CR LF, in the user's %APPDATA%\Kvelo: its
# screen in the first pass's wait is that of the same verse from a
# Windows-1250 file, Czech letters and all; and a letter Windows-1250 lacks
# shows as "?", as the Windows text path shows it.
#   bash windows_utf8_verse.sh PATH_TO_kvelo BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "$2" && pwd)
source "$here/lib/xvfb.sh"
source "$here/lib/wine.sh"

require_tools x86_64-w64-mingw32-g++-posix wine wineserver winepath xdotool convert compare iconv
cross_build "$build_dir"
use_wine_prefix "$build_dir/wineprefix"
start_xvfb 1024x768

appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")
[ -n "$appdata" ] && mkdir -p "$appdata/Kvelo" || fail "no %APPDATA% in the wine prefix"
verse_file="$appdata/Kvelo/kveloscr.dat"
trap 'rm -f "$verse_file"; wineserver -k 2>/dev/null || true; cleanup_e2e' EXIT
day=$(date +%-d.%-m.%Y)
text="$day
/Slovo se stalo tělem a přebývalo mezi námi, plné milosti a pravdy. /Jan 1:14"

# The screen 21 s into the saver (in the first pass's wait, 12.5 s to 32.5 s
# of saver time with seed 1), the saver then ended.
screen_with() {
  local shot=$1
  start_windowed "Kvelo - " "/s" env KVELO_SEED=1 wine "$scr" /s
  local saver=$started
  sleep 21
  kill -0 "$saver" 2>/dev/null || fail "the saver ended before its wait"
  screenshot "$shot"
  xdotool key shift
  for _ in $(seq 100); do kill -0 "$saver" 2>/dev/null || break; sleep 0.1; done
  kill "$saver" 2>/dev/null || true
  wineserver -w
}
same_screens() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

{ printf '\xef\xbb\xbf'; printf '%s\n' "$text" | sed 's/$/\r/'; } >"$verse_file"
head -c 3 "$verse_file" | od -An -tx1 | grep -q 'ef bb bf' && grep -q $'\r$' "$verse_file" || fail "the file is not as Notepad saves it"
screen_with "$E2E_TMP/utf8.png"
printf '%s\n' "$text" | iconv -f UTF-8 -t CP1250 | sed 's/$/\r/' >"$verse_file"
screen_with "$E2E_TMP/cp1250.png"
differ=$(same_screens "$E2E_TMP/utf8.png" "$E2E_TMP/cp1250.png")
[ "$differ" = 0 ] || fail "the UTF-8 file's screen differs from the Windows-1250 file's in $differ pixels"
[ "$(non_black_pixels "$E2E_TMP/utf8.png")" -gt 2000 ] || fail "no verse on the screen"
echo "ok: kvelo.scr shows the UTF-8 file with the mark as the Windows-1250 file"

# A Greek letter is "?" on the Windows text path.
printf '\xef\xbb\xbf%s\r\n/Na počátku bylo Slovo, λόγος. /Jan 1:1\r\n' "$day" >"$verse_file"
screen_with "$E2E_TMP/greek.png"
printf '%s\r\n/Na po\xe8\xe1tku bylo Slovo, ?????. /Jan 1:1\r\n' "$day" >"$verse_file"
screen_with "$E2E_TMP/question.png"
differ=$(same_screens "$E2E_TMP/greek.png" "$E2E_TMP/question.png")
[ "$differ" = 0 ] || fail "the Greek letters do not show as \"?\": $differ pixels differ"
echo "ok: letters Windows-1250 lacks show as \"?\" on Windows"
