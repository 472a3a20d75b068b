#!/usr/bin/env bash
# Fuzzes every target for a given time, at most JOBS targets at once, and
# prints for each its executions, coverage (edges and features reached),
# corpus and findings (inputs kept for a crash, leak, timeout or out-of-memory).
#   bench/fuzz.sh [SECONDS_PER_TARGET [JOBS [TARGET...]]]   (defaults: 60, 2, all)
# Built with clang into KVELO_FUZZ_BUILD (default build-fuzz beside build/);
# each target keeps its corpus there, so a later run goes on from what earlier
# ones reached. Exits 1 when any target found anything.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
jobs=${2:-2}
build=${KVELO_FUZZ_BUILD:-$repo/build-fuzz}
mkdir -p "$build" && build=$(cd "$build" && pwd)
all_targets=(verse_file_fuzz verse_file_check_fuzz tool_arguments_fuzz sdl_hosting_fuzz)
targets=("${@:3}")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S "$repo" -B "$build" -G Ninja -DKVELO_FUZZ=ON -DKVELO_TESTS=OFF >/dev/null
cmake --build "$build" --target "${all_targets[@]}" >/dev/null

# Seeds: small inputs of every kind the target knows, and words for the mutator.
seed() { printf "$3" >"$build/fuzz-runs/$1/seeds/$2"; }
word() { printf '%s\n' "$2" >>"$build/fuzz-runs/$1/dict"; }
for target in "${all_targets[@]}"; do
  rm -rf "$build/fuzz-runs/$target/seeds" "$build/fuzz-runs/$target/artifacts" "$build/fuzz-runs/$target/dict"
  mkdir -p "$build/fuzz-runs/$target/"{seeds,corpus,artifacts}
  touch "$build/fuzz-runs/$target/dict"
done
for target in verse_file_fuzz verse_file_check_fuzz; do
  seed $target clean '25.12.2001\r\n/Prvni text pro tento den. /Lk 2:11\r\n/Druhy. /Lk 2:14\r\n\r\n26. 12. 2001\r\n/Dalsi. /Lk 3:1\r\n'
  seed $target dates '05.03.2001\r\n5.3.01\r\n5.3.2001 Vanoce\r\n5.3.2001\t\r\n31.2.2024\r\n29.2.2024\r\n1.1.1\r\n'
  seed $target verses '5.3.2001\r\n/abc/x\r\n/abcd/x\r\n/bez lomitka\r\n /odsazeny /X\r\n/a/b/c/d/e\r\n'
  seed $target eight '5.3.2001\r\n/jedna /1\r\n/dva x /2\r\n/tri x /3\r\n/ctyri /4\r\n/pet x /5\r\n/sest /6\r\n/sedm /7\r\n/osm x /8\r\n'
  seed $target repeated '5.3.2001\r\n5.3.2001\r\n/Text verse. /A\r\n5. 3. 2001\r\n/Jiny text. /B\r\n'
  seed $target lf '25.12.2001\n/Text verse. /A\n'
  seed $target ctrlz '25.12.2001\r\n/Text verse. /A\x1a26.12.2001\r\n/Jiny. /B\r\n'
  seed $target bytes '\x81\x98\x00\xff\\\r\r\n\n\r/\x00\x00\x00\x00/\r\n'
  printf '%0300d\r\n' 0 >"$build/fuzz-runs/$target/seeds/long"
  seed $target utf8 '25.12.2001\n/Slovo se stalo t\xc4\x9blem. /Jan 1:14\n/\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82 \xf0\x9f\x98\x80 /Jan 1:1\n'
  seed $target bom '\xef\xbb\xbf25.12.2001\r/Chl\xc3\xa9b \x9e\xc5 /Jan 6:35\r'
  seed $target mixed '25.12.2001\r\n/\xc5\xbe\xc3\xa1k \x9e\xe1k /A 1:1\n\r/\xda\x8eAS x /B\r'
  for w in '"\xef\xbb\xbf"' '"\xc5\xbe"' '"\xe2\x80\x93"' '"\xf0\x9f\x98\x80"' '"\xed\xa0\x80"' '"\x9e"' '"\x0d\x0a"' '"\x0a"' '"\x1a"' '"/"' '"."' '" "' '"\x09"' '"\\"' '"2001"' '"25.12."' '"29.2.2024"' '"9999"'; do
    word $target "$w"
  done
done
for text in 2024-12-25 0001-01-01 9999-12-31 2024-02-29 1920x1080 8192x8192 1x1 86400 4294967295 007; do
  seed tool_arguments_fuzz "$text" "$text"
done
for w in '"-"' '"x"' '"0x"' '"8192"' '"86400"' '"4294967295"' '"12-31"'; do word tool_arguments_fuzz "$w"; done
# The first byte's lowest bit gives the environment; arguments are split at NUL.
seed sdl_hosting_fuzz id '\x00-window-id\x000x1a00007'
seed sdl_hosting_fuzz env '\x010x42\x00/s'
seed sdl_hosting_fuzz root '\x00-root\x00--window-id\x0027262983'
seed sdl_hosting_fuzz bad '\x01garbage\x00-window-id'
seed sdl_hosting_fuzz dialog '\x00/c\x00/s'
for w in '"-window-id"' '"--window-id"' '"-root"' '"--root"' '"0x"' '"\x00"' '"/s"' '"ffffffff"' '"4294967295"'; do
  word sdl_hosting_fuzz "$w"
done

run_target() {
  local target=$1 dir="$build/fuzz-runs/$1"
  set +e
  (cd "$dir" && "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict=dict -artifact_prefix=artifacts/ corpus seeds >log 2>&1)
  echo $? >"$dir/exit"
}
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
done
wait

found=0
total=0
printf '%-22s %8s %13s %9s %9s %9s %8s %9s\n' target seconds executions exec/s coverage features corpus findings
for target in "${targets[@]}"; do
  dir="$build/fuzz-runs/$target"
  executions=$(awk '/stat::number_of_executed_units:/ {n = $2} END {print n}' "$dir/log")
  status=$(awk '/^#[0-9]+/ {line = $0} END {print line}' "$dir/log")
  coverage=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status")
  features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$status")
  corpus=$(find "$dir/corpus" -type f | wc -l)
  findings=$(find "$dir/artifacts" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  [ "$(cat "$dir/exit")" = 0 ] || [ "$findings" -gt 0 ] || findings=1  # ended without keeping an input
  executions=${executions:-0}
  total=$((total + executions))
  printf '%-22s %8s %13s %9s %9s %9s %8s %9s\n' "$target" "$seconds" "$executions" $((executions / seconds)) \
    "${coverage:-?}" "${features:-?}" "$corpus" "$findings"
  if [ "$findings" -gt 0 ]; then
    found=1
    tail -30 "$dir/log" >&2
    for f in "$dir"/artifacts/*; do [ -e "$f" ] && { echo "input $f:" >&2; od -c "$f" | head -20 >&2; }; done
  fi
done
printf '%-22s %8s %13s\n' "all" "" "$total"
[ "$found" = 0 ] || { echo "fuzz: a target found a failure" >&2; exit 1; }
