#!/usr/bin/env bash
# Installs every Debian package the program, its tests and its benchmarks need.
# Idempotent: when everything is already there it only asks dpkg and returns. Packages given as
# arguments are installed too (scripts/fuzz.sh asks for clang and its sanitizer runtime).
set -euo pipefail

PAQUETES=(
  cmake ninja-build g++ pkg-config ccache git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libqt6opengl6-dev qt6-serialport-dev
  libgl-dev
  libsqlite3-dev libpq-dev
  libcurl4-openssl-dev libssl-dev libsodium-dev
  libquazip1-qt6-dev libzint-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  postgresql postgresql-client
  fonts-dejavu-core qt6-translations-l10n
  poppler-utils zbar-tools
  xvfb xauth
  "$@"
)

# Valores por omisión de la instalación (claves y servidores que no van en el código).
bash "$(dirname "$0")/instalar-configuracion.sh" || true

faltan=()
for p in "${PAQUETES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done

if [ ${#faltan[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando: ${faltan[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${faltan[@]}"
