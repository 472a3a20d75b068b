#!/usr/bin/env bash
# kvelo.scr, the Windows build, under wine and Xvfb: cross-built here, its
# resources read back from the file, then started as Windows starts a screen
# saver: "/s" (the saver, a second start, ending on input), "/p HWND" (the
# preview, in a window of another process) and "/c:0" (the settings dialog).
#   bash windows_scr.sh PATH_TO_kvelo BUILD_DIR
# KVELO_E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "$2" && pwd)
source "$here/lib/xvfb.sh"
source "$here/lib/wine.sh"

require_tools x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres x86_64-w64-mingw32-objdump wine wineserver \
  wrestool icotool xdotool xwininfo convert

cross_build "$build_dir"
host_exe="$win_build/preview_host.exe"

# --- The file as Windows reads it -----------------------------------------
x86_64-w64-mingw32-objdump -f "$scr" | grep -q "file format pei-x86-64" || fail "kvelo.scr is not a 64-bit PE file"
dlls=$(x86_64-w64-mingw32-objdump -p "$scr" | awk '/DLL Name/ {print tolower($3)}')
for dll in $dlls; do
  case "$dll" in
    kernel32.dll | user32.dll | gdi32.dll | shell32.dll | msvcrt.dll | advapi32.dll) ;;
    *) fail "kvelo.scr needs $dll beside it (the run time must be linked in)" ;;
  esac
done

hex() { od -An -tx1 -v | tr -d ' \n'; }
# String 1 is the second entry of string block 1 (strings 0 .. 15): a length, then UTF-16.
strings_hex=$(wrestool -x --raw -t 6 -n 1 "$scr" | hex)
want_hex="0000""0900"$(printf 'Kvelo 1.7' | iconv -f ASCII -t UTF-16LE | hex)
[[ $strings_hex == "$want_hex"* ]] || fail "string 1 is not \"Kvelo 1.7\": $strings_hex"

version=$(wrestool -x --raw -t 16 "$scr" | tr -d '\000')
version_hex=$(wrestool -x --raw -t 16 "$scr" | hex)
for pair in "040504E2" "FileDescriptionSCRNSAVER: Kvelo 1.7" "InternalNameKVELO" "OriginalFilenamekvelo.scr" \
  "CompanyNameKvelo developers" "LegalCopyright"; do
  grep -aqF "$pair" <<<"$version" || fail "the version resource lacks \"$pair\""
done
[[ $version_hex == *"0504e204"* ]] || fail "the version resource's translation is not Czech, Windows-1250"
# The copyright sign must arrive as U+00A9, not as the bytes of UTF-8.
[[ $version_hex == *"$(printf '© 2026 Kvelo developers' | iconv -f UTF-8 -t UTF-16LE | hex)"* ]] ||
  fail "the version resource's LegalCopyright is not \"© 2026 Kvelo developers\""

wrestool -x -t 14 -n MAINICON -o "$E2E_TMP/mainicon.ico" "$scr" || fail "no icon MAINICON"
for image in "32 --height=32 --bit-depth=4 --palette-size=16" "16 --height=16 --bit-depth=32" "24 --height=24 --bit-depth=32"; do
  icotool -l "$E2E_TMP/mainicon.ico" | grep -q -- "--width=$image" ||
    fail "MAINICON has no image --width=$image: $(icotool -l "$E2E_TMP/mainicon.ico")"
done
wrestool -x --raw -t 24 -n 1 "$scr" | grep -q "PerMonitorV2" || fail "the manifest does not declare per-monitor DPI awareness"

# --- Wine -----------------------------------------------------------------
use_wine_prefix "$build_dir/wineprefix"
start_xvfb 1024x768


# --- Saver mode -----------------------------------------------------------
start_windowed "Kvelo - " "/s" wine "$scr" /s
saver=$started id=$window
geometry=$(xwininfo -id "$id" | awk '/-geometry/ {print $2}')
[ "$geometry" = "1024x768+0+0" ] || fail "the saver window does not cover the screen: $geometry"
sleep 4
screenshot "$shots/windows_scr-saver.png"
lit=$(non_black_pixels "$shots/windows_scr-saver.png")
[ "$lit" -gt 2000 ] || fail "4 s into the saver only $lit pixels are not black: no verse"
# The block is centred on the first cycle: the verse is in the middle band.
convert "$shots/windows_scr-saver.png" -crop 1024x300+0+234 +repage "$E2E_TMP/band.png"
[ "$(non_black_pixels "$E2E_TMP/band.png")" -gt 1000 ] || fail "no verse in the middle of the screen"

started=$(date +%s%N)
timeout 20 wine "$scr" /s || fail "a second start while the saver runs exited with $?"
[ $(( ($(date +%s%N) - started) / 1000000 )) -lt 5000 ] || fail "a second start did not end at once"
kill -0 "$saver" 2>/dev/null || fail "a second start ended the running saver"

focus "$id"
xdotool mousemove_relative -- 3 0
sleep 1.5
kill -0 "$saver" 2>/dev/null || fail "a 3-pixel mouse move (or the cursor jiggle) ended the saver"
xdotool key shift
# Wine waits up to 2 s for a window manager to withdraw the hidden window.
ends_within "$saver" 8 || fail "a key (Shift alone) did not end the saver"
[ "$ended_with" = 0 ] || fail "the saver ended on a key with exit code $ended_with"

# saver_focused SWITCH WHAT: the saver, its window with the keyboard. -> $saver
saver_focused() {
  start_windowed "Kvelo - " "$2" wine "$scr" "$1"
  saver=$started
  sleep 1
  focus "$window"
}
saver_focused /S "/S"
xdotool mousemove_relative -- 0 40
ends_within "$saver" 8 || fail "a 40-pixel mouse move did not end the saver"
[ "$ended_with" = 0 ] || fail "the saver ended on a mouse move with exit code $ended_with"

# Every other button of the mouse: the right one, the wheel both ways (4,
# 5) and sideways (6, 7), back and forward (8, 9), as wine gets them from X.
for button in 3 4 5 6 7 8 9; do
  saver_focused /s "/s (button $button)"
  xdotool click $button
  ends_within "$saver" 8 || fail "mouse button $button did not end the saver"
  [ "$ended_with" = 0 ] || fail "the saver ended on button $button with exit code $ended_with"
done
echo "ok: buttons 3 to 9 (wheel, side buttons) end the saver"

# --- The preview in the Control Panel's little monitor -----------------------
timeout 10 wine "$scr" /p 12345 || fail "/p with a window that does not exist exited with $?"

# The host window lives 10 s and its process 3 s more.
wine "$host_exe" 10 >"$E2E_TMP/host.out" &
host=$!
E2E_PIDS+=("$host")
for _ in $(seq 100); do [ -s "$E2E_TMP/host.out" ] && break; sleep 0.1; done
hwnd=$(head -1 "$E2E_TMP/host.out" | tr -d '\r')
[ -n "$hwnd" ] || fail "the preview host window did not start"
wine "$scr" /p "$hwnd" &
preview=$!
E2E_PIDS+=("$preview")
sleep 4
# Input belongs to the Control Panel: a click, the wheel and a key must not end it.
xdotool mousemove 100 100 click 1 click 4 click 5 click 8 key space
sleep 1
screenshot "$shots/windows_scr-preview.png"
convert "$shots/windows_scr-preview.png" -crop 320x240+0+0 +repage "$E2E_TMP/preview.png"
kill -0 "$preview" 2>/dev/null || fail "the preview ended before its window went away"
# The white host window is covered by the saver's black, with the verse on it.
white=$(convert "$E2E_TMP/preview.png" -colorspace gray -threshold 99% -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$white" -lt 2000 ] || fail "the preview did not cover its window ($white white pixels)"
[ "$(non_black_pixels "$E2E_TMP/preview.png")" -gt 100 ] || fail "the preview shows nothing but black"
ends_within "$preview" 12 || fail "the preview did not end when its window went away"
[ "$ended_with" = 0 ] || fail "the preview ended with exit code $ended_with"
kill -0 "$host" 2>/dev/null || fail "the preview outlived its window until the host process ended"
wait "$host" || true

# --- Settings mode ----------------------------------------------------------
start_windowed "Nastaven" "/c:0" wine "$scr" /c:0
settings=$started id=$window
sleep 1.5
screenshot "$shots/windows_scr-settings.png"
xdotool search --name "Kvelo - " >/dev/null 2>&1 && fail "settings mode shows the saver window"
kill -0 "$settings" 2>/dev/null || fail "the settings dialog ended by itself"
focus "$id"
# OK has the focus when the dialog opens.
xdotool key Return
ends_within "$settings" 8 || fail "OK (Enter) did not end the settings dialog"
[ "$ended_with" = 0 ] || fail "the settings dialog ended with exit code $ended_with"

# The verse file is looked for in the user's folder, %APPDATA%\Kvelo, and
# then beside the program, wherever it is started from; the switch changes
# only the user's files. Only a switched-off file beside kvelo.scr: tick the
# box (Tab to it, Space), back to OK, Enter, and the user has a copy to read.
appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')" 2>/dev/null)
[ -n "$appdata" ] && [ -d "$appdata" ] || fail "wine names no %APPDATA% folder ($appdata)"
rm -rf "$appdata/Kvelo"
mkdir -p "$E2E_TMP/program" "$E2E_TMP/elsewhere"
cp "$scr" "$E2E_TMP/program/kvelo.scr"
printf 'switched off\r\n' >"$E2E_TMP/program/kveloscr.dt0"
start_windowed "Nastaven" "no argument" bash -c 'cd "$1" && exec wine "$2"' - "$E2E_TMP/elsewhere" "$E2E_TMP/program/kvelo.scr"
settings=$started id=$window
sleep 1
focus "$id"
xdotool key Tab space shift+Tab Return
ends_within "$settings" 8 || fail "the settings dialog did not end on OK"
grep -q "switched off" "$appdata/Kvelo/kveloscr.dat" 2>/dev/null ||
  fail "ticking the box gave the user no kveloscr.dat in %APPDATA%\\Kvelo: $(ls "$appdata/Kvelo" 2>&1)"
[ ! -e "$E2E_TMP/program/kveloscr.dat" ] && [ -f "$E2E_TMP/program/kveloscr.dt0" ] ||
  fail "the switch changed the files beside kvelo.scr: $(ls "$E2E_TMP/program")"
rm -rf "$appdata/Kvelo"
[ -z "$(ls -A "$E2E_TMP/elsewhere")" ] || fail "the settings dialog wrote into the working directory"

echo "windows_scr: all checks passed"
