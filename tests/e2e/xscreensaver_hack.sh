#!/usr/bin/env bash
# As an xscreensaver hack: given a window on which another client already
# holds button events, the saver draws into it, survives input (that is
# xscreensaver's business), and ends within a second of SIGTERM, dying of
# it as the stock hacks do; when the window is destroyed under it, it ends
# quietly with 0.
set -euo pipefail
kvelo=$1
build=$2
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb 800x600

"$build/tests/foreign_window" 800 600 >"$E2E_TMP/window" &
E2E_PIDS+=($!)
for _ in $(seq 100); do [ -s "$E2E_TMP/window" ] && break; sleep 0.05; done
window=$(cat "$E2E_TMP/window")
[ -n "$window" ] || fail "no foreign window"

for how in env arg; do
  if [ $how = env ]; then
    XSCREENSAVER_WINDOW=$window "$kvelo" 2>"$E2E_TMP/stderr" &
  else
    "$kvelo" -window-id "$window" 2>"$E2E_TMP/stderr" &
  fi
  hack=$!
  E2E_PIDS+=($hack)
  sleep 4
  kill -0 $hack 2>/dev/null || { cat "$E2E_TMP/stderr" >&2; fail "the hack died ($how)"; }
  import -window "$window" "$E2E_TMP/hack-$how.png"
  lit=$(non_black_pixels "$E2E_TMP/hack-$how.png")
  [ "$lit" -gt 500 ] || fail "nothing drawn into the foreign window ($how, $lit lit pixels)"
  echo "ok: draws into the foreign window ($how): $lit lit pixels"

  xdotool mousemove 100 100 sleep 0.1 mousemove 400 300 sleep 0.1 key a click 1 click 4 click 5 click 6 click 8
  sleep 0.5
  kill -0 $hack 2>/dev/null || fail "input ended the hack ($how)"
  echo "ok: survives input ($how)"

  start=$(date +%s%N)
  kill -TERM $hack
  for _ in $(seq 100); do kill -0 $hack 2>/dev/null || break; sleep 0.01; done
  elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  kill -0 $hack 2>/dev/null && fail "still running a second after SIGTERM ($how)"
  [ "$elapsed" -le 1000 ] || fail "took $elapsed ms to end ($how)"
  wait $hack && status=0 || status=$?
  [ "$status" = $((128 + 15)) ] || fail "ended with status $status, not by SIGTERM ($how)"
  echo "ok: SIGTERM ends it in $elapsed ms, by the signal ($how)"
done

# The window destroyed under it, as xscreensaver-settings does with its
# preview when it switches hacks: exit 0 and nothing on stderr.
"$build/tests/foreign_window" 800 600 >"$E2E_TMP/window2" &
owner=$!
E2E_PIDS+=($owner)
for _ in $(seq 100); do [ -s "$E2E_TMP/window2" ] && break; sleep 0.05; done
window=$(head -n 1 "$E2E_TMP/window2")
[ -n "$window" ] || fail "no second foreign window"
XSCREENSAVER_WINDOW=$window "$kvelo" 2>"$E2E_TMP/stderr" &
hack=$!
E2E_PIDS+=($hack)
sleep 3
kill -0 $hack 2>/dev/null || { cat "$E2E_TMP/stderr" >&2; fail "the hack died before its window went"; }
kill -USR1 $owner
for _ in $(seq 100); do grep -q destroyed "$E2E_TMP/window2" && break; sleep 0.01; done
start=$(date +%s%N)
for _ in $(seq 100); do kill -0 $hack 2>/dev/null || break; sleep 0.01; done
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
kill -0 $hack 2>/dev/null && fail "still running a second after its window went"
wait $hack && status=0 || status=$?
[ "$status" = 0 ] || fail "ended with status $status when its window went: $(cat "$E2E_TMP/stderr")"
[ ! -s "$E2E_TMP/stderr" ] || fail "wrote to stderr when its window went: $(cat "$E2E_TMP/stderr")"
echo "ok: its window destroyed, it ends in $elapsed ms with 0 and an empty stderr"
