#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on an embedded
# database under run/ (created from the schema on the first start). Nothing
# is asked: the program writes Connect.ini naming the same database and its
# settings file beside itself.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
mkdir -p run
if [ ! -f build/bin/CONFIG.INI ]; then
  # line 1: the database location; line 2: the database password
  printf '%s\n%s\n' "$PWD/run/MARMORARIA.FDB" "" > build/bin/CONFIG.INI
  chmod 600 build/bin/CONFIG.INI
fi
exec build/bin/marmoraria
