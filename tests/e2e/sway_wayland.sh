#!/usr/bin/env bash
# Kvelo on native Wayland: sway's headless backend with no Xwayland (so no
# DISPLAY at all), as an ordinary user (sway refuses root). kvelo /s asks
# for full screen and shows the saver over the whole output (grim's
# screenshot), and a key (wtype) ends it with exit code 0. Where it can draw
# nothing on its window it says so in one line and exits 1, rather than
# staying as an invisible process that holds the single-instance lock. The
# settings dialog shows too, at its own size.
#   bash sway_wayland.sh PATH_TO_kvelo BUILD_DIR
set -euo pipefail
kvelo=$1
for program in sway swaymsg grim wtype; do
  command -v "$program" >/dev/null || { echo "SKIP: $program is not installed (packages sway, grim, wtype)"; exit 0; }
done
source "$(dirname "$0")/lib/xvfb.sh"

chmod 755 "$E2E_TMP"
home="$E2E_TMP/user"
run="$home/run"
mkdir -p "$run" "$home/.config/sway"
chmod 700 "$run"
cat >"$home/.config/sway/config" <<'CONFIG'
xwayland disable
output HEADLESS-1 resolution 1280x720 position 0 0
CONFIG
cp "$kvelo" "$E2E_TMP/kvelo"
if [ "$(id -u)" = 0 ]; then
  id nobody >/dev/null 2>&1 || fail "no user nobody to run sway as"
  chown -R nobody "$home"
  become_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
else
  become_user=()
fi
# A session of nothing but the compositor: no DISPLAY, no session bus. A
# sanitized saver keeps its options but for the leak check: the system's
# Wayland stack leaks at exit in libraries it has unloaded by then, which no
# suppression can name. Memory errors still stop it.
sanitizer=()
[ -n "${ASAN_OPTIONS:-}" ] && sanitizer=("ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0" "UBSAN_OPTIONS=${UBSAN_OPTIONS:-}")
as_user() { "${become_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$run" "${sanitizer[@]}" "$@"; }
# The same, for a program started with &: exec, so that $! is the program.
as_user_exec() {
  exec "${become_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$run" "${sanitizer[@]}" "$@"
}

as_user_exec WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$home/.config/sway/config" >"$E2E_TMP/sway.log" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do compgen -G "$run/wayland-*.lock" >/dev/null && compgen -G "$run/sway-ipc.*.sock" >/dev/null && break; sleep 0.05; done
socket=$(basename "$(compgen -G "$run/wayland-*.lock" | head -1)" .lock)
ipc=$(compgen -G "$run/sway-ipc.*.sock" | head -1)
[ -n "$socket" ] && [ -n "$ipc" ] || fail "sway did not start: $(tail -3 "$E2E_TMP/sway.log")"
on_sway() { as_user WAYLAND_DISPLAY="$socket" SWAYSOCK="$ipc" "$@"; }
on_sway_exec() { as_user_exec WAYLAND_DISPLAY="$socket" SWAYSOCK="$ipc" "$@"; }
# The saver's view, full screen: sway's tree has a fullscreen view of it.
fullscreen_views() { on_sway swaymsg -t get_tree -r | grep -c '"fullscreen_mode": 1' || true; }

# The saver, shown and ended by a key. wtype waits before it types: SDL 2.26
# can lose, or crash on, a key that comes with a new keymap from a virtual
# keyboard before it has taken the keymap in.
on_sway_exec KVELO_SEED=1 "$E2E_TMP/kvelo" /s >"$E2E_TMP/kvelo.out" 2>"$E2E_TMP/kvelo.err" &
saver=$!
E2E_PIDS+=($saver)
for _ in $(seq 100); do [ "$(fullscreen_views)" -ge 1 ] && break; sleep 0.1; done
[ "$(fullscreen_views)" -ge 1 ] || fail "kvelo /s has no full-screen window on sway: $(cat "$E2E_TMP/kvelo.err")"
sleep 4
on_sway grim "$home/sway.png"
cp "$home/sway.png" "$E2E_TMP/sway.png"
shown=$(non_black_pixels "$E2E_TMP/sway.png")
[ "$shown" -gt 2000 ] || fail "sway's screen shows no saver ($shown pixels lit)"
# Black to the corners: the saver covers the output, not sway's grey ground.
for corner in 2,2 1277,2 2,717 1277,717; do
  pixel=$(convert "$E2E_TMP/sway.png" -crop "1x1+${corner/,/+}" -format '%[fx:int(255*r)+int(255*g)+int(255*b)]' info:)
  [ "$pixel" = 0 ] || fail "the corner $corner is not black: the saver does not cover the output"
done
echo "ok: kvelo /s is full screen on sway without Xwayland ($shown pixels lit)"
on_sway wtype -s 500 a
for _ in $(seq 50); do kill -0 "$saver" 2>/dev/null || break; sleep 0.1; done
kill -0 "$saver" 2>/dev/null && fail "kvelo still runs 5 s after a key"
code=0
wait "$saver" || code=$?
[ "$code" = 0 ] || fail "kvelo ended by a key exited $code: $(cat "$E2E_TMP/kvelo.err")"
[ ! -s "$E2E_TMP/kvelo.err" ] || fail "kvelo printed: $(head -c 300 "$E2E_TMP/kvelo.err")"
echo "ok: a key ends it, with exit code 0"

# The settings dialog: shown, at its own size (sway floats it rather than
# stretching it over the output).
on_sway_exec "$E2E_TMP/kvelo" >"$E2E_TMP/dialog.out" 2>"$E2E_TMP/dialog.err" &
dialog=$!
E2E_PIDS+=($dialog)
floating() { on_sway swaymsg -t get_tree -r | grep -c '"type": "floating_con"' || true; }
for _ in $(seq 100); do [ "$(floating)" -ge 1 ] && break; sleep 0.1; done
[ "$(floating)" -ge 1 ] || fail "the settings dialog is not a floating window of its own size on sway"
sleep 1
on_sway grim "$home/dialog.png"
cp "$home/dialog.png" "$E2E_TMP/dialog.png"
shown=$(convert "$E2E_TMP/dialog.png" -crop 400x300+440+210 -colorspace gray -threshold 60% -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$shown" -gt 20000 ] || fail "the settings dialog shows nothing in the middle of the output ($shown light pixels)"
kill "$dialog"
for _ in $(seq 50); do kill -0 "$dialog" 2>/dev/null || break; sleep 0.1; done
kill -0 "$dialog" 2>/dev/null && fail "the settings dialog still runs 5 s after SIGTERM"
echo "ok: the settings dialog is shown at its own size"

# A window it cannot draw on (SDL's plain surface, which Wayland lacks,
# forced from the environment): one line and exit code 1, at once.
code=0
(on_sway SDL_FRAMEBUFFER_ACCELERATION=0 timeout 10 "$E2E_TMP/kvelo" /s >/dev/null 2>"$E2E_TMP/blind.err") || code=$?
[ "$code" = 1 ] || fail "kvelo with no surface to draw on exited $code, expected 1"
[ "$(wc -l <"$E2E_TMP/blind.err")" = 1 ] && grep -q '^kvelo: cannot draw on its window on wayland' "$E2E_TMP/blind.err" ||
  fail "kvelo with no surface to draw on said: $(head -c 300 "$E2E_TMP/blind.err")"
echo "ok: where it cannot draw, one line and exit code 1: $(cat "$E2E_TMP/blind.err")"
# sway 1.7's headless backend may crash when it is killed: it is asked to leave.
on_sway swaymsg exit >/dev/null 2>&1 || true
for _ in $(seq 50); do kill -0 "${E2E_PIDS[0]}" 2>/dev/null || break; sleep 0.1; done
