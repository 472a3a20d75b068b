#!/usr/bin/env bash
# Installs what Kvelo needs on Debian 12 (as root, or with sudo), then builds
# it into build/. Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libx11-dev libxext-dev libxrandr-dev libfreetype-dev
  libfontconfig-dev zlib1g-dev libpng-dev libgtest-dev libbenchmark-dev nlohmann-json3-dev fonts-liberation2 fonts-dejavu-core file)
if [ "${KVELO_TEST_SETUP:-}" = 1 ]; then
  packages+=(xvfb xdotool imagemagick x11-utils x11-xserver-utils strace clang libclang-rt-14-dev g++-mingw-w64-x86-64-posix
    libz-mingw-w64-dev wine wine64 icoutils binutils-mingw-w64-x86-64 nsis lintian desktop-file-utils xscreensaver jq python3
    bash-completion mate-screensaver dbus-x11 sway grim wtype)
  # Two monitors under Xvfb, for the wine test of the Windows saver on several.
  packages+=(xserver-xephyr)
  # A file system whose reads never return, for the verse file hang test.
  packages+=(python3-fusepy fuse3)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "kvelo: installing ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# The tests' build takes every warning as an error.
werror=OFF
[ "${KVELO_TEST_SETUP:-}" = 1 ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVELO_WERROR=$werror >/dev/null
cmake --build build -j"$(nproc)"
