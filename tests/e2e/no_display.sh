#!/usr/bin/env bash
# Without a display the saver says so in one line and exits non-zero, in
# both modes and with a hostile command line.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"
big=$(head -c 1000000 /dev/zero | tr '\0' 's')
for args in "/s" "" "$big" $'\xff\xfe'; do
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$kvelo" "$args" 2>"$E2E_TMP/stderr" >/dev/null
  code=$?
  set -e
  [ "$code" -ne 0 ] || fail "exit code 0 without a display"
  [ "$code" -lt 128 ] || fail "killed by a signal ($code)"
  lines=$(wc -l <"$E2E_TMP/stderr")
  [ "$lines" = 1 ] || { cat "$E2E_TMP/stderr" >&2; fail "$lines lines on stderr"; }
done
echo "ok: $(cat "$E2E_TMP/stderr")"
