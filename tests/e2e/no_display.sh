#!/usr/bin/env bash
# Without a display the saver says so in one line and exits non-zero, in
# both modes and with a hostile command line: one argument just under the
# system's limit for a single one (MAX_ARG_STRLEN, 128 KiB with its NUL),
# and ten thousand arguments. Each case must have run kvelo itself, not
# ended in the shell's refusal to start it.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"
longest=$(head -c $((131072 - 16)) /dev/zero | tr '\0' 's')
many=()
for i in $(seq 10000); do many+=("/s$i"); done

check() {
  local what=$1 code
  shift
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$kvelo" "$@" 2>"$E2E_TMP/stderr" >/dev/null
  code=$?
  set -e
  [ "$code" -ne 126 ] && [ "$code" -ne 127 ] || fail "$what: kvelo was not started ($code): $(head -c 300 "$E2E_TMP/stderr")"
  [ "$code" -ne 0 ] || fail "$what: exit code 0 without a display"
  [ "$code" -lt 128 ] || fail "$what: killed by a signal ($code)"
  lines=$(wc -l <"$E2E_TMP/stderr")
  [ "$lines" = 1 ] || { cat "$E2E_TMP/stderr" >&2; fail "$what: $lines lines on stderr"; }
  grep -q '^kvelo: no display to run on' "$E2E_TMP/stderr" || fail "$what: not kvelo's message: $(cat "$E2E_TMP/stderr")"
}
check "/s" /s
check "no argument"
check "an empty argument" ""
check "a ${#longest}-byte argument" "$longest"
check "${#many[@]} arguments" "${many[@]}"
check "bytes that are no UTF-8" $'\xff\xfe'
echo "ok: $(cat "$E2E_TMP/stderr")"
