#!/usr/bin/env bash
# kvelo-tool day --json as a status bar or a login script reads it: one JSON
# object on one line, with the date block's texts and colour, the day's
# verses split into text and reference, and where they came from; a verse
# file's quotes, backslashes, tabs and Czech letters come through intact.
# Needs no display.
#   bash kvelo_tool_json.sh PATH_TO_kvelo BUILD_DIR
set -euo pipefail
TMP=$(mktemp -d /tmp/kvelo-json-e2e.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The lists only: no verse file beside this copy, and an empty user folder.
mkdir -p "$TMP/program" "$TMP/config"
cp "$2/tools/kvelo_tool/kvelo-tool" "$TMP/program/"
TOOL="$TMP/program/kvelo-tool"
export XDG_CONFIG_HOME="$TMP/config" HOME="$TMP"

json() {
  "$TOOL" day "$@" --json >"$TMP/out" || fail "day $* --json exited $?"
  [ "$(wc -l <"$TMP/out")" = 1 ] || fail "day $* --json is not one line: $(cat "$TMP/out")"
  jq -e 'type == "object"' "$TMP/out" >/dev/null || fail "day $* --json is not a JSON object: $(cat "$TMP/out")"
}
# has JQ-FILTER VALUE: the filter gives the value, as raw text.
has() { [ "$(jq -r "$1" "$TMP/out")" = "$2" ] || fail "$1 is '$(jq -r "$1" "$TMP/out")', expected '$2'"; }

# The date block, one row per kind of day.
while IFS='|' read -r date weekday feast season colour source; do
  json "$date"
  has .date "$date"; has .weekday "$weekday"; has .feast "$feast"; has .season "$season"
  has .colour "$colour"; has .source "$source"; has .from_verse_file false; has '.verses | length' 1
done <<'EOF'
2024-12-25|středa|Vánoce|doba vánoční|#ffffff|MemoVan (Christmas season)
2024-03-30|sobota|Bílá  sobota||#ffffff|MemoPos (Lent)
2024-02-14|středa|Popeleční středa|doba postní|#ff00ff|MemoPos (Lent)
2024-03-31|neděle|VELIKONOCE|doba velikonoční|#ffffff|MemoVel (Easter season)
2001-07-15|neděle|||#00ff00|Memo1 (general)
EOF
echo "ok: date, weekday, feast, season, colour and list of five kinds of day"

# Text and reference are the verse the saver shows, parted at its first "/".
json 2001-07-15
verse=$("$TOOL" verses 2001-07-15)
has .text "$(sed 's| */.*||' <<<"$verse")"
has .reference "${verse#*/}"
has '.verses[0].text' "$(jq -r .text "$TMP/out")"
"$TOOL" day --json 2001-07-15 | cmp -s - "$TMP/out" || fail "--json before the date gives another answer"
echo "ok: text and reference of the list verse"

# A verse file beside the program, in Windows-1250 with CR LF line ends.
printf '15.7.2001\r\n/Prvn\xed "v\xfdrok" s \\ a\ttabul\xe1torem /Ref 1:1\r\n/Druh\xfd \xe8esk\xfd text. /\r\n/T\xf8et\xed / s lom\xedtkem /Ref 3:3\r\n' \
  >"$TMP/program/kveloscr.dat"
json 2001-07-15
has .source "$TMP/program/kveloscr.dat"; has .from_verse_file true; has '.verses | length' 3
has .text "$(printf 'První "výrok" s \\ a\ttabulátorem')"; has .reference "Ref 1:1"
has '.verses[1].text' "Druhý český text."; has '.verses[1].reference' ""
has '.verses[2].text' "Třetí"; has '.verses[2].reference' " s lomítkem /Ref 3:3"
echo "ok: the verse file's three verses, quotes, backslash, tab and Czech letters intact"

# Bad usage: nothing on stdout, exit 2.
for args in "2024-13-01 --json" "--json 2024-01-01 2024-01-02" "--json yesterday"; do
  set +e
  # shellcheck disable=SC2086
  "$TOOL" day $args >"$TMP/out" 2>"$TMP/err"
  code=$?
  set -e
  [ "$code" = 2 ] || fail "day $args exited $code"
  [ ! -s "$TMP/out" ] || fail "day $args wrote to stdout: $(cat "$TMP/out")"
done
echo "ok: bad dates and extra arguments with --json are usage errors"
