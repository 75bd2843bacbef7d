#!/usr/bin/env bash
# Installs what is missing, checks the format, builds, and runs every test:
# embedded, and the two-seat suites once more through a Firebird server of
# the tests' own on loopback (ctest label "server"), stopped at the end
# whatever the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-format.sh
scripts/build.sh
server="$PWD/scripts/test-server.sh"
server_dir="$PWD/build/fbserver"
trap '"$server" stop "$server_dir" || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
"$server" start "$server_dir" $$
export QT_QPA_PLATFORM=offscreen
# a server test that finds no server fails here, instead of being skipped
export MARMORARIA_TEST_SERVER_REQUIRED=1
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 600
