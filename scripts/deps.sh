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
  libxlsxwriter-dev libzint-dev libsodium-dev libfreexl-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev unzip poppler-utils clang-format time locales
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# fonts-dejavu-core: the desktop's default sans-serif face, in which every
# window's captions are laid out and checked; without it a fresh machine may
# fall back to a wider face and cut them.
# The program runs under the pt-BR locale: the C library's pt_BR.UTF-8 gives
# Qt's own dialogs their Brazilian dates and names.
need_locale=false
locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$' || need_locale=true
if [ ${#missing[@]} -eq 0 ] && ! $need_locale; then
  exit 0
fi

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

if [ ${#missing[@]} -gt 0 ]; then
  echo "Instalando: ${missing[*]}"
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if $need_locale; then
  echo "Gerando o locale pt_BR.UTF-8"
  if grep -q '^# *pt_BR.UTF-8 UTF-8' /etc/locale.gen; then
    $SUDO sed -i 's/^# *pt_BR.UTF-8 UTF-8/pt_BR.UTF-8 UTF-8/' /etc/locale.gen
  elif ! grep -q '^pt_BR.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'pt_BR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
fi

if $new_server; then
  if command -v systemctl >/dev/null 2>&1; then
    $SUDO systemctl disable --quiet firebird3.0.service >/dev/null 2>&1 || true
  fi
  $SUDO update-rc.d firebird3.0 disable >/dev/null 2>&1 || true
fi
