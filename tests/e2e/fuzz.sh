#!/usr/bin/env bash
# Every fuzz target for a short, fixed time (bench/fuzz.sh runs them for
# longer): the verse-file reader, the checker and the escaping of verses,
# kvelo-tool's option values, the desktop host's command line. Fails on any
# finding. Built in a directory of its own beside BUILD_DIR.
#   bash fuzz.sh PATH_TO_kvelo BUILD_DIR   (KVELO_FUZZ_SECONDS a target, default 8)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
KVELO_FUZZ_BUILD="$2/../build-fuzz" bash "$repo/bench/fuzz.sh" "${KVELO_FUZZ_SECONDS:-8}" 2
