#!/usr/bin/env bash
# Runs one end-to-end test in a scratch folder of its own, removed when it
# ends: HOME, the XDG folders and the runtime folder point into it, and D-Bus
# is switched off (lib/private_home.sh). ctest starts every e2e test this way.
#   run_private.sh SCRIPT ARGUMENTS...
set -u
. "$(dirname "${BASH_SOURCE[0]}")/private_home.sh"
scratch=$(mktemp -d /tmp/kvelo-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
use_private_home "$scratch"
bash "$@"
