#!/usr/bin/env bash
# A verse file as a Linux editor writes it, UTF-8 with LF line ends, in the
# user's folder: kvelo-tool names its encoding and finds no problem, and its
# verse is on the screen exactly as the same verse from a Windows-1250 file
# with CR LF: in the headless render (read by the saver's lookup) and in a
# real frame of the saver under Xvfb, in the middle of its first wait.
set -euo pipefail
kvelo=$1
tool=$2/tools/kvelo_tool/kvelo-tool
source "$(dirname "$0")/lib/xvfb.sh"

today=$(date +%F)
text="$(date +%-d.%-m.%Y)
/Slovo se stalo tělem a přebývalo mezi námi, plné milosti a pravdy. /Jan 1:14
/Žádný žák není nad učitele, říká „ó“ – to je ďáblova úloha. /Mt 10:24"
mkdir -p "$XDG_CONFIG_HOME/kvelo"
printf '%s\n' "$text" >"$XDG_CONFIG_HOME/kvelo/kveloscr.dat"
printf '%s\n' "$text" | iconv -f UTF-8 -t CP1250 | sed 's/$/\r/' >"$E2E_TMP/cp1250.dat"
grep -q $'\r$' "$E2E_TMP/cp1250.dat" && ! grep -q $'\r' "$XDG_CONFIG_HOME/kvelo/kveloscr.dat" ||
  fail "the two files are not written as meant"

# The checker and the verses.
"$tool" verse-file check >"$E2E_TMP/check" || fail "check of the UTF-8 file: $(cat "$E2E_TMP/check")"
grep -qxF "encoding: UTF-8, line ends LF" "$E2E_TMP/check" || fail "no encoding line: $(cat "$E2E_TMP/check")"
grep -qxF "no problems found" "$E2E_TMP/check" || fail "problems in the UTF-8 file: $(cat "$E2E_TMP/check")"
"$tool" verses "$today" >"$E2E_TMP/verses" 2>/dev/null
"$tool" verses "$today" --verse-file "$E2E_TMP/cp1250.dat" >"$E2E_TMP/verses-cp1250"
cmp -s "$E2E_TMP/verses" "$E2E_TMP/verses-cp1250" || fail "other verses: $(cat "$E2E_TMP/verses")"
grep -qF "Slovo se stalo tělem a přebývalo" "$E2E_TMP/verses" || fail "the verse is not read right: $(cat "$E2E_TMP/verses")"
echo "ok: the UTF-8 file with LF line ends is named as such and gives the verses of the Windows-1250 one"

# The headless render: the saver's own lookup against the Windows-1250 file.
render() { "$tool" render --size 1024x768 --date "$today" --seed 1 --seconds 20 --out "$@"; }
render "$E2E_TMP/render-utf8.png" 2>"$E2E_TMP/render-err"
grep -qF "from the user's verse file $XDG_CONFIG_HOME/kvelo/kveloscr.dat" "$E2E_TMP/render-err" ||
  fail "render does not name the file: $(cat "$E2E_TMP/render-err")"
render "$E2E_TMP/render-cp1250.png" --verse-file "$E2E_TMP/cp1250.dat"
render "$E2E_TMP/render-lists.png" --no-verse-file
differ=$(compare -metric AE "$E2E_TMP/render-utf8.png" "$E2E_TMP/render-cp1250.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the render of the UTF-8 file differs from the Windows-1250 one in $differ pixels"
differ=$(compare -metric AE "$E2E_TMP/render-utf8.png" "$E2E_TMP/render-lists.png" null: 2>&1 || true)
[ "$differ" != 0 ] || fail "the render shows the list verse, not the file's"
echo "ok: the render shows the UTF-8 file's verse as the Windows-1250 file's, not the list verse"

# The real saver, in the first pass's wait (12.5 s to 32.5 s of saver time
# with seed 1 at this size).
start_xvfb 1024x768
xdotool mousemove 500 400
start_program env KVELO_SEED=1 "$kvelo" /s
sleep 21
still_running "the saver, before its wait,"
screenshot "$E2E_TMP/saver-utf8.png"
differ=$(compare -metric AE "$E2E_TMP/saver-utf8.png" "$E2E_TMP/render-cp1250.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the saver's screen differs from the Windows-1250 file's render in $differ pixels"
echo "ok: the saver shows the UTF-8 file's verse on the screen as the Windows-1250 file's"
