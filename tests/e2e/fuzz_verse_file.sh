#!/usr/bin/env bash
# Fuzzes the verse-file reader and checker for a short, fixed time: builds
# the libFuzzer target with clang in a build directory of its own, seeds it
# with small files of every kind of line, fails on any crash or finding.
#   bash fuzz_verse_file.sh PATH_TO_kvelo BUILD_DIR   (KVELO_FUZZ_SECONDS, default 20)
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
FUZZ_BUILD="$2/../build-fuzz"
SECONDS_TO_RUN=${KVELO_FUZZ_SECONDS:-20}

if ! command -v clang++ >/dev/null; then
  echo "fuzz_verse_file: clang++ is not installed" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S "$SOURCE_DIR" -B "$FUZZ_BUILD" -G Ninja -DKVELO_FUZZ=ON -DKVELO_TESTS=OFF >/dev/null
cmake --build "$FUZZ_BUILD" --target verse_file_fuzz

TMP=$(mktemp -d /tmp/kvelo-fuzz.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
mkdir "$TMP/corpus" "$TMP/artifacts"
seed() { printf "$2" >"$TMP/corpus/$1"; }
seed clean '25.12.2001\r\n/Prvni text pro tento den. /Lk 2:11\r\n/Druhy. /Lk 2:14\r\n\r\n26. 12. 2001\r\n/Dalsi. /Lk 3:1\r\n'
seed dates '05.03.2001\r\n5.3.01\r\n5.3.2001 Vanoce\r\n5.3.2001\t\r\n31.2.2024\r\n29.2.2024\r\n1.1.1\r\n'
seed verses '5.3.2001\r\n/abc/x\r\n/abcd/x\r\n/bez lomitka\r\n /odsazeny /X\r\n/a/b/c/d/e\r\n'
seed eight '5.3.2001\r\n/jedna /1\r\n/dva x /2\r\n/tri x /3\r\n/ctyri /4\r\n/pet x /5\r\n/sest /6\r\n/sedm /7\r\n/osm x /8\r\n'
seed repeated '5.3.2001\r\n5.3.2001\r\n/Text verse. /A\r\n5. 3. 2001\r\n/Jiny text. /B\r\n'
seed lf '25.12.2001\n/Text verse. /A\n'
seed ctrlz '25.12.2001\r\n/Text verse. /A\x1a26.12.2001\r\n/Jiny. /B\r\n'
seed bytes '\x81\x98\x00\xff\r\r\n\n\r/\x00\x00\x00\x00/\r\n'
printf '%0300d\r\n' 0 >"$TMP/corpus/long"
cat >"$TMP/dict" <<'DICT'
"\x0d\x0a"
"\x0a"
"\x1a"
"/"
"."
" "
"\x09"
"2001"
"25.12."
"29.2.2024"
DICT

"$FUZZ_BUILD/fuzz/verse_file_fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=4096 -timeout=10 \
  -dict="$TMP/dict" -artifact_prefix="$TMP/artifacts/" "$TMP/corpus" >"$TMP/log" 2>&1 || {
  tail -40 "$TMP/log"
  for f in "$TMP"/artifacts/*; do [ -e "$f" ] && { echo "input $f:"; od -c "$f" | head -20; }; done
  echo "fuzz_verse_file: the fuzzer found a failure" >&2
  exit 1
}
tail -1 "$TMP/log"
