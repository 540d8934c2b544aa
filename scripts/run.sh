#!/usr/bin/env bash
# Compila y arranca el programa sobre SQLite (la base de demostración se crea al primer inicio).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh erp
bash scripts/preparar-demostracion.sh
programa="${ERP_BUILD_DIR:-build}/src/erp"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ] && command -v xvfb-run >/dev/null; then
  # Sin pantalla: una pantalla virtual.
  exec xvfb-run -a "$programa" "$@"
fi
exec "$programa" "$@"
