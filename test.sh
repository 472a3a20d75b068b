#!/usr/bin/env bash
# Sets Kvelo up (Debian packages, build) and runs every test: the unit and
# headless tests, the end-to-end tests under Xvfb (each starts its own),
# and the Windows build under wine. Then the same tests once more on a build
# with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan.
set -euo pipefail
cd "$(dirname "$0")"
KVELO_TEST_SETUP=1 tools/setup.sh
# The end-to-end tests start an Xvfb of their own each (tests/e2e/lib/).
# The first pass runs as for a user who already uses Kvelo (a verse file of
# their own, ~/.xscreensaver, /etc/kvelo, dbus-x11): every test has a home
# of its own, so none of that may change a result.
tests/lived_in_home.sh build -j"$(nproc)"

# Every program a test starts halts at the first finding there; the wine
# and fuzz tests, which build programs of their own, are left out.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVELO_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
