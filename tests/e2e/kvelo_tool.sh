#!/usr/bin/env bash
# kvelo-tool's calendar and verse commands as a script sees them: exit
# codes, what goes to stdout and stderr, the day table's form, and the verse
# file where the saver finds it (the user's folder, then beside the
# program). Needs no display.
#   bash kvelo_tool.sh PATH_TO_kvelo BUILD_DIR
set -u
TOOL="$2/tools/kvelo_tool/kvelo-tool"
TMP=$(mktemp -d /tmp/kvelo-tool-e2e.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
# The user's folder of this test: $TMP/config/kvelo/.
export XDG_CONFIG_HOME="$TMP/config"
user="$XDG_CONFIG_HOME/kvelo"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect CODE ARGS...: runs the tool, keeps stdout and stderr in $TMP/out, $TMP/err
expect() {
  local want=$1 got
  shift
  "$TOOL" "$@" >"$TMP/out" 2>"$TMP/err"
  got=$?
  [ "$got" = "$want" ] || fail "kvelo-tool $* exited $got, expected $want"
}
stdout_has() { grep -qxF -- "$1" "$TMP/out" || fail "stdout lacks line '$1'"; }
stdout_empty() { [ ! -s "$TMP/out" ] || fail "stdout not empty: $(head -c 200 "$TMP/out")"; }
stderr_says() { grep -q -- "$1" "$TMP/err" || fail "stderr lacks '$1': $(cat "$TMP/err")"; }

# Dates that are not dates, in both commands and in every position.
for bad in 2023-02-29 2024-13-01 yesterday 2024-1-1 0000-01-01 "" 2024-02-30x; do
  expect 2 day "$bad"; stdout_empty; stderr_says "is not a date"
  expect 2 days "$bad" 2024-12-31; stdout_empty; stderr_says "is not a date"
  expect 2 days 2024-01-01 "$bad"; stdout_empty; stderr_says "is not a date"
  expect 2 verses "$bad"; stdout_empty; stderr_says "is not a date"
done
expect 2 days 2024-01-02 2024-01-01; stdout_empty; stderr_says "after"
expect 2 days 2024-01-01; stdout_empty
expect 2 day 2024-01-01 2024-01-02; stdout_empty

# The table: known lines, and four fields on every line of 1700-2199.
expect 0 days 2024-03-29 2024-03-31
[ "$(cat "$TMP/out")" = "$(printf '2024-03-29\tpátek\tVelký pátek\tdoba postní\n2024-03-30\tsobota\tBílá  sobota\tdoba postní\n2024-03-31\tneděle\tVELIKONOCE\tdoba velikonoční')" ] ||
  fail "days around Easter 2024: $(cat "$TMP/out")"
expect 0 days 2024-12-24 2024-12-25
[ "$(cat "$TMP/out")" = "$(printf '2024-12-24\túterý\t\tdoba adventní\n2024-12-25\tstředa\tVánoce\tdoba vánoční')" ] ||
  fail "days at Christmas 2024: $(cat "$TMP/out")"
expect 0 days 1700-01-01 2199-12-31
[ "$(wc -l <"$TMP/out")" = 182621 ] || fail "1700-2199 gives $(wc -l <"$TMP/out") lines"
awk -F'\t' 'NF != 4 { bad++ } END { exit bad > 0 }' "$TMP/out" || fail "a line of 1700-2199 without four fields"
[ "$(head -1 "$TMP/out")" = "$(printf '1700-01-01\tpátek\t\tdoba vánoční')" ] || fail "first line $(head -1 "$TMP/out")"
[ "$(tail -1 "$TMP/out" | cut -f1)" = 2199-12-31 ] || fail "last line $(tail -1 "$TMP/out")"
expect 0 days 0001-01-01 9999-12-31
[ "$(wc -l <"$TMP/out")" = 3652059 ] || fail "the whole range gives $(wc -l <"$TMP/out") lines"

# The date block of a day, under the C locale's Czech short date.
export LC_ALL=C
expect 0 day 2024-03-30
for line in "weekday: sobota" "date: 30.3.2024" "feast: Bílá  sobota" "season: " "colour: white (255, 255, 255)"; do
  stdout_has "$line"
done
grep -q '^verse source: list MemoPos' "$TMP/out" || fail "Holy Saturday's verse is not from the Lent list"
expect 0 day 2001-07-15
stdout_has "colour: green (0, 255, 0)"; stdout_has "feast: "; stdout_has "season: "
expect 0 day 2024-12-01
stdout_has "season: doba adventní"; stdout_has "colour: magenta (255, 0, 255)"

# Verses from a given file, and a file that cannot be read.
printf '25.12.2001\r\n/Prvni text pro tento den. /Lk 2:11\r\n/Druhy text. /Lk 2:14\r\n' >"$TMP/verses.dat"
expect 0 verses 2001-12-25 --verse-file "$TMP/verses.dat"
[ "$(cat "$TMP/out")" = "$(printf 'Prvni text pro tento den. /Lk 2:11\nDruhy text. /Lk 2:14')" ] || fail "verses from file: $(cat "$TMP/out")"
expect 0 verses --verse-file "$TMP/verses.dat" 2001-12-26
[ "$(wc -l <"$TMP/out")" = 1 ] || fail "the list verse on a day the file lacks"
expect 1 verses 2001-12-25 --verse-file "$TMP/missing.dat"; stdout_empty; stderr_says "cannot read"
expect 1 verses 2001-12-25 --verse-file "$TMP"; stdout_empty; stderr_says "cannot read"

# The checker's exit codes.
expect 0 verse-file check "$TMP/verses.dat"; grep -q "^summary: 3 lines, 1 block with 2 verses" "$TMP/out" || fail "summary: $(cat "$TMP/out")"
printf '05.03.2001\r\n/Text. /A 1:1\r\n' >"$TMP/bad.dat"
expect 1 verse-file check "$TMP/bad.dat"; grep -q "bad.dat:1: .*leading zero" "$TMP/out" || fail "no leading zero reported"
expect 1 verse-file check "$TMP/missing.dat"; stderr_says "cannot read"
expect 2 verse-file; expect 2 verse-file test "$TMP/bad.dat"

# The verse file beside the program is read, as the saver reads it.
mkdir "$TMP/program"
cp "$TOOL" "$TMP/program/kvelo-tool"
cp "$TMP/verses.dat" "$TMP/program/kveloscr.dat"
TOOL="$TMP/program/kvelo-tool"
expect 0 verses 2001-12-25; [ "$(wc -l <"$TMP/out")" = 2 ] || fail "the file beside the program is not read"
expect 0 day 2001-12-25; stdout_has "verse source: verse file $TMP/program/kveloscr.dat"
expect 0 verses 2001-12-25; stderr_says "from the verse file beside the program $TMP/program/kveloscr.dat"
expect 0 verse-file check; stdout_has "checking the verse file beside the program $TMP/program/kveloscr.dat"
expect 0 day 2001-12-25; stdout_has "verse file: the verse file beside the program $TMP/program/kveloscr.dat"
chmod 000 "$TMP/program/kveloscr.dat"
if ! cat "$TMP/program/kveloscr.dat" >/dev/null 2>&1; then  # root reads it anyway
  expect 1 verses 2001-12-25; stdout_empty; stderr_says "cannot read"
fi
chmod 644 "$TMP/program/kveloscr.dat"

# The user's own file comes first; the user's switched-off one hides the
# program's; with neither in the user's folder, the program's is read again.
mkdir -p "$user"
printf '25.12.2001\r\n/Muj vlastni text pro tento den. /Lk 2:10\r\n' >"$user/kveloscr.dat"
expect 0 verses 2001-12-25; [ "$(cat "$TMP/out")" = "Muj vlastni text pro tento den. /Lk 2:10" ] || fail "the user's file is not read: $(cat "$TMP/out")"
stderr_says "from the user's verse file $user/kveloscr.dat"
expect 0 verse-file check; stdout_has "checking the user's verse file $user/kveloscr.dat"
grep -q "^summary: 2 lines, 1 block with 1 verse" "$TMP/out" || fail "the check read another file: $(cat "$TMP/out")"
expect 0 day 2001-12-25; stdout_has "verse source: verse file $user/kveloscr.dat"
mv "$user/kveloscr.dat" "$user/kveloscr.dt0"
expect 0 verse-file check; stdout_has "checking the user's verse file $user/kveloscr.dat, switched off (kveloscr.dt0)"
grep -q "^summary: 2 lines, 1 block with 1 verse" "$TMP/out" || fail "the switched-off file is not checked: $(cat "$TMP/out")"
expect 0 day 2001-12-25; stdout_has "verse file: the user's verse file $user/kveloscr.dat, switched off (kveloscr.dt0)"
expect 0 verses 2001-12-25
stderr_says "the user's verse file $user/kveloscr.dat, switched off (kveloscr.dt0): from the list MemoVan"
expect 0 verses 2001-12-25; [ "$(wc -l <"$TMP/out")" = 1 ] || fail "the user's switched-off file let the program's be read"
expect 0 day 2001-12-25; grep -q "^verse source: list MemoVan" "$TMP/out" || fail "switched off for the user, yet a file is read"
rm "$user/kveloscr.dt0"
expect 0 verses 2001-12-25; [ "$(wc -l <"$TMP/out")" = 2 ] || fail "the program's file is not read when the user has none"

mv "$TMP/program/kveloscr.dat" "$TMP/program/kveloscr.dt0"  # switched off
expect 0 day 2001-12-25; grep -q "^verse source: list MemoVan" "$TMP/out" || fail "switched-off file still read"

[ "$failures" = 0 ] && echo "kvelo-tool: all checks passed"
exit $((failures > 0))
