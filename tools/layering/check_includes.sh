#!/usr/bin/env bash
# The rooms of the source tree and what each may include: every include
# points down, never up. Prints each include that breaks the rule and exits 1.
#   bash tools/layering/check_includes.sh [SOURCE_ROOT]
#
#   hosts/, tools/        the saver, everything below
#   saver/                drawing/, calendar/, verses/, platform/
#   verses/               calendar/ (the season selects a list), platform/
#   drawing/, calendar/   platform/
#   platform/             platform/ only
set -u
root=${1:-$(dirname "$0")/../..}
cd "$root" || exit 2

declare -A allowed=(
  [platform]="platform"
  [drawing]="platform drawing"
  [calendar]="platform calendar"
  [verses]="platform calendar verses"
  [saver]="platform drawing calendar verses saver"
)
rooms="platform saver drawing calendar verses hosts tools"

status=0
for room in "${!allowed[@]}"; do
  [ -d "$room" ] || continue
  # One pass over the room's includes: the first folder of each quoted
  # include, checked against what the room may include.
  grep -rn --include='*.h' --include='*.cpp' --include='*.inl' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$room" |
    awk -v room="$room" -v allowed=" ${allowed[$room]} " -v rooms=" $rooms " '
      {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        target = text
        if (!sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*"/, "", target)) next
        if (index(target, "/") == 0) next
        sub(/\/.*/, "", target)
        if (index(rooms, " " target " ") == 0) next  # a library of its own folder
        if (index(allowed, " " target " ") == 0) {
          print file ":" line ": " room "/ must not include " target "/: " text
          bad = 1
        }
      }
      END { exit bad }' || status=1
done
exit $status
