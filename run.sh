#!/usr/bin/env bash
# Sets Kvelo up (Debian packages, build) and runs the saver with the given
# command line ("/s" for the saver, nothing for the settings dialog). With no
# display it renders a headless preview picture instead.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh >&2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  out="$PWD/build/preview.png"
  echo "kvelo: no display here; rendering a headless preview to $out instead" >&2
  exec build/tools/kvelo_tool/kvelo-tool render --size 1280x720 --date "$(date +%F)" --seed 7 --seconds 12 --out "$out"
fi
exec build/hosts/kvelo "$@"
