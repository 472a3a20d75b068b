#!/usr/bin/env bash
# The include check itself: on a copy of the tree, each planted include that
# points up must fail it, and one that points down must not.
#   bash check_catches_upward_includes.sh SOURCE_ROOT
set -u
src=$1
tmp=$(mktemp -d /tmp/kvelo-layering.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
failures=0

# file to plant in | include line | should the check fail (1) or pass (0)
cases=(
  'platform/bitmap.h|#include "saver/form1.h"|1'
  'drawing/transitions.cpp|#include "saver/timeline.h"|1'
  'drawing/stage.h|  #  include "hosts/headless/headless_host.h"|1'
  'calendar/easter.cpp|#include "verses/verse_file.h"|1'
  'verses/verse_lists.cpp|#include "saver/saver_state.h"|1'
  'saver/timeline.cpp|#include "hosts/sdl/sdl_host.h"|1'
  'drawing/stage.h|#include "platform/canvas.h"|0'
  'verses/verse_lists.cpp|#include "calendar/easter.h"|0'
)
# One copy of the rooms; each case plants its line and takes it out again.
mkdir "$tmp/tree"
cp -r "$src"/platform "$src"/drawing "$src"/calendar "$src"/verses "$src"/saver "$tmp/tree/"
for c in "${cases[@]}"; do
  IFS='|' read -r file line want <<<"$c"
  cp "$tmp/tree/$file" "$tmp/kept"
  echo "$line" >>"$tmp/tree/$file"
  bash "$src/tools/layering/check_includes.sh" "$tmp/tree" >"$tmp/out" 2>&1
  got=$?
  mv "$tmp/kept" "$tmp/tree/$file"
  [ "$got" = "$want" ] || { echo "FAIL: $line in $file: check exited $got, expected $want"; cat "$tmp/out"; failures=$((failures + 1)); }
done
[ $failures = 0 ] && echo "layering check: all cases right"
exit $((failures > 0))
