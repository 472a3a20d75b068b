#!/usr/bin/env bash
# Lintian reads the programs' bytes with strings(1) and so finds "misspelt
# words" inside the gzip-compressed pictures built into them; which ones
# changes with every redraw. This rebuilds the package, asks lintian for its
# spelling hints with no override, and rewrites the pictures' block of
# resources/debian/lintian-overrides with the words that occur in the
# picture files. A word found nowhere in them is a real misspelling: it is
# reported and left for a person to mend.
#   tools/debian/update_picture_overrides.sh BUILD_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
overrides="$repo/resources/debian/lintian-overrides"
begin="# BEGIN picture bytes (tools/debian/update_picture_overrides.sh writes this block)"
end="# END picture bytes"
grep -qxF "$begin" "$overrides" && grep -qxF "$end" "$overrides" || {
  echo "$overrides: no picture block" >&2
  exit 1
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$build" && cpack -G DEB >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log" >&2; exit 1; }
deb="$build/kvelo_1.7-1_$(dpkg --print-architecture).deb"
lintian -I --no-override --tag-display-limit 0 "$deb" 2>/dev/null | grep ': spelling-error-in-binary ' >"$tmp/hints" || true

# Lintian drops brackets and parentheses before it splits the text into
# words, so "ak]S" in the bytes is read as "akS".
in_pictures() {
  case $1 in
    *[!A-Za-z\']*) grep -rqaF -- "$1" "$repo/resources/pictures" ;;
    *) grep -rqaE -- "$(printf '%s' "$1" | sed 's/./&[][()]*/g')" "$repo/resources/pictures" ;;
  esac
}
# The overrides outside the block, written by hand with their reasons,
# stand as they are.
awk -v begin="$begin" -v end="$end" '$0 == begin { skip = 1 } !skip; $0 == end { skip = 0 }' "$overrides" >"$tmp/by_hand"
: >"$tmp/block"
real=0
while read -r _ _ _ word correction path; do
  line="kvelo: spelling-error-in-binary $word $correction $path"
  if grep -qxF "$line" "$tmp/by_hand"; then
    continue
  elif in_pictures "$word"; then
    echo "$line" >>"$tmp/block"
  else
    echo "a misspelling in the programs, not in the pictures: $word ($correction) in $path" >&2
    real=1
  fi
done <"$tmp/hints"
# Compressed bytes can hold a word only in the .gz files, so the check above
# reads them raw; the words are listed once per program, sorted.
sort -u "$tmp/block" -o "$tmp/block"
awk -v begin="$begin" -v end="$end" -v block="$tmp/block" '
  $0 == begin { print; while ((getline line < block) > 0) print line; skip = 1; next }
  $0 == end { skip = 0 }
  !skip' "$overrides" >"$tmp/new"
cp "$tmp/new" "$overrides"
echo "$(wc -l <"$tmp/block") picture overrides written to $overrides"
exit $real
