#!/usr/bin/env bash
# Sets Kvelo up (Debian packages, build) and runs every test: the unit and
# headless tests, the end-to-end tests under Xvfb (each starts its own),
# and the Windows build under wine.
set -euo pipefail
cd "$(dirname "$0")"
KVELO_TEST_SETUP=1 tools/setup.sh
# The end-to-end tests start an Xvfb of their own each (tests/e2e/lib/).
ctest --test-dir build --output-on-failure -j"$(nproc)"
