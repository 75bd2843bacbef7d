#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever the build, the program and the
# tests need and the machine lacks. Safe to run again: it installs nothing
# when everything is there.
#
# firebird3.0-server gives the server program the tests start on loopback
# (scripts/test-server.sh, with a configuration of its own); the package's
# system service is kept from starting when this script installs it, and left
# off at boot, so no Firebird of the system listens because of the tests.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev
  qt6-translations-l10n
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-server firebird3.0-utils
  libxlsxwriter-dev libzint-dev libsodium-dev
  fonts-liberation fonts-liberation2
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev unzip poppler-utils clang-format time
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

new_server=false
for p in "${missing[@]}"; do
  if [ "$p" = firebird3.0-server ]; then new_server=true; fi
done
policy=/usr/sbin/policy-rc.d
if $new_server && [ ! -e "$policy" ]; then
  # Debian's way of saying "start no service now" to a package's scripts
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
  $SUDO chmod 755 "$policy"
  trap '$SUDO rm -f "$policy"' EXIT
fi

$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

if $new_server; then
  if command -v systemctl >/dev/null 2>&1; then
    $SUDO systemctl disable --quiet firebird3.0.service >/dev/null 2>&1 || true
  fi
  $SUDO update-rc.d firebird3.0 disable >/dev/null 2>&1 || true
fi
