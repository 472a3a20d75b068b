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
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)\/.*/\1/p' <<<"${rest#*:}")
    [ -n "$target" ] || continue
    case " $rooms " in *" $target "*) ;; *) continue ;; esac  # a library's own folder
    case " ${allowed[$room]} " in
      *" $target "*) ;;
      *) echo "$file:$line: $room/ must not include $target/: ${rest#*:}"; status=1 ;;
    esac
  done < <(grep -rn --include='*.h' --include='*.cpp' --include='*.inl' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$room")
done
exit $status
