#!/usr/bin/env bash
# The Windows opener of regular files under wine: what it refuses and why (a
# directory, a device, a pipe nobody serves, a file over the bound), and the
# identity that tells a rewritten or replaced file from the old one.
#   bash windows_regular_file.sh PATH_TO_kvelo BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build_dir=$(cd "$2" && pwd)
source "$here/lib/xvfb.sh"
require_tools x86_64-w64-mingw32-g++-posix wine wineserver

source "$here/lib/wine.sh"
cross_build "$build_dir" kvelo_regular_file_probe
use_wine_prefix "$build_dir/wineprefix"

# probe PATH...: one line for each, in $E2E_TMP/probe.
probe() {
  DISPLAY= timeout 60 wine "$win_build/regular_file_probe.exe" 16 "$@" 2>/dev/null | tr -d '\r' >"$E2E_TMP/probe" ||
    fail "the probe failed on $*"
}
line() { sed -n "${1}p" "$E2E_TMP/probe"; }
identity() { line "$1" | cut -d' ' -f2; }

dir="$E2E_TMP/files"
mkdir "$dir"
printf 'Bílá  sobota' >"$dir/kveloscr.dat"
printf '0123456789abcdefg' >"$dir/seventeen"
w() { echo "Z:${1//\//\\}"; }  # the Unix path as wine's drive Z: sees it

probe "$(w "$dir/kveloscr.dat")" "$(w "$dir/kveloscr.dat")" "$(w "$dir/seventeen")" "$(w "$dir")" "$(w "$dir/missing")" \
  NUL '\\.\pipe\kvelo-nobody'
[[ $(line 1) == "opened "*":14:"*" Bílá  sobota" ]] || fail "a regular file: $(line 1)"
[ "$(identity 1)" = "$(identity 2)" ] || fail "the same file twice has two identities: $(identity 1), $(identity 2)"
[[ $(line 3) == "refused 3: 17 bytes, larger than the 16 bytes allowed" ]] || fail "over the bound: $(line 3)"
[[ $(line 4) == "refused 2: a directory, not a regular file" ]] || fail "a directory: $(line 4)"
[[ $(line 5) == "refused 1: "* ]] || fail "a missing file: $(line 5)"
[[ $(line 6) == "refused 2: a character device, not a regular file" ]] || fail "NUL: $(line 6)"
[[ $(line 7) == "refused 1: "* ]] || fail "a pipe nobody serves: $(line 7)"
first=$(identity 1)
echo "ok: refusals and a regular file's identity $first"

# The same size rewritten an hour earlier, then replaced as an editor saves.
printf 'Bílá  SOBOTA' >"$dir/kveloscr.dat"
touch -d '1 hour ago' "$dir/kveloscr.dat"
probe "$(w "$dir/kveloscr.dat")"
rewritten=$(identity 1)
[ "$rewritten" != "$first" ] || fail "a rewritten file keeps its identity $first"
[ "$(cut -d: -f1-2 <<<"$rewritten")" = "$(cut -d: -f1-2 <<<"$first")" ] || fail "a rewritten file moved: $first, $rewritten"
printf 'Bílá  sobota' >"$dir/new" && touch -r "$dir/kveloscr.dat" "$dir/new" && mv "$dir/new" "$dir/kveloscr.dat"
probe "$(w "$dir/kveloscr.dat")"
[ "$(identity 1)" != "$rewritten" ] || fail "a replaced file keeps its identity $rewritten"
echo "ok: rewritten $rewritten, replaced $(identity 1)"
