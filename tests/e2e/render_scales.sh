#!/usr/bin/env bash
# kvelo-tool render at screen scales 1, 2 and 3: the first verse line, once
# zoomed in, is 2 and 3 times as tall on the larger screens (rasterised at
# that size, at the same place of the logical screen). Needs no display.
#   bash render_scales.sh PATH_TO_kvelo BUILD_DIR
set -u
TOOL="$2/tools/kvelo_tool/kvelo-tool"
TMP=$(mktemp -d /tmp/kvelo-scales.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# glyphs SIZE SCALE: "W H X Y" of the inked area of the frame at tick 21,
# when the first line's zoom has drawn the whole line and nothing else is up.
glyphs() {
  mkdir -p "$TMP/$2"
  "$TOOL" render --size "$1" --scale "$2" --date 2024-12-25 --seed 7 --seconds 1 --every 21 \
    --frames "$TMP/$2" --out "$TMP/$2/last.png" || { fail "render --size $1 --scale $2 exited $?"; return; }
  convert "$TMP/$2/frame-000021.png" -trim -format '%w %h %X %Y' info: | tr -d '+'
}

read -r w1 h1 x1 y1 <<<"$(glyphs 1920x1080 1)"
read -r w2 h2 x2 y2 <<<"$(glyphs 3840x2160 2)"
read -r w3 h3 x3 y3 <<<"$(glyphs 5760x3240 3)"
echo "first verse line: 1x ${w1}x${h1} at +${x1}+${y1}; 2x ${w2}x${h2} at +${x2}+${y2}; 3x ${w3}x${h3} at +${x3}+${y3}"
[ "${h1:-0}" -gt 10 ] || fail "no verse line at 1x"
# Within a device pixel or two of the exact multiple: glyph outlines at a
# larger size round their edges on their own.
near() { local got=$1 want=$2 slack=$3; [ $((got - want)) -le "$slack" ] && [ $((want - got)) -le "$slack" ]; }
near "${h2:-0}" $((2 * h1)) 2 || fail "glyph height at 2x is $h2, not 2 x $h1"
near "${h3:-0}" $((3 * h1)) 3 || fail "glyph height at 3x is $h3, not 3 x $h1"
near "${w2:-0}" $((2 * w1)) 4 || fail "line width at 2x is $w2, not 2 x $w1"
near "${x2:-0}" $((2 * x1)) 3 || fail "line starts at x $x2 at 2x, not 2 x $x1"
near "${y3:-0}" $((3 * y1)) 4 || fail "line starts at y $y3 at 3x, not 3 x $y1"

[ $failures = 0 ] && echo "render scales: all checks passed"
exit $((failures > 0))
