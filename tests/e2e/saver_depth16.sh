#!/usr/bin/env bash
# On a 16-bit screen the window surface is not in the framebuffer's layout:
# the saver draws into a framebuffer of its own and converts what changed.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 800x600 16
"$kvelo" /s 2>"$E2E_TMP/stderr" &
saver=$!
E2E_PIDS+=($saver)
sleep 4
kill -0 $saver 2>/dev/null || { cat "$E2E_TMP/stderr" >&2; fail "the saver died on a 16-bit screen"; }
screenshot "$E2E_TMP/depth16.png"
lit=$(non_black_pixels "$E2E_TMP/depth16.png")
[ "$lit" -gt 500 ] || fail "nothing drawn on a 16-bit screen ($lit lit pixels)"
echo "ok: 16-bit screen, $lit lit pixels"
